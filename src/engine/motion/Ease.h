#pragma once
// Easing curves of the tweens: the usual families (sine, quad, cubic, quart, quint, expo,
// circ, elastic, back, bounce) in their in, out and in-out forms. Evaluate maps the
// linear progress 0..1 to the eased progress; back and elastic leave 0..1 on purpose.
namespace eng {

enum class Ease {
  Unset,  // take Tweens::defaultEase
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

constexpr float kDefaultOvershoot = 1.70158f;

// t in 0..1. overshoot: the back curves' overshoot, the elastic curves' amplitude.
float EaseEvaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace eng
