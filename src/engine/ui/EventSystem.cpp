/*
 * Turns the polled state of button 0, the pointer position and the wheel into handler calls on UI
 * objects. Process runs once per frame and takes the topmost hit through hover, press, move,
 * release and scroll, in that order. The steps share one PointerEventData, so what Press records
 * (press position, press target, drag target, click eligibility) decides what Move and Release
 * deliver. Objects are held by handles because a handler may destroy them between steps.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/UISystem.h"

namespace eng {

EventSystem& EventSystem::current() { return App::Current().Service<EventSystem>(); }

void EventSystem::Process(UISystem& ui) {
  Vector2 pos = Input::mousePosition();
  bool down = Input::GetMouseButtonDown(0), up = Input::GetMouseButtonUp(0);
  auto hits = ui.RaycastAll(pos);
  GameObject* current = hits.empty() ? nullptr : hits.front().gameObject.get();
  // The delta needs the previous frame's position, so it is taken before the position is
  // overwritten.
  m_data.delta = pos - m_data.position;
  m_data.position = pos;
  m_data.used = false;
  HandleHover(current);
  if (down) Press(current);
  // Runs after Press, which zeroes the delta, so the frame of a press sends no pointer move.
  if (m_pressed || m_data.delta.sqrMagnitude() > 0) Move(current);
  if (up && m_pressed) Release(current);
  Vector2 wheel = Input::mouseScrollDelta();
  if (wheel != Vector2{}) {
    m_data.scrollDelta = wheel;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(current, m_data, &IScrollHandler::OnScroll);
    m_data.scrollDelta = {};
  }
}

// The chain is the hit object followed by its ancestors. Going from child B to child C of the same
// parent A, B gets an exit, C gets an enter and A gets neither. Exits run before pointerEnter
// changes, so their handlers still see the old target; enters run from the outermost object
// inwards.
void EventSystem::HandleHover(GameObject* current) {
  std::vector<GameObject*> chain;
  for (GameObject* g = current; g; g = g->parentObject()) chain.push_back(g);
  // Exits first, deepest first, for objects the pointer left.
  for (auto& h : m_hovered) {
    GameObject* g = h.get();
    if (!g || std::find(chain.begin(), chain.end(), g) != chain.end()) continue;
    ExecuteEvents::Execute<IPointerExitHandler>(g, m_data, &IPointerExitHandler::OnPointerExit);
  }
  std::vector<Handle<GameObject>> next;
  m_data.pointerEnter = Handle<GameObject>(current);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    GameObject* g = *it;
    bool was = std::any_of(m_hovered.begin(), m_hovered.end(), [g](auto& h) { return h.get() == g; });
    if (!was) ExecuteEvents::Execute<IPointerEnterHandler>(g, m_data, &IPointerEnterHandler::OnPointerEnter);
  }
  for (GameObject* g : chain) next.emplace_back(g);
  m_hovered = std::move(next);
}

void EventSystem::Press(GameObject* current) {
  m_pressed = true;
  m_data.pressPosition = m_data.position;
  m_data.delta = {};
  m_data.eligibleForClick = true;
  m_data.dragging = false;
  m_data.rawPointerPress = Handle<GameObject>(current);
  GameObject* press =
      ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(current, m_data, &IPointerDownHandler::OnPointerDown);
  // An object that handles clicks but not pointer down can still take the press, and so be clicked
  // on release.
  if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
  float now = Time::unscaledTime();
  // Presses on one object at 1.0, 1.2 and 1.4 seconds with the default 0.3 limit count 1, 2 and 3;
  // a slower press or another target starts again at 1.
  if (press && m_lastClickTarget.get() == press && now - m_lastPressTime < doubleClickTime) ++m_data.clickCount;
  else m_data.clickCount = 1;
  m_lastPressTime = now;
  m_lastClickTarget = Handle<GameObject>(press);
  m_data.clickTime = now;
  m_data.pointerPress = Handle<GameObject>(press);
  // A press that finds no handler passes null and so clears the selection.
  SetSelectedGameObject(press);
  GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
  m_data.pointerDrag = Handle<GameObject>(drag);
  if (drag)
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        drag, m_data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Move(GameObject* current) {
  if (m_data.delta.sqrMagnitude() > 0)
    for (auto& h : m_hovered)
      if (GameObject* g = h.get())
        ExecuteEvents::Execute<IPointerMoveHandler>(g, m_data, &IPointerMoveHandler::OnPointerMove);
  (void)current;
  if (!m_pressed) return;
  GameObject* drag = m_data.pointerDrag.get();
  if (!drag) return;
  // Distance is measured from the press, not per frame: a press at (100, 100) starts dragging at
  // (106, 108), which is exactly 10 away.
  if (!m_data.dragging && (m_data.position - m_data.pressPosition).magnitude() >= pixelDragThreshold) {
    ExecuteEvents::Execute<IBeginDragHandler>(drag, m_data, &IBeginDragHandler::OnBeginDrag);
    m_data.dragging = true;
    // A drag ends the press: the pressed object hears the release now and no click follows.
    if (GameObject* press = m_data.pointerPress.get(); press && press != drag) {
      ExecuteEvents::Execute<IPointerUpHandler>(press, m_data, &IPointerUpHandler::OnPointerUp);
      m_data.pointerPress.reset();
    }
    m_data.eligibleForClick = false;
  }
  // The handle is tested again because the handlers just called may have destroyed the drag
  // target.
  if (m_data.dragging && m_data.delta.sqrMagnitude() > 0 && m_data.pointerDrag)
    ExecuteEvents::Execute<IDragHandler>(m_data.pointerDrag.get(), m_data, &IDragHandler::OnDrag);
}

void EventSystem::Release(GameObject* current) {
  m_pressed = false;
  GameObject* press = m_data.pointerPress.get();
  if (press) ExecuteEvents::Execute<IPointerUpHandler>(press, m_data, &IPointerUpHandler::OnPointerUp);
  // The nearest click handler under the pointer must be the very object that took the press. A
  // child that handles only pointer down therefore takes the press and keeps its parent from being
  // clicked.
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
  if (press && press == clickHandler && m_data.eligibleForClick)
    ExecuteEvents::Execute<IPointerClickHandler>(press, m_data, &IPointerClickHandler::OnPointerClick);
  if (m_data.dragging && m_data.pointerDrag)
    ExecuteEvents::Execute<IEndDragHandler>(m_data.pointerDrag.get(), m_data, &IEndDragHandler::OnEndDrag);
  m_data.dragging = false;
  m_data.eligibleForClick = false;
  m_data.pointerPress.reset();
  m_data.pointerDrag.reset();
  m_data.rawPointerPress.reset();
}

}  // namespace eng
