#pragma once
// The offer made when the shots run out: more shots for diamonds (free the first time
// ever) or for a rewarded advert, or give up. The view only relays taps; level play decides
// and hides the view when a continue succeeds. A continue or advert tap locks the buttons
// until the view hides or level play unlocks them (the tap did not lead on).
#include <array>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/templates/ViewBindings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIView.h"

namespace Game {

class BuyToContinueView : public Framework::UIView {
 public:
  ~BuyToContinueView() override;
  static constexpr eng::Binding kBindings[] = {
      {"Content/BtnContinue/Coin", eng::BindingKind::Node},
      {"Content/BtnContinue/Free", eng::BindingKind::Node},
      {"Content/BtnAd/Light", eng::BindingKind::Node},
      {"Content/BtnAd/Gray", eng::BindingKind::Node},
      {"Content/BtnAd", eng::BindingKind::Component, "Button"},
      {"Content/BtnContinue", eng::BindingKind::Component, "Button"},
      {"ContentBg/BtnClose", eng::BindingKind::Component, "Button"},
      {"Content/Text", eng::BindingKind::Component, "Text"},
  };

  static constexpr const char* kNoDragonsKey = "continue_keep_playing";

  void Show(int leftDragonCount, eng::Action<> continueCallback, eng::Action<> adContinueCallback,
            eng::Action<> closeCallback);
  void SetFree(bool free);
  void SetAdButtonEnable(bool enable);
  // Unlocking leaves the advert button as SetAdButtonEnable last set it.
  void SetButtonsInteractable(bool on);

  void OnBtnContinue();
  void OnBtnAd();
  void OnBtnClose();

  bool adButtonEnabled() const { return m_adEnabled; }
  eng::Button* btnContinue() const { return m_btnContinue; }
  eng::Button* btnAd() const { return m_btnAd; }
  eng::Button* btnClose() const { return m_btnClose; }
  eng::Text* text() const { return m_textLeftDragonCount; }
  eng::Transform* coinMark() const { return m_objCoin; }
  eng::Transform* freeMark() const { return m_objFree; }
  eng::Transform* adLight() const { return m_adButtonLight; }
  eng::Transform* adGray() const { return m_adButtonGray; }

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void ShowText();

  eng::Transform* m_objCoin = nullptr;
  eng::Transform* m_objFree = nullptr;
  eng::Transform* m_adButtonLight = nullptr;
  eng::Transform* m_adButtonGray = nullptr;
  eng::Button* m_btnAd = nullptr;
  eng::Button* m_btnContinue = nullptr;
  eng::Button* m_btnClose = nullptr;
  eng::Text* m_textLeftDragonCount = nullptr;
  eng::Action<> m_continueCallback;
  eng::Action<> m_adContinueCallback;
  eng::Action<> m_closeCallback;
  int m_leftDragonCount = 0;
  bool m_adEnabled = false;
  bool m_locked = false;
};

}  // namespace Game
