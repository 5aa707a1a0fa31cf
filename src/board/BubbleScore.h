#pragma once
// One floating score number: a clone of a score template whose "Root/Text" shows the points.
// Its animation raises "end" when done; OnPlayEndEvent then runs OnComplete.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/pool/TfObject.h"

namespace Game {

class BubbleScore : public Framework::TfObject {
 public:
  // The label's node can outlive its pool when the level is left mid-animation.
  ~BubbleScore() override;
  // Finds "Root/Text".
  void OnInit() override;
  void SetScore(int score);
  // The animation event "end".
  void OnPlayEndEvent();
  const std::string& text() const { return m_text; }

  eng::Transform* textNode = nullptr;
  std::function<void()> OnComplete;

 private:
  std::string m_text;
};

}  // namespace Game
