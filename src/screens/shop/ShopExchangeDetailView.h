#pragma once
// The exchange dialog of a normal offer (view "ExchangeView", Bundle.intValue = the offer's
// row id): choose a quantity (only at a fixed price), pay, receive. It stays open for
// further exchanges and tells the exchange page after each.
#include "data/config/ShopExchangeConfigItem.h"
#include "engine/templates/ViewBindings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/SpriteSlot.h"
#include "framework/ui/UIView.h"

namespace Game {

class ShopExchangeDetailView : public Framework::UIView {
 public:
  static constexpr const char* kTooManyKey = "超过可兑换数量";
  static constexpr const char* kShortKey = "资源不足！";
  static constexpr eng::Binding kBindings[] = {
      {"Content/BtnClose", eng::BindingKind::Component, "Button"},
      {"Content/BtnExchange", eng::BindingKind::Component, "Button"},
      {"Content/BtnAdd", eng::BindingKind::Component, "Button"},
      {"Content/BtnDel", eng::BindingKind::Component, "Button"},
      {"Content/TextCost", eng::BindingKind::Component, "Text"},
      {"Content/TextCount", eng::BindingKind::Component, "Text"},
      {"Content/TextLimit", eng::BindingKind::Component, "Text"},
      {"Content/TextName", eng::BindingKind::Component, "Text"},
      {"Content/Icon", eng::BindingKind::Component, "Image"},
      {"Content/IconCost", eng::BindingKind::Component, "Image"},
  };

  void UpdateCost();
  void OnExchangeClick();
  void OnAddClick();
  void OnDelClick();

  int count() const { return m_Count; }
  const cfg::ShopExchangeConfigItem* itemCfg() const { return m_ItemCfg; }

 protected:
  void OnInit() override;
  void OnShow() override;

 private:
  int Remaining() const;
  void ShowCount() { m_TextCount->SetText(std::to_string(m_Count)); }
  void ShowLimit();

  const cfg::ShopExchangeConfigItem* m_ItemCfg = nullptr;
  int m_Count = 1;
  eng::Text* m_TextCount = nullptr;
  eng::Text* m_TextName = nullptr;
  eng::Text* m_TextCost = nullptr;
  eng::Text* m_TextLimit = nullptr;
  Framework::SpriteSlot m_ImageIcon;
  Framework::SpriteSlot m_ImageCost;
  eng::Button* m_BtnAdd = nullptr;
  eng::Button* m_BtnDel = nullptr;
};

}  // namespace Game
