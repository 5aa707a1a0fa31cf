#pragma once
// The resource bar at the top of the hall, shop and pet screens: lives with the time to
// the next life, coins, diamonds, advert tickets and the other resources. The screens
// above it choose its cells through ResStateEvent (push, replace, back) on a stack of id
// sets; the bar rolls values as they change, flies an icon to a cell on a gain with effect
// and opens the matching shop when a cell is tapped.
//
// The state events are listened to for the bar's whole life, not only while it is shown:
// a screen's back posted in the frame the bar hides must still pop the stack.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/templates/ViewBindings.h"
#include "engine/ui/GridLayoutGroup.h"
#include "framework/event/AdTicketChangeEvent.h"
#include "framework/event/DiamondChangeEvent.h"
#include "framework/event/LifeChangeEvent.h"
#include "framework/event/ResItemChangeEvent.h"
#include "framework/event/ResStateEvent.h"
#include "framework/ui/UIPresenter.h"
#include "framework/ui/UIView.h"
#include "screens/hall/ResItem.h"

namespace Game {

class InfoView;

class InfoViewPresenter : public Framework::UIPresenter<InfoView> {};

class InfoView : public Framework::UIView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"Content", eng::BindingKind::Component, "GridLayoutGroup"},
      {"Content/ResLife", eng::BindingKind::Component, "Button"},
      {"Content/ResLife/TextValue", eng::BindingKind::Component, "Text"},
      {"Content/ResLife/TextTime", eng::BindingKind::Component, "Text"},
      {"Content/ResLife/Icon", eng::BindingKind::Component, "Image"},
      {"Content/ResDiamond", eng::BindingKind::Component, "Button"},
      {"Content/ResDiamond/TextValue", eng::BindingKind::Component, "Text"},
      {"Content/ResAdTicket", eng::BindingKind::Component, "Button"},
      {"Content/ResAdTicket/TextValue", eng::BindingKind::Component, "Text"},
      {"Content/ResTopItem1/TextValue", eng::BindingKind::Component, "Text"},
      {"Content/ResTopItem2/TextValue", eng::BindingKind::Component, "Text"},
      {"Content/ResTopItem3/TextValue", eng::BindingKind::Component, "Text"},
      {"Content/ResTopItem4/TextValue", eng::BindingKind::Component, "Text"},
      {"Content/ResTopItem5/TextValue", eng::BindingKind::Component, "Text"},
      {"Content/ResTopItem6/TextValue", eng::BindingKind::Component, "Text"},
  };
  static constexpr int kItemCells = 6;
  // Item cells, in the order of their nodes ResTopItem1..6: coin, diamond piece, small
  // food, energy, time, food.
  static const std::vector<int> m_ResIdList;
  static const std::vector<int> m_MainShowIds;
  static constexpr float kItemCellSeconds = 1.2f;
  // More shown cells than this take two rows: at 750 wide a row holds five whole cells.
  static constexpr int kOneRowCells = 5;
  static constexpr float kCellHeight = 76;

  ~InfoView() override;

  ResItem* GetCell(int resId) const;
  const std::vector<int>& currentShowIds() const { return m_CurrentShowIds; }
  size_t stackDepth() const { return m_CacheShowIds.size(); }
  // The ids of the shown cells, in display order.
  std::vector<int> ShownIds() const;

  void SetLife(int value);

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void OnResStateChange(const Event::ResStateEvent& e);
  void OnLifeChange(const Event::LifeChangeEvent& e);
  void OnDiamondChange(const Event::DiamondChangeEvent& e);
  void OnAdTicketChange(const Event::AdTicketChangeEvent& e);
  void OnResItemChange(const Event::ResItemChangeEvent& e);
  void OnLiftCount(std::optional<std::string> text);
  void OnLanguageUpdate();

  void StopListening();
  void ApplyCurrent();
  void LayOutCells();
  void FlyTo(int resId, eng::Vector3 from, ResItem& cell);
  void OnClickLife();
  void OnClickDiamond();
  void OnClickAdTicket();
  void OnClickItem(int resId);

  std::unique_ptr<InfoViewPresenter> m_Presenter;
  eng::GridLayoutGroup* m_Grid = nullptr;
  std::unique_ptr<ResItem> m_ResLife;
  std::unique_ptr<ResItem> m_ResDiamond;
  std::unique_ptr<ResItem> m_ResAdTicket;
  std::vector<std::unique_ptr<ResItem>> m_ItemCells;
  std::unordered_map<int, ResItem*> m_ResItemDict;
  std::vector<std::vector<int>> m_CacheShowIds;
  std::vector<int> m_CurrentShowIds;
  bool m_stateRegistered = false;
  bool m_listening = false;
};

}  // namespace Game
