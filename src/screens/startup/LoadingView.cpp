/*
 * Binds the slider once, puts it back to zero on each showing and moves it as a loader reports,
 * while Show and Hide go straight to the base view.
 */
#include "screens/startup/LoadingView.h"

#include "framework/ui/ViewFactory.h"

namespace Game {

GAME_REGISTER_VIEW(LoadingView);
ENG_REGISTER_VIEW_BINDINGS(LoadingView, "Prefab/View/LoadingView", LoadingView::kBindings);

void LoadingView::OnInit() { m_Slider = eng::Handle<eng::Slider>(Bind<eng::Slider>("Content/Slider")); }

void LoadingView::Show() { UIView::Show(); }

void LoadingView::Hide() { UIView::Hide(); }

void LoadingView::OnShow() {
  if (eng::Slider* s = m_Slider.get()) s->SetValue(0);
}

void LoadingView::OnProgress(float progress) {
  if (eng::Slider* s = m_Slider.get()) s->SetValue(progress);
}

}  // namespace Game
