#pragma once
// The per-app 2D physics world (Box2D). Steps once per fixed step, in the fixed phase:
//   1. build or rebuild bodies and fixtures of components changed since the last step,
//      and teleport bodies whose transforms were moved by code;
//   2. step the world;
//   3. write the bodies' poses back to their transforms;
//   4. deliver the contact notices queued during the step (enter, stay, exit; collision
//      and trigger) to the objects' handlers.
// Box2D's callbacks only queue: nothing outside this file runs inside the step, so
// receivers may create, move and destroy bodies freely. Each frame, in the input phase,
// pointer notices (IMouseHandler) go to the collider under the pointer. An exit whose
// other collider was destroyed is not delivered: there is nothing left to name.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/physics/Collision2D.h"

class b2World;
class b2Body;

namespace eng {

class Collider2D;
class Rigidbody2D;

class Physics2DWorld : public AppService {
 public:
  Physics2DWorld();
  ~Physics2DWorld() override;
  static Physics2DWorld& Get();
  static Physics2DWorld* Find();

  Vector2 gravity() const;
  void SetGravity(Vector2 g);
  int velocityIterations = 8;
  int positionIterations = 3;
  // Layers that never touch each other (object layers 0..31).
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;

  // One step of dt seconds (the fixed phase calls it with the fixed delta).
  void Step(float dt);
  // Brings bodies and fixtures up to date with the components (done before every step and query).
  void Sync();
  // Colliders that contain a world point, nearest the camera (smallest z) first.
  std::vector<Collider2D*> OverlapPointAll(Vector2 worldPoint);
  Collider2D* OverlapPoint(Vector2 worldPoint);
  // Pointer notices for this frame (the input phase calls it).
  void UpdatePointer();

  b2World& world() { return *m_world; }
  int bodyCount() const;

  // Components register while enabled.
  void Register(Rigidbody2D* rb);
  void Unregister(Rigidbody2D* rb);
  void Register(Collider2D* c);
  void Unregister(Collider2D* c);

  // Internal: a touch begun or ended during the step, from the contact listener.
  struct ContactNotice;
  void Queue(ContactNotice notice);

 private:
  class Listener;
  struct Pair {
    Handle<Collider2D> a, b;
    bool trigger = false;
  };
  void BuildBody(Rigidbody2D& rb);
  void DestroyBody(Rigidbody2D& rb);
  void BuildFixture(Collider2D& c);
  void DestroyFixture(Collider2D& c);
  void UpdateMass(Rigidbody2D& rb);
  void PushTransforms();
  void PullTransforms();
  void Deliver();
  uint16_t MaskFor(int layer) const;

  std::unique_ptr<b2World> m_world;
  std::unique_ptr<Listener> m_listener;
  std::vector<Rigidbody2D*> m_bodies;
  std::vector<Collider2D*> m_colliders;
  std::vector<ContactNotice> m_queue;
  std::map<std::pair<const Collider2D*, const Collider2D*>, Pair> m_touching;
  uint32_t m_ignore[32] = {};
  bool m_stepping = false;
  Handle<Collider2D> m_hover, m_pressed;
  Vector2 m_lastPointer;
  bool m_pointerQueried = false;
};

struct Physics2DWorld::ContactNotice {
  bool begin = true;
  Handle<Collider2D> a, b;
  bool trigger = false;
  Vector2 relativeVelocity;            // of b relative to a
  std::vector<ContactPoint2D> points;  // normals from a to b
};

}  // namespace eng
