#pragma once
// What a pointer event carries, and the handler interfaces that components implement to
// receive pointer events from the event system (ray cast topmost first, bubbling to the
// nearest ancestor that handles the event).
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class GameObject;

struct PointerEventData {
  Vector2 position;       // screen pixels, origin bottom left
  Vector2 pressPosition;  // where the press began
  Vector2 delta;          // movement since the last event of this pointer
  Vector2 scrollDelta;    // mouse-wheel steps of this frame
  int clickCount = 0;     // 1 for a single click, 2 for the second click of a double click
  float clickTime = 0;    // unscaled time of the last click
  int button = 0;
  bool dragging = false;
  bool eligibleForClick = false;
  bool used = false;                // a handler may mark the event used
  Handle<GameObject> pointerEnter;  // the object under the pointer
  Handle<GameObject> pointerPress;  // the object that received the press
  Handle<GameObject> pointerDrag;   // the object that receives drag events
  Handle<GameObject> rawPointerPress;
};

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerMoveHandler {
 public:
  virtual ~IPointerMoveHandler() = default;
  virtual void OnPointerMove(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
// Sent to the drag target at press, before any drag: a scroll view stops its inertia there.
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& e) = 0;
};
class ISubmitHandler {
 public:
  virtual ~ISubmitHandler() = default;
  virtual void OnSubmit(PointerEventData& e) = 0;
};

}  // namespace eng
