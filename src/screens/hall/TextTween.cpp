/*
 * Rolls a label's number in a coroutine while a tween pops its scale. Tween ends the label's
 * earlier roll and pop before starting new ones.
 */
#include "screens/hall/TextTween.h"

#include <cmath>

#include "engine/core/Routine.h"
#include "engine/motion/TransformTweens.h"
#include "engine/motion/Tweens.h"
#include "framework/core/NumberUtil.h"

namespace Game {

namespace {

eng::Routine Roll(eng::Handle<eng::Text> label, int startValue, int value) {
  int mid = startValue;
  for (int n = 1;; ++n) {
    eng::Text* text = label.get();
    // The label may have been destroyed during the wait, so the handle is read again at each step.
    if (!text) co_return;
    if (n >= TextTween::kMaxSteps) {
      text->SetText(Framework::NumberUtil::ToString(value));
      co_return;
    }
    mid = TextTween::NextValue(startValue, value, mid);
    text->SetText(Framework::NumberUtil::ToString(mid));
    if (mid == value) co_return;
    co_await eng::WaitForSeconds{TextTween::kStepSeconds};
  }
}

}  // namespace

// Rounds towards the target, so the last unit is reached: 0 to 10 gives 5, 8, 9, 10, and 10 to 0
// gives 5, 2, 1, 0.
int TextTween::NextValue(int startValue, int value, int mid) {
  double next = mid + (static_cast<double>(value) - mid) * 0.5;
  return static_cast<int>(startValue < value ? std::ceil(next) : std::floor(next));
}

void TextTween::Tween(eng::Text* label, int startValue, int value) {
  if (!label) return;
  label->StopAllCoroutines();
  auto it = s_TextTweenDict.find(label);
  // The handle comparison skips an entry left by a destroyed label whose address a new one now
  // has.
  if (it != s_TextTweenDict.end() && it->second.label == label && it->second.sequence) it->second.sequence->Kill(true);
  eng::Transform& node = label->transform();
  eng::SequencePtr pop = eng::Tweens::Sequence();
  pop->Append(eng::DOScale(node, 1.2f, 0.1f))->Append(eng::DOScale(node, 1.0f, 0.1f));
  s_TextTweenDict[label] = Pop{eng::Handle<eng::Text>(label), pop};
  label->StartCoroutine(Roll(eng::Handle<eng::Text>(label), startValue, value));
}

}  // namespace Game
