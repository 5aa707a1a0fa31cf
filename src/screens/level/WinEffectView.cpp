/*
 * Plays the win banner: Show starts a wait, the wait starts the shrink, and the end of the shrink
 * hides the view and runs the callback, about 1.2 seconds in all.
 */
#include "screens/level/WinEffectView.h"

#include "engine/core/Transform.h"
#include "engine/motion/TransformTweens.h"
#include "framework/ui/ViewFactory.h"

namespace Game {

GAME_REGISTER_VIEW(WinEffectView);
ENG_REGISTER_VIEW_BINDINGS(WinEffectView, "Prefab/View/WinEffectView", WinEffectView::kBindings);

void WinEffectView::Show(eng::Action<> onEndCallback) {
  // The last run shrank the view to zero, so without this a second Show would be invisible.
  transform()->SetLocalScale({1, 1, 1});
  m_endCallback = std::move(onEndCallback);
  UIView::Show();
  StartCoroutine(ShowProcess());
}

eng::Routine WinEffectView::ShowProcess() {
  co_await eng::WaitForSeconds{kHoldSeconds};
  eng::DOScale(*transform(), {0, 0, 0}, kShrinkSeconds)->OnComplete(ENG_METHOD(this, OnShrunk));
}

void WinEffectView::OnShrunk() {
  // Taken out first, because OnHide clears the member.
  eng::Action<> callback = std::move(m_endCallback);
  m_endCallback = nullptr;
  Hide();
  if (callback) callback();
}

void WinEffectView::OnHide() {
  // Stops a shrink still running, so it cannot reach OnShrunk after the view is hidden.
  if (transform()) eng::DOKill(*transform());
  m_endCallback = nullptr;
}

}  // namespace Game
