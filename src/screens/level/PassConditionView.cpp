/*
 * Runs the goal banner as a short sequence that can end in two ways. Show stores the callback,
 * picks the goal row and starts ShowProcess, which waits and then plays the animation. The
 * animation event and the tap both lead to End, which hides the view and runs the callback.
 */
#include "screens/level/PassConditionView.h"

#include "data/player/GameData.h"
#include "engine/ui/Button.h"
#include "framework/ui/ViewFactory.h"

namespace Game {

GAME_REGISTER_VIEW(PassConditionView);
ENG_REGISTER_VIEW_BINDINGS(PassConditionView, "Prefab/View/PassConditionView", PassConditionView::kBindings);

void PassConditionView::OnInit() {
  m_Animator = eng::Handle<eng::Animator>(Bind<eng::Animator>("Content"));
  m_EventAdapter = eng::Handle<Framework::AnimationEventAdapter>(Bind<Framework::AnimationEventAdapter>("Content"));
  for (int i = 0; i < 3; ++i) m_goals[i] = BindNode("Content/Banner/Goal" + std::to_string(i));
  if (auto* button = sceneObject()->GetComponent<eng::Button>()) button->onClick.AddListener(ENG_METHOD(this, OnClick));
}

void PassConditionView::Show(eng::Action<> onEndCallback) {
  UIView::Show();
  // The event handler is added on the first Show only; added each time, it would run several times
  // for one animation.
  if (!m_isInit) {
    m_isInit = true;
    m_EventAdapter->Add("end", ENG_METHOD(this, OnAnimEnd));
  }
  m_EndCallback = std::move(onEndCallback);
  // The goal of the level being started; the other two rows stay hidden.
  int passType = GameData::instance()->levelData.passType;
  // Pass types 1 and 2 have their own row; any other value, such as 0 or 3, shows row 0.
  int shown = passType == 1 || passType == 2 ? passType : 0;
  for (int i = 0; i < 3; ++i)
    if (m_goals[i]) m_goals[i]->gameObject().SetActive(i == shown);
  // A second Show during the wait must not leave two routines running.
  if (m_ShowProcess) StopCoroutine(m_ShowProcess);
  m_ShowProcess = StartCoroutine(ShowProcess());
}

eng::Routine PassConditionView::ShowProcess() {
  co_await eng::WaitForSeconds{kSeconds};
  // Cleared before the animation plays, so isWaiting covers the wait alone.
  m_ShowProcess = {};
  if (eng::Animator* a = m_Animator.get()) a->Play("PassCondition");
}

void PassConditionView::OnAnimEnd() { End(); }

void PassConditionView::OnClick() {
  if (m_ShowProcess) StopCoroutine(m_ShowProcess);
  m_ShowProcess = {};
  End();
}

void PassConditionView::End() {
  // Taken out before Hide, because OnHide clears the member and the callback would be lost.
  // Running it last lets it call Show again with a new callback.
  eng::Action<> callback = std::move(m_EndCallback);
  m_EndCallback = nullptr;
  Hide();
  if (callback) callback();
}

// Hidden by anyone else, the banner forgets its callback: the level it belonged to is gone.
void PassConditionView::OnHide() {
  m_ShowProcess = {};
  m_EndCallback = nullptr;
  if (eng::Animator* a = m_Animator.get()) a->Stop();
}

}  // namespace Game
