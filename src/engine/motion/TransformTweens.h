#pragma once
// Tweens of a Transform (and of a sprite's colour), each bound to its target: moves in
// world or local space, scales, rotations, punches and paths. They return the tween for
// chaining: DOLocalMove(t, p, 0.2f)->SetEase(Ease::Linear)->OnComplete(f).
#include <vector>

#include "engine/core/Math.h"
#include "engine/motion/PathTweener.h"
#include "engine/motion/Tween.h"

namespace eng {

class Transform;
class SpriteRenderer;

// Fast: the short way round (at most 180 degrees); FastBeyond360: straight to the given
// angles, whole turns included; LocalAxisAdd: adds the angles to the current rotation.
enum class RotateMode { Fast, FastBeyond360, LocalAxisAdd };

TweenPtr DOMove(Transform& t, Vector3 end, float duration);
TweenPtr DOMoveX(Transform& t, float end, float duration);
TweenPtr DOMoveY(Transform& t, float end, float duration);
TweenPtr DOLocalMove(Transform& t, Vector3 end, float duration);
TweenPtr DOLocalMoveX(Transform& t, float end, float duration);
TweenPtr DOLocalMoveY(Transform& t, float end, float duration);
TweenPtr DOScale(Transform& t, Vector3 end, float duration);
TweenPtr DOScale(Transform& t, float end, float duration);
TweenPtr DORotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
TweenPtr DOLocalRotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
// vibrato: number of swings; elasticity 0..1: how far each swing goes back past the start.
TweenPtr DOPunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenPtr DOPunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenPtr DOPunchRotation(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenPtr DOPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
                int resolution = 10);
TweenPtr DOLocalPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
                     int resolution = 10);

TweenPtr DOFade(SpriteRenderer& s, float endAlpha, float duration);
TweenPtr DOColor(SpriteRenderer& s, Color end, float duration);

// Kill or complete the tweens of an object (a component or a GameObject); how many.
int DOKill(Object& target, bool complete = false);
int DOComplete(Object& target);

}  // namespace eng
