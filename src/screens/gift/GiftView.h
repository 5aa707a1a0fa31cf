#pragma once
// The box a won level left on the map: it can be upgraded once (diamonds or a rewarded
// advert) and moved into the gift store. Bundle.objectValue is the level's LevelInfo* (or a
// copy of the record, which names the level).
#include <memory>

#include "data/config/ItemConfigItem.h"
#include "data/player/LevelInfo.h"
#include "engine/anim/Animator.h"
#include "engine/templates/ViewBindings.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIView.h"
#include "screens/gift/GiftItem.h"

namespace Game {

class GiftView : public Framework::UIView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"BtnClose", eng::BindingKind::Component, "Button"},
      {"BtnUpgrade", eng::BindingKind::Component, "Button"},
      {"BtnUpgrade/TextCost", eng::BindingKind::Component, "Text"},
      {"BtnAd", eng::BindingKind::Component, "Button"},
      {"BtnStore", eng::BindingKind::Component, "Button"},
      {"GiftRoot/Cur/TextName", eng::BindingKind::Component, "Text"},
      {"GiftRoot/Cur/Image", eng::BindingKind::Component, "Image"},
      {"GiftRoot/Next/TextName", eng::BindingKind::Component, "Text"},
      {"GiftRoot/Next/Image", eng::BindingKind::Component, "Image"},
  };

  void UpdateData();
  void OnUpgradeClick();
  void OnAdClick();
  void OnAdCallback(bool reward);
  void OnStoreClick();

  const LevelInfo* levelInfo() const { return m_LevelInfo; }
  GiftItem& itemCur() { return m_ItemCur; }
  GiftItem& itemNext() { return m_ItemNext; }
  eng::Text* textCost() const { return m_TextCost.get(); }
  eng::Animator* animator() const { return m_AnimState.get(); }

 protected:
  void OnInit() override;
  void OnShow() override;

 private:
  // The upgraded box of the current one; null when the level has none to upgrade.
  const cfg::ItemConfigItem* NextBox() const;
  void OnUpgrade(const cfg::ItemConfigItem& next);

  LevelInfo* m_LevelInfo = nullptr;
  GiftItem m_ItemCur;
  GiftItem m_ItemNext;
  eng::Handle<eng::Animator> m_AnimState;
  eng::Handle<eng::Text> m_TextCost;
  std::shared_ptr<int> m_alive = std::make_shared<int>();
};

}  // namespace Game
