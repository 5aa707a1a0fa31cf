/*
 * Shows a popup and runs a callback when it is closed. Show packs the callback into a bundle and
 * goes through the UI manager, OnShow takes it out, and both click handlers hide the popup before
 * Finish runs it.
 */
#include "screens/guide/GuideSignView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewConst.h"
#include "framework/ui/ViewFactory.h"

namespace Game {

GAME_REGISTER_VIEW(GuideSignView);
ENG_REGISTER_VIEW_BINDINGS(GuideSignView, "Prefab/View/GuideSignView", GuideSignView::kBindings);

void GuideSignView::OnInit() {
  // Either way of closing may be left out of the template.
  if (auto* root = transform() ? transform()->gameObject().GetComponent<eng::Button>() : nullptr)
    root->onClick.AddListener(ENG_METHOD(this, OnClickRoot));
  if (eng::Transform* confirm = BindNode("Content/BtnConfirm"))
    if (auto* b = confirm->gameObject().GetComponent<eng::Button>())
      b->onClick.AddListener(ENG_METHOD(this, OnClickConfirm));
}

void GuideSignView::Show(eng::Action<> guideCallback) {
  auto b = std::make_shared<Framework::Bundle>();
  b->callback = std::move(guideCallback);
  Framework::UIManager::instance()->Show(Framework::ViewConst::GuideSignView, b);
}

// A show without a bundle clears the callback, so one left from an earlier show cannot run.
void GuideSignView::OnShow() { m_guideCallback = bundle ? bundle->callback : eng::Action<>(); }

void GuideSignView::OnClickConfirm() {
  Hide();
  Finish();
}

void GuideSignView::OnClickRoot() {
  // Asks for the guide overlay with no guide, which shows nothing.
  Framework::UIManager::instance()->Post(eng::Action<>(
      [] { Framework::UIManager::instance()->Show(Framework::ViewConst::GuideView, nullptr); }, "ShowGuideView"));
  Hide();
  Finish();
}

void GuideSignView::Finish() {
  // The field is emptied before the call, so a second click finds nothing to run, and a callback
  // that shows the popup again keeps its new one.
  eng::Action<> done = std::move(m_guideCallback);
  m_guideCallback = {};
  if (done) done();
}

}  // namespace Game
