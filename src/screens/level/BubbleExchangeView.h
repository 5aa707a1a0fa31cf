#pragma once
// Converts resources into more of one skill bubble: the player picks a count (up to the
// room left under the stock cap), sees the price per resource and exchanges. The bundle's
// intValue names the skill bubble; its callback runs whenever the view hides. It shows the
// resource bar with energy, coin and diamond, and hides the bar again only if it showed it.
#include <memory>
#include <vector>

#include "data/config/BubbleSkillConfigItem.h"
#include "engine/templates/ViewBindings.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIView.h"
#include "screens/hall/ResItem.h"
#include "screens/level/CostItem.h"
#include "screens/level/SkillBubbleComponent.h"

namespace Game {

class BubbleExchangeView : public Framework::UIView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"Content/BtnClose", eng::BindingKind::Component, "Button"},
      {"Content/BtnExchange", eng::BindingKind::Component, "Button"},
      {"Content/BtnAdd", eng::BindingKind::Component, "Button"},
      {"Content/BtnDel", eng::BindingKind::Component, "Button"},
      {"Content/TextCount", eng::BindingKind::Component, "Text"},
      {"Content/TextLimit", eng::BindingKind::Component, "Text"},
      {"Content/TextName", eng::BindingKind::Component, "Text"},
      {"Content/CostList", eng::BindingKind::Node},
      {"Content/BtnSkillBubble", eng::BindingKind::Node},
      {"Content/ResTopItem", eng::BindingKind::Node},
  };

  ~BubbleExchangeView() override;

  void OnClickAdd();
  void OnClickDel();
  void OnClickExchange();

  int count() const { return m_Count; }
  eng::Text* textCount() const { return m_TextCount; }
  eng::Text* textLimit() const { return m_TextLimit; }
  eng::Text* textName() const { return m_TextName; }
  const std::vector<std::unique_ptr<CostItem>>& costItems() const { return m_CostItems; }
  ResItem& resItem() { return *m_ResItem; }

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void UpdateCost();
  void ShowTexts();
  int Room();
  // The first price resource the player cannot pay, or 0.
  int FirstShortResource() const;

  eng::Text* m_TextCount = nullptr;
  eng::Text* m_TextLimit = nullptr;
  eng::Text* m_TextName = nullptr;
  std::vector<std::unique_ptr<CostItem>> m_CostItems;
  SkillBubbleComponent m_BtnSkillBubble;
  std::unique_ptr<ResItem> m_ResItem;
  int m_Count = 1;
  const cfg::BubbleSkillConfigItem* m_ItemCfg = nullptr;
  eng::Action<> m_Callback;
  bool m_IsInfoShowPre = false;
};

}  // namespace Game
