#pragma once
// One floating score number: a clone of a score template whose "Root/Text" shows the points.
// Its animation raises "end" when done; OnPlayEndEvent then runs OnComplete.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"

namespace Game {

class BubbleScore {
 public:
  void Init(eng::Transform* transform);
  eng::Transform* transform() const { return m_gameObject ? &m_gameObject->transform() : nullptr; }
  void OnInit();
  void SetScore(int score);
  // The animation event "end".
  void OnPlayEndEvent();
  const std::string& text() const { return m_text; }

  eng::Transform* textNode = nullptr;
  std::function<void()> OnComplete;

 private:
  eng::Handle<eng::GameObject> m_gameObject;
  std::string m_text;
};

}  // namespace Game
