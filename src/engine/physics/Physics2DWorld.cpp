/*
 * Keeps Box2D bodies and fixtures in line with the registered components, and turns contacts and
 * pointer input into handler calls. Components raise dirty flags; Sync acts on them before a step
 * or query, so several changes cost one rebuild. Components hold plain pointers into the Box2D
 * world and Box2D's user data points back, so whoever destroys a body or fixture must clear the
 * component's pointer too. Contacts go from Listener through m_queue to Deliver, which remembers
 * touching pairs between steps. Handles are used wherever a handler may destroy a collider in
 * between.
 */
#include "engine/physics/Physics2DWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"

namespace eng {

namespace {

// BuildFixture stores the component's address as user data. A fixture made through world() without
// user data gives null, which the callers check.
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

b2BodyType ToB2(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}

// Leaves z out, since Box2D has no depth: changing only z does not teleport a body.
bool Moved(Vector3 a, Vector3 b) { return std::fabs(a.x - b.x) > 1e-6f || std::fabs(a.y - b.y) > 1e-6f; }

// Handlers of interface I on the objects a collider speaks for: its own and its body's.
template <class I>
std::vector<I*> HandlersOf(Collider2D& c) {
  std::vector<I*> out;
  GameObject& own = c.gameObject();
  own.GetComponents(out);
  // The body's object is added only if it differs from the collider's own; otherwise its handlers
  // would be called twice for one contact.
  if (Rigidbody2D* rb = c.attachedRigidbody())
    if (&rb->gameObject() != &own) rb->gameObject().GetComponents(out);
  return out;
}

}  // namespace

// Box2D also calls EndContact when a fixture or body with touching contacts is destroyed, so
// notices can be queued outside a step. They wait in m_queue for the next Deliver.
class Physics2DWorld::Listener : public b2ContactListener {
 public:
  explicit Listener(Physics2DWorld& w) : m_w(w) {}
  void BeginContact(b2Contact* contact) override { Record(contact, true); }
  void EndContact(b2Contact* contact) override { Record(contact, false); }

 private:
  // Only records: the world is locked here, and no game code may run inside the step.
  void Record(b2Contact* contact, bool begin) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    ContactNotice n;
    n.begin = begin;
    n.a = Handle<Collider2D>(a);
    n.b = Handle<Collider2D>(b);
    n.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    // These are the velocities of the bodies' centres of mass, without spin. With a moving at (1,
    // 0) and b at (-2, 0), the result is (-3, 0).
    b2Vec2 va = contact->GetFixtureA()->GetBody()->GetLinearVelocity();
    b2Vec2 vb = contact->GetFixtureB()->GetBody()->GetLinearVelocity();
    n.relativeVelocity = {vb.x - va.x, vb.y - va.y};
    if (begin && !n.trigger) {
      b2WorldManifold wm;
      contact->GetWorldManifold(&wm);
      // The world manifold has room for a fixed number of points, and entries past pointCount are
      // not filled in, so the count must come from the contact's own manifold.
      int count = contact->GetManifold()->pointCount;
      for (int i = 0; i < count; ++i)
        n.points.push_back({{wm.points[i].x, wm.points[i].y}, {wm.normal.x, wm.normal.y}});
    }
    m_w.Queue(std::move(n));
  }
  Physics2DWorld& m_w;
};

Physics2DWorld::Physics2DWorld()
    : m_world(std::make_unique<b2World>(b2Vec2(0, -9.81f))), m_listener(std::make_unique<Listener>(*this)) {
  m_world->SetContactListener(m_listener.get());
  App& app = App::Current();
  app.AddHook(Phase::Fixed, [this] { Step(Time::fixedDeltaTime()); });
  app.AddHook(
      Phase::Input, [this] { UpdatePointer(); }, 100);
}

// m_listener is declared after m_world and so is destroyed first; the world must let go of it
// before that. The components may outlive the world, so their pointers into it are cleared as
// well.
Physics2DWorld::~Physics2DWorld() {
  m_world->SetContactListener(nullptr);
  for (Collider2D* c : m_colliders) {
    c->m_fixture = nullptr;
    c->m_ownBody = nullptr;
  }
  for (Rigidbody2D* rb : m_bodies) rb->m_body = nullptr;
}

Physics2DWorld& Physics2DWorld::Get() { return App::Current().Service<Physics2DWorld>(); }
// Gives null when no app is current, so components that are disabled late can ask without needing
// one.
Physics2DWorld* Physics2DWorld::Find() {
  App* app = App::TryCurrent();
  return app ? app->FindService<Physics2DWorld>() : nullptr;
}

Vector2 Physics2DWorld::gravity() const {
  b2Vec2 g = m_world->GetGravity();
  return {g.x, g.y};
}
void Physics2DWorld::SetGravity(Vector2 g) { m_world->SetGravity(b2Vec2(g.x, g.y)); }

// Box2D lets two fixtures touch only if each mask accepts the other's category, so the table is
// kept symmetric: ignoring 3 and 5 sets bit 5 in m_ignore[3] and bit 3 in m_ignore[5]. Layers
// outside 0..15 are refused because Box2D's filter fields are 16 bits wide.
void Physics2DWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 15 || b < 0 || b > 15) return;
  if (ignore) {
    m_ignore[a] |= 1u << b;
    m_ignore[b] |= 1u << a;
  } else {
    m_ignore[a] &= ~(1u << b);
    m_ignore[b] &= ~(1u << a);
  }
  // New filters in place: contacts that remain allowed are kept.
  for (Collider2D* c : m_colliders) {
    if (!c->m_fixture) continue;
    int layer = std::clamp(c->gameObject().layer, 0, 15);
    b2Filter f = c->m_fixture->GetFilterData();
    f.maskBits = MaskFor(layer);
    c->m_fixture->SetFilterData(f);
  }
}
bool Physics2DWorld::GetIgnoreLayerCollision(int a, int b) const {
  return a >= 0 && a <= 15 && b >= 0 && b <= 15 && (m_ignore[a] & (1u << b)) != 0;
}
// The table holds the layers to ignore and Box2D wants those to accept, so the bits are inverted:
// 0x0020 becomes 0xFFDF. The layer is an array index, and callers clamp it first.
uint16_t Physics2DWorld::MaskFor(int layer) const { return static_cast<uint16_t>(~m_ignore[layer] & 0xFFFFu); }

int Physics2DWorld::bodyCount() const { return m_world->GetBodyCount(); }

// Colliders on a body's object and below change body when the body comes or goes;
// everything else keeps its fixtures (and so its contacts).
static void MarkSubtreeDirty(Rigidbody2D& rb) {
  for (Collider2D* c : rb.gameObject().GetComponentsInChildren<Collider2D>(true)) c->MarkDirty();
}

// Only lists the component, once even if called again. Sync creates the body later, from the
// values the component has by then.
void Physics2DWorld::Register(Rigidbody2D* rb) {
  if (std::find(m_bodies.begin(), m_bodies.end(), rb) == m_bodies.end()) m_bodies.push_back(rb);
  MarkSubtreeDirty(*rb);
}

// The fixtures go with the body, so the colliders below are marked to be rebuilt, on an enabled
// body further up or on static bodies of their own.
void Physics2DWorld::Unregister(Rigidbody2D* rb) {
  std::erase(m_bodies, rb);
  DestroyBody(*rb);
  MarkSubtreeDirty(*rb);
}

void Physics2DWorld::Register(Collider2D* c) {
  if (std::find(m_colliders.begin(), m_colliders.end(), c) == m_colliders.end()) m_colliders.push_back(c);
  c->m_dirty = true;
}

void Physics2DWorld::Unregister(Collider2D* c) {
  std::erase(m_colliders, c);
  // The fixture goes before the collider's own body, because destroying the body would free the
  // fixture and leave m_fixture dangling.
  DestroyFixture(*c);
  if (c->m_ownBody) {
    m_world->DestroyBody(c->m_ownBody);
    c->m_ownBody = nullptr;
  }
}

// Starts the body from the transform's pose and the stored velocities. Components work in degrees
// and Box2D in radians, hence the conversions.
void Physics2DWorld::BuildBody(Rigidbody2D& rb) {
  Transform& t = rb.transform();
  b2BodyDef def;
  def.type = ToB2(rb.m_bodyType);
  Vector3 p = t.position();
  def.position.Set(p.x, p.y);
  def.angle = t.eulerAngles().z * kDeg2Rad;
  def.gravityScale = rb.m_gravityScale;
  def.linearDamping = rb.drag;
  def.angularDamping = rb.angularDrag;
  def.fixedRotation = rb.freezeRotation;
  def.enabled = rb.m_simulated;
  def.linearVelocity.Set(rb.m_velocity.x, rb.m_velocity.y);
  def.angularVelocity = rb.m_angularVelocity * kDeg2Rad;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  rb.m_body = m_world->CreateBody(&def);
  // The velocity is already in the definition, and the recorded pose keeps PushTransforms from
  // taking the new body for one moved by code. The mass has to wait until there are fixtures.
  rb.m_velocityDirty = false;
  rb.m_massDirty = true;
  rb.m_writtenPosition = p;
  rb.m_writtenAngle = t.eulerAngles().z;
}

void Physics2DWorld::DestroyBody(Rigidbody2D& rb) {
  if (!rb.m_body) return;
  // Box2D frees the fixtures along with the body, so the colliders' pointers are cleared while
  // GetBody can still be called on them. The linear velocity is saved below so that a rebuilt body
  // carries on with it.
  for (Collider2D* c : m_colliders)
    if (c->m_fixture && c->m_fixture->GetBody() == rb.m_body) c->m_fixture = nullptr;
  b2Vec2 v = rb.m_body->GetLinearVelocity();
  rb.m_velocity = {v.x, v.y};
  m_world->DestroyBody(rb.m_body);
  rb.m_body = nullptr;
}

void Physics2DWorld::DestroyFixture(Collider2D& c) {
  if (!c.m_fixture) return;
  // The body is fetched first because the fixture is gone after the call. Its user data is null
  // for a collider's own static body, which has no mass to update.
  b2Body* body = c.m_fixture->GetBody();
  body->DestroyFixture(c.m_fixture);
  c.m_fixture = nullptr;
  if (auto* rb = reinterpret_cast<Rigidbody2D*>(body->GetUserData().pointer)) rb->m_massDirty = true;
}

void Physics2DWorld::BuildFixture(Collider2D& c) {
  DestroyFixture(c);
  Rigidbody2D* rb = c.attachedRigidbody();
  if (rb && !rb->m_body) BuildBody(*rb);
  Transform& t = c.transform();
  b2Body* body;
  // Under a Rigidbody2D the collider gives up its own static body. Without one it makes a static
  // body once, reuses it for later rebuilds and places it at the transform.
  if (rb) {
    if (c.m_ownBody) {
      m_world->DestroyBody(c.m_ownBody);
      c.m_ownBody = nullptr;
    }
    body = rb->m_body;
  } else {
    if (!c.m_ownBody) {
      b2BodyDef def;
      def.type = b2_staticBody;
      def.userData.pointer = 0;
      c.m_ownBody = m_world->CreateBody(&def);
    }
    Vector3 p = t.position();
    c.m_ownBody->SetTransform(b2Vec2(p.x, p.y), t.eulerAngles().z * kDeg2Rad);
    body = c.m_ownBody;
  }
  // The body's pose is taken out with unit scale, so local still contains the object's scale. With
  // an unrotated body at (3, 0) and the collider's object at (5, 1) with scale 2, an offset of (1,
  // 0) lands at (4, 1) on the body.
  b2Vec2 bp = body->GetPosition();
  Matrix2D bodyWorld = Matrix2D::TRS({bp.x, bp.y}, body->GetAngle() * kRad2Deg, {1, 1});
  Matrix2D local = bodyWorld.Inverse() * t.LocalToWorld();
  Vector3 ls = t.lossyScale();
  Vector2 scale{ls.x, ls.y};
  b2FixtureDef def;
  def.density = c.m_density;
  def.friction = c.m_friction;
  def.restitution = c.m_bounciness;
  def.isSensor = c.m_isTrigger;
  // The layer becomes a single category bit, 3 giving 0x0008, so it is clamped to what 16 bits can
  // hold.
  int layer = std::clamp(c.gameObject().layer, 0, 15);
  def.filter.categoryBits = static_cast<uint16_t>(1u << layer);
  def.filter.maskBits = MaskFor(layer);
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  c.m_fixture = c.CreateFixture(*body, def, scale, local);
  // Sync compares these two with the current body and scale to notice reparenting and scaling,
  // which do not set m_dirty.
  c.m_builtFor = rb;
  c.m_builtScale = scale;
  c.m_dirty = false;
  if (rb) rb->m_massDirty = true;
}

// Box2D derives mass and inertia from the densities; the result is then scaled to the component's
// mass. If the fixtures give mass 4 and inertia 2 and m_mass is 1, k is 0.25 and the inertia 0.5.
// Densities thus shape the centre of mass and the inertia, not the total. Without any fixture
// mass, a small inertia in proportion to the mass is used. Only dynamic bodies have mass.
void Physics2DWorld::UpdateMass(Rigidbody2D& rb) {
  rb.m_massDirty = false;
  b2Body* body = rb.m_body;
  if (!body || body->GetType() != b2_dynamicBody) return;
  body->ResetMassData();
  b2MassData md;
  body->GetMassData(&md);
  float mass = std::max(1e-4f, rb.m_mass);
  if (md.mass > 0) {
    float k = mass / md.mass;
    md.I *= k;
  } else {
    md.I = mass * 0.1f;
  }
  md.mass = mass;
  body->SetMassData(&md);
}

// The order matters: fixtures need their bodies, masses are summed over finished fixtures, and
// forces and impulses act on the final mass. During a step the Box2D world is locked, so the call
// does nothing then.
void Physics2DWorld::Sync() {
  if (m_stepping) return;
  for (Rigidbody2D* rb : m_bodies)
    if (!rb->m_body) BuildBody(*rb);
  for (Collider2D* c : m_colliders) {
    Rigidbody2D* rb = c->attachedRigidbody();
    bool rebuild = c->m_dirty || !c->m_fixture || c->m_builtFor != rb;
    if (!rebuild) {
      // Box2D shapes carry no scale, so a changed world scale needs a new shape.
      Vector3 s = c->transform().lossyScale();
      rebuild = std::fabs(s.x - c->m_builtScale.x) > 1e-4f || std::fabs(s.y - c->m_builtScale.y) > 1e-4f;
    }
    if (rebuild) BuildFixture(*c);
  }
  for (Rigidbody2D* rb : m_bodies)
    if (rb->m_massDirty) UpdateMass(*rb);
  PushTransforms();
}

void Physics2DWorld::PushTransforms() {
  for (Rigidbody2D* rb : m_bodies) {
    b2Body* body = rb->m_body;
    if (!body) continue;
    Transform& t = rb->transform();
    Vector3 p = t.position();
    float angle = t.eulerAngles().z;
    // The written pose is what PullTransforms last stored, so a difference means that code moved
    // the transform. SetTransform does not wake a sleeping body, hence SetAwake.
    if (Moved(p, rb->m_writtenPosition) || std::fabs(angle - rb->m_writtenAngle) > 1e-4f) {
      body->SetTransform(b2Vec2(p.x, p.y), angle * kDeg2Rad);
      body->SetAwake(true);
      rb->m_writtenPosition = p;
      rb->m_writtenAngle = angle;
    }
    // The velocity is set before the impulse, which adds to it; the other way round it would wipe
    // the impulse out.
    if (rb->m_velocityDirty) {
      body->SetLinearVelocity(b2Vec2(rb->m_velocity.x, rb->m_velocity.y));
      body->SetAngularVelocity(rb->m_angularVelocity * kDeg2Rad);
      rb->m_velocityDirty = false;
    }
    // A force acts over the coming step, while an impulse changes the velocity at once. For mass 2
    // and a step of 0.02 s, a force of 10 adds 0.1 to the speed and an impulse of 10 adds 5.
    if (rb->m_pendingForce.sqrMagnitude() > 0) {
      body->ApplyForceToCenter(b2Vec2(rb->m_pendingForce.x, rb->m_pendingForce.y), true);
      rb->m_pendingForce = {};
    }
    if (rb->m_pendingImpulse.sqrMagnitude() > 0) {
      body->ApplyLinearImpulseToCenter(b2Vec2(rb->m_pendingImpulse.x, rb->m_pendingImpulse.y), true);
      rb->m_pendingImpulse = {};
    }
    if (rb->m_pendingTorque != 0) {
      body->ApplyTorque(rb->m_pendingTorque, true);
      rb->m_pendingTorque = 0;
    }
  }
  for (Collider2D* c : m_colliders) {
    if (!c->m_ownBody) continue;
    Vector3 p = c->transform().position();
    b2Vec2 bp = c->m_ownBody->GetPosition();
    if (Moved(p, {bp.x, bp.y, 0}))
      c->m_ownBody->SetTransform(b2Vec2(p.x, p.y), c->transform().eulerAngles().z * kDeg2Rad);
  }
}

void Physics2DWorld::PullTransforms() {
  for (Rigidbody2D* rb : m_bodies) {
    b2Body* body = rb->m_body;
    if (!body || body->GetType() == b2_staticBody || !body->IsEnabled() || !body->IsAwake()) continue;
    Transform& t = rb->transform();
    b2Vec2 bp = body->GetPosition();
    // Only x and y come from the body; z stays as the game set it, and OverlapPointAll sorts by
    // it.
    Vector3 p = t.position();
    p.x = bp.x;
    p.y = bp.y;
    t.SetPosition(p);
    float angle = body->GetAngle() * kRad2Deg;
    if (!rb->freezeRotation) {
      Vector3 e = t.eulerAngles();
      e.z = angle;
      t.SetEulerAngles(e);
    }
    // The pose is read back from the transform rather than taken from the body, because the round
    // trip may round it or wrap the angle, and PushTransforms would mistake that for a move by
    // code.
    rb->m_writtenPosition = t.position();
    rb->m_writtenAngle = t.eulerAngles().z;
  }
}

void Physics2DWorld::Step(float dt) {
  Sync();
  m_stepping = true;
  m_world->Step(dt, velocityIterations, positionIterations);
  m_stepping = false;
  // Poses are written back before delivery, so handlers see the objects where the step left them.
  // With m_stepping off again, a query made by a handler can sync.
  PullTransforms();
  Deliver();
}

void Physics2DWorld::Queue(ContactNotice notice) { m_queue.push_back(std::move(notice)); }

// First brings m_touching up to date, then gathers the stays, and calls handlers last. The queue
// is swapped out at the start, so contacts that end because a handler destroys something wait for
// the next step instead of changing the list being walked.
void Physics2DWorld::Deliver() {
  std::vector<ContactNotice> notices;
  notices.swap(m_queue);
  std::vector<std::pair<const Collider2D*, const Collider2D*>> began;
  // Orders the two addresses so that a pair has the same key whichever collider Box2D names first.
  auto keyOf = [](const Handle<Collider2D>& a, const Handle<Collider2D>& b) {
    const Collider2D* x = a.raw();
    const Collider2D* y = b.raw();
    return x < y ? std::make_pair(x, y) : std::make_pair(y, x);
  };
  auto send = [](ContactNotice& n, bool begin, bool stay) {
    Collider2D* a = n.a.get();
    Collider2D* b = n.b.get();
    if (!a || !b) return;
    if (n.trigger) {
      for (auto [self, other] : {std::pair{a, b}, std::pair{b, a}}) {
        for (ITrigger2DHandler* h : HandlersOf<ITrigger2DHandler>(*self)) {
          if (!n.a || !n.b) return;  // a receiver destroyed one of them
          Guarded("OnTrigger2D", [&] {
            if (stay) h->OnTriggerStay2D(*other);
            else if (begin) h->OnTriggerEnter2D(*other);
            else h->OnTriggerExit2D(*other);
          });
        }
      }
      return;
    }
    // Both sides get the contact from their own point of view. The notice holds b's velocity
    // relative to a and normals from a to b, so b's side gets both negated: a normal of (0, 1) for
    // a is (0, -1) for b, pointing from the receiver to the other.
    for (int side = 0; side < 2; ++side) {
      Collider2D* self = side == 0 ? a : b;
      Collider2D* other = side == 0 ? b : a;
      Collision2D info;
      info.collider = Handle<Collider2D>(other);
      info.otherCollider = Handle<Collider2D>(self);
      info.rigidbody = Handle<Rigidbody2D>(other->attachedRigidbody());
      info.gameObject = Handle<GameObject>(&other->gameObject());
      info.relativeVelocity = side == 0 ? n.relativeVelocity : -n.relativeVelocity;
      for (auto p : n.points) info.contacts.push_back({p.point, side == 0 ? p.normal : -p.normal});
      for (ICollision2DHandler* h : HandlersOf<ICollision2DHandler>(*self)) {
        if (!n.a || !n.b) return;
        Guarded("OnCollision2D", [&] {
          if (stay) h->OnCollisionStay2D(info);
          else if (begin) h->OnCollisionEnter2D(info);
          else h->OnCollisionExit2D(info);
        });
      }
    }
  };
  // Notices are replayed in order. A pair that ends and begins again, as when a fixture is
  // rebuilt, remains listed; one that begins and ends within the step is dropped and gets no stay.
  for (auto& n : notices) {
    auto key = keyOf(n.a, n.b);
    if (n.begin) {
      m_touching[key] = Pair{n.a, n.b, n.trigger};
      began.push_back(key);
    } else {
      m_touching.erase(key);
    }
  }
  // Pairs that touched before this step and still touch.
  std::vector<ContactNotice> stays;
  for (auto& [key, pair] : m_touching) {
    if (!pair.a || !pair.b) continue;
    // A pair that began in this step gets its enter now and its first stay in the next step.
    if (std::find(began.begin(), began.end(), key) != began.end()) continue;
    ContactNotice s;
    s.a = pair.a;
    s.b = pair.b;
    s.trigger = pair.trigger;
    stays.push_back(std::move(s));
  }
  // Keys are plain addresses, so entries of destroyed colliders are removed before a new collider
  // at the same address could match them.
  std::erase_if(m_touching, [](const auto& kv) { return !kv.second.a || !kv.second.b; });
  for (auto& n : notices) send(n, n.begin, false);
  for (auto& s : stays) send(s, false, true);
}

std::vector<Collider2D*> Physics2DWorld::OverlapPointAll(Vector2 p) {
  Sync();
  struct Query : b2QueryCallback {
    b2Vec2 point;
    std::vector<Collider2D*> hits;
    bool ReportFixture(b2Fixture* f) override {
      if (f->TestPoint(point))
        if (Collider2D* c = ColliderOf(f)) hits.push_back(c);
      return true;
    }
  } q;
  q.point.Set(p.x, p.y);
  // The small box only finds candidates by their bounding boxes, which reach beyond the shapes;
  // TestPoint then decides. Triggers are found as well as solid colliders.
  b2AABB box;
  box.lowerBound.Set(p.x - 1e-3f, p.y - 1e-3f);
  box.upperBound.Set(p.x + 1e-3f, p.y + 1e-3f);
  m_world->QueryAABB(&q, box);
  // A stable sort keeps colliders of equal z in the order in which Box2D reported them.
  std::stable_sort(q.hits.begin(), q.hits.end(), [](Collider2D* a, Collider2D* b) {
    return a->transform().position().z < b->transform().position().z;
  });
  return q.hits;
}

Collider2D* Physics2DWorld::OverlapPoint(Vector2 p) {
  auto hits = OverlapPointAll(p);
  return hits.empty() ? nullptr : hits.front();
}

void Physics2DWorld::UpdatePointer() {
  // A collider disabled while hovered is still held by m_hover and is owed its exit, so an empty
  // list alone is no reason to stop.
  if (m_colliders.empty() && !m_hover && !m_pressed) return;
  Vector2 screen = Input::mousePosition();
  // An idle pointer that has not moved changes nothing worth a query (touch screens).
  bool idle = !Input::GetMouseButtonDown(0) && !Input::GetMouseButton(0) && !Input::GetMouseButtonUp(0);
  // m_pointerQueried lets the first call through, when m_lastPointer does not yet hold a real
  // position.
  if (idle && m_pointerQueried && screen == m_lastPointer) return;
  m_pointerQueried = true;
  m_lastPointer = screen;
  Vector3 w = Camera::MainScreenToWorld({screen.x, screen.y, 0});
  Collider2D* hit = m_colliders.empty() ? nullptr : OverlapPoint({w.x, w.y});
  auto each = [](const Handle<Collider2D>& c, auto fn) {
    if (!c) return;
    std::vector<IMouseHandler*> hs;
    c->gameObject().GetComponents(hs);
    for (IMouseHandler* h : hs) Guarded("OnMouse", [&] { fn(*h); });
  };
  // m_hover changes before any handler runs, and the old collider hears its exit before the new
  // one its enter. The copy keeps the old one reachable.
  if (m_hover.get() != hit) {
    Handle<Collider2D> old = m_hover;
    m_hover = Handle<Collider2D>(hit);
    each(old, [](IMouseHandler& h) { h.OnMouseExit(); });
    each(m_hover, [](IMouseHandler& h) { h.OnMouseEnter(); });
  }
  // The frame of the press sends no drag. Later drags go to the pressed collider even when the
  // pointer has left it.
  if (Input::GetMouseButtonDown(0) && m_hover) {
    m_pressed = m_hover;
    each(m_pressed, [](IMouseHandler& h) { h.OnMouseDown(); });
  } else if (Input::GetMouseButton(0) && m_pressed) {
    each(m_pressed, [](IMouseHandler& h) { h.OnMouseDrag(); });
  }
  // The release goes to the pressed collider wherever the pointer is; the click needs the pointer
  // still over it. That is decided before OnMouseUp runs, and if that handler destroys the
  // collider, the empty handle stops the click.
  if (Input::GetMouseButtonUp(0) && m_pressed) {
    Handle<Collider2D> pressed = m_pressed;
    m_pressed.reset();
    bool asButton = pressed == m_hover;
    each(pressed, [](IMouseHandler& h) { h.OnMouseUp(); });
    if (asButton) each(pressed, [](IMouseHandler& h) { h.OnMouseUpAsButton(); });
  }
}

}  // namespace eng
