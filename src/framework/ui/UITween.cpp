/*
 * Zeroes the local scale of the view's root before starting the tween, so no full-size frame comes
 * first; a null or unbound view returns early and onComplete never runs.
 */
#include "framework/ui/UITween.h"

#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"
#include "engine/motion/TransformTweens.h"
#include "framework/ui/UIView.h"

namespace Game::Framework {

void UITween::ScaleIn(UIView* view, float duration, eng::Action<> onComplete) {
  if (!view || !view->transform()) return;
  eng::Transform& t = *view->transform();
  t.SetLocalScale({0, 0, 0});
  auto tween = eng::DOScale(t, eng::Vector3{1, 1, 1}, duration)->SetEase(eng::Ease::OutBack);
  if (onComplete) tween->OnComplete(std::move(onComplete));
}

}  // namespace Game::Framework
