#include "screens/level/PassConditionView.h"

#include "framework/ui/ViewFactory.h"

namespace Game {

GAME_REGISTER_VIEW(PassConditionView);

void PassConditionView::Show(std::function<void()> onEnd) {
  m_onEnd = std::move(onEnd);
  UIView::Show();
  PostDelay(eng::Action<>(ENG_METHOD(this, OnEnd)), kSeconds);
}

void PassConditionView::OnEnd() {
  auto onEnd = std::move(m_onEnd);
  m_onEnd = nullptr;
  Hide();
  if (onEnd) onEnd();
}

}  // namespace Game
