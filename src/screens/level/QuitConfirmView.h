#pragma once
// The pause dialog: the level's goal progress, score and stars, and the choices leave,
// restart for lives, restart after a rewarded advert, or resume. Level play sets the four
// callbacks once at load. The advert button leaves the dialog open with its buttons locked
// until level play hides it or unlocks them (the advert closed without its reward).
#include <array>
#include <functional>

#include "engine/templates/ViewBindings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIView.h"

namespace Game {

class QuitConfirmView : public Framework::UIView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"BtnConfirm", eng::BindingKind::Component, "Button"},
      {"BtnReset", eng::BindingKind::Component, "Button"},
      {"BtnAd", eng::BindingKind::Component, "Button"},
      {"BtnCancel", eng::BindingKind::Component, "Button"},
      {"BtnClose", eng::BindingKind::Component, "Button"},
      {"BtnReset/TextCount", eng::BindingKind::Component, "Text"},
      {"Progress/Text", eng::BindingKind::Component, "Text"},
      {"Score", eng::BindingKind::Component, "Text"},
      {"StarProcess/Star0/StarLight", eng::BindingKind::Node},
      {"StarProcess/Star1/StarLight", eng::BindingKind::Node},
      {"StarProcess/Star2/StarLight", eng::BindingKind::Node},
  };

  std::function<void()> OnRestart;
  std::function<void()> OnAdClick;
  std::function<void()> OnConfirmBack;
  std::function<void()> OnQuitCancel;

  void Show(int star, int score);
  // What the cancel and close buttons do: hide, then OnQuitCancel (the back key too).
  void Cancel();
  void SetButtonsInteractable(bool on);

  void OnBtnConfirm();
  void OnBtnReset();
  void OnBtnAd();

  eng::Text* textProgress() const { return m_TextProgress; }
  eng::Text* textScore() const { return m_TextScore; }
  eng::Text* textCostLife() const { return m_TextCostLift; }
  const std::array<eng::Transform*, 3>& stars() const { return m_stars; }
  eng::Button* button(const char* path) const;

 protected:
  void OnInit() override;
  void OnShow() override;

 private:
  std::array<eng::Button*, 5> m_buttons{};
  eng::Text* m_TextCostLift = nullptr;
  eng::Text* m_TextProgress = nullptr;
  eng::Text* m_TextScore = nullptr;
  std::array<eng::Transform*, 3> m_stars{};
};

}  // namespace Game
