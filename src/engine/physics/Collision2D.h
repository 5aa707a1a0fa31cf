#pragma once
// What 2D collision and trigger notices carry, and the interfaces that components
// implement to receive them. Notices are delivered after the physics step, never from
// inside the physics engine's callbacks, so a receiver may change the world freely.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class Collider2D;
class Rigidbody2D;
class GameObject;

struct ContactPoint2D {
  Vector2 point;
  Vector2 normal;
};

struct Collision2D {
  Handle<Collider2D> collider;       // the other collider
  Handle<Collider2D> otherCollider;  // this object's collider
  Handle<Rigidbody2D> rigidbody;     // the other body, if any
  Handle<GameObject> gameObject;     // the other object
  Vector2 relativeVelocity;
  std::vector<ContactPoint2D> contacts;
};

class ICollision2DHandler {
 public:
  virtual ~ICollision2DHandler() = default;
  // After the physics step in which two solid colliders start, keep and stop touching.
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionStay2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
};

class ITrigger2DHandler {
 public:
  virtual ~ITrigger2DHandler() = default;
  // After the physics step in which a trigger starts, keeps and stops overlapping the other.
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerStay2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}
};

// Pointer notices on an object's 2D collider, through the main camera (not the UI).
class IMouseHandler {
 public:
  virtual ~IMouseHandler() = default;
  // Press and release over the collider, a move onto and off it, a drag after a press on it,
  virtual void OnMouseDown() {}
  virtual void OnMouseUp() {}
  virtual void OnMouseEnter() {}
  virtual void OnMouseExit() {}
  virtual void OnMouseDrag() {}
  // and a release over the collider that was pressed (a click).
  virtual void OnMouseUpAsButton() {}
};

}  // namespace eng
