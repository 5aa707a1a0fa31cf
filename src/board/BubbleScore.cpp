#include "board/BubbleScore.h"

#include <string>

namespace Game {

void BubbleScore::OnInit() { textNode = transform() ? transform()->Find("Root/Text") : nullptr; }

void BubbleScore::SetScore(int score) { m_text = std::to_string(score); }

void BubbleScore::OnPlayEndEvent() {
  if (OnComplete) OnComplete();
}

}  // namespace Game
