#pragma once
// Routes the pointer (eng::Input, button 0) to the UI once a frame in the input phase:
// enter and exit as the topmost hit changes (to it and its ancestors), down and up bubbled
// to the nearest handler, a click when the release is over the object that took the press
// (click count 2 for a second press within doubleClickTime on the same object), and drags
// once the pointer moved pixelDragThreshold from the press, which cancels the click.
#include <vector>

#include "engine/core/App.h"
#include "engine/ui/PointerEventData.h"

namespace eng {

class UISystem;
class GameObject;

class EventSystem : public AppService {
 public:
  static EventSystem& current();

  float pixelDragThreshold = 10;  // screen pixels
  float doubleClickTime = 0.3f;   // unscaled seconds

  void Process(UISystem& ui);
  // The object that took the last press (input fields keep their focus while selected).
  GameObject* currentSelectedGameObject() const { return m_selected.get(); }
  void SetSelectedGameObject(GameObject* g) { m_selected = Handle<GameObject>(g); }
  // Whether the pointer is over any UI graphic that takes rays.
  bool IsPointerOverGameObject() const { return static_cast<bool>(m_data.pointerEnter); }
  const PointerEventData& pointerData() const { return m_data; }

 private:
  void HandleHover(GameObject* current);
  void Press(GameObject* current);
  void Release(GameObject* current);
  void Move(GameObject* current);

  PointerEventData m_data;
  std::vector<Handle<GameObject>> m_hovered;
  Handle<GameObject> m_lastClickTarget;
  float m_lastPressTime = -1000;
  bool m_pressed = false;
  Handle<GameObject> m_selected;
};

}  // namespace eng
