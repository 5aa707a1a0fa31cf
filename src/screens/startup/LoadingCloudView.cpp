#include "screens/startup/LoadingCloudView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewFactory.h"

namespace Game {

GAME_REGISTER_VIEW(LoadingCloudView);
ENG_REGISTER_VIEW_BINDINGS(LoadingCloudView, "Prefab/View/LoadingCloudView", LoadingCloudView::kBindings);

namespace {
constexpr const char* kCloudRoot = "Content/CloudRoot";
}

void LoadingCloudView::OnInit() {
  m_Slider = eng::Handle<eng::Slider>(Bind<eng::Slider>("Content/Slider"));
  m_Animator = eng::Handle<eng::Animator>(Bind<eng::Animator>(kCloudRoot));
  m_Adapter = eng::Handle<Framework::AnimationEventAdapter>(Bind<Framework::AnimationEventAdapter>(kCloudRoot));
  m_Adapter->Add("end", ENG_METHOD(this, OnAnimationEnd));
}

void LoadingCloudView::Show() {
  m_ViewProgress = 0;
  m_IsShowState = true;
  // Still shown while the clouds open: the view manager ignores a repeated show, so the
  // clouds must close again from here or the loader would run with the screen uncovered.
  const auto& shown = Framework::UIManager::instance()->shownViews();
  if (std::find(shown.begin(), shown.end(), this) != shown.end()) {
    PlayShow();
    return;
  }
  UIView::Show();
}

void LoadingCloudView::Hide() {
  m_ViewProgress = 0;
  m_IsShowState = false;
  ShowSlider(false);
  if (eng::Animator* a = m_Animator.get()) a->Play("Hide");
}

void LoadingCloudView::OnShow() { PlayShow(); }

void LoadingCloudView::PlayShow() {
  if (eng::Animator* a = m_Animator.get()) a->Play("Show");
  if (eng::Slider* s = m_Slider.get()) s->SetValue(0);
  ShowSlider(false);
}

void LoadingCloudView::ShowSlider(bool on) {
  if (eng::Slider* s = m_Slider.get()) s->gameObject().SetActive(on);
}

void LoadingCloudView::OnAnimationEnd() {
  m_ViewProgress = 1;
  // The bar belongs on the closed clouds, not on the screen they uncover.
  if (m_IsShowState) ShowSlider(true);
  else UIView::Hide();
}

void LoadingCloudView::OnProgress(float progress) {
  if (eng::Slider* s = m_Slider.get()) s->SetValue(progress);
}

}  // namespace Game
