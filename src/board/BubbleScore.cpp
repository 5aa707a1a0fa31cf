/*
 * Shows a score on a cloned label and passes the end of its animation on to OnComplete. OnInit
 * caches the text node and hooks the event, SetScore fills in the number, and the destructor
 * unhooks the event because its callback captures this.
 */
#include "board/BubbleScore.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"
#include "framework/adapter/AnimationEventAdapter.h"

namespace Game {

void BubbleScore::OnInit() {
  textNode = transform() ? transform()->Find("Root/Text") : nullptr;
  // The number's animation ends it; without this it would never go back to its pool.
  if (eng::Transform* t = transform())
    t->gameObject().GetOrAddComponent<Framework::AnimationEventAdapter>()->Add(
        "end", eng::Action<>([this] { OnPlayEndEvent(); }));
}

BubbleScore::~BubbleScore() {
  if (eng::Transform* t = transform())
    if (auto* adapter = t->gameObject().GetComponent<Framework::AnimationEventAdapter>()) adapter->Remove("end");
}

void BubbleScore::SetScore(int score) {
  // Kept even without a label, so text() still answers.
  m_text = std::to_string(score);
  if (textNode)
    if (auto* text = textNode->gameObject().GetComponent<eng::TextMesh>()) text->text = m_text;
}

void BubbleScore::OnPlayEndEvent() {
  if (OnComplete) OnComplete();
}

}  // namespace Game
