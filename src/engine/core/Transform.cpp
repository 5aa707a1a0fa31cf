/*
 * Computes world-space values by walking up the parent chain on each call; nothing is cached here,
 * so a moved ancestor shows in the next query. Only x and y go through the 2D matrices, while z,
 * angles and scale are combined separately by adding or multiplying along the chain. Setters run
 * the same path backwards: they remove the ancestors' share and store a local value. Sibling order
 * is the order of the parent's child list, or of the scene's root list for an object without a
 * parent.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace eng {

// Asks the virtual localPosition() instead of reading the field, so a subclass that computes its
// position also moves the matrix.
Matrix2D Transform::LocalMatrix() const {
  Vector3 p = localPosition();
  return Matrix2D::TRS({p.x, p.y}, m_localEuler.z, {m_localScale.x, m_localScale.y});
}

Matrix2D Transform::LocalToWorld() const {
  Matrix2D m = LocalMatrix();
  // Each ancestor multiplies from the left, so a point passes through the nearest space first: for
  // a child under A under B the result is B * A * child.
  for (Transform* p = parent(); p; p = p->parent()) m = p->LocalMatrix() * m;
  return m;
}

Vector3 Transform::position() const {
  Vector2 w = LocalToWorld().MultiplyPoint({0, 0});
  // Depth has no place in the 2D matrix, so it is a plain sum that ignores scale: z 1 under a
  // parent at z 5 gives 6, even if that parent is scaled by 2.
  float z = localPosition().z;
  for (Transform* p = parent(); p; p = p->parent()) z += p->localPosition().z;
  return {w.x, w.y, z};
}

void Transform::SetPosition(Vector3 world) {
  Transform* p = parent();
  Vector3 local = world;
  if (p) {
    // The parent's inverse matrix brings x and y into its space; z only needs the parent's summed
    // depth removed, mirroring position().
    Vector2 l = p->LocalToWorld().Inverse().MultiplyPoint({world.x, world.y});
    local = {l.x, l.y, world.z - p->position().z};
  }
  SetLocalPosition(local);
}

// Only z accumulates, and the sum is not wrapped: 350 under a parent at 20 reads 370. The x and y
// angles are the transform's own.
Vector3 Transform::eulerAngles() const {
  float z = m_localEuler.z;
  for (Transform* p = parent(); p; p = p->parent()) z += p->m_localEuler.z;
  return {m_localEuler.x, m_localEuler.y, z};
}

void Transform::SetEulerAngles(Vector3 world) {
  float pz = 0;
  for (Transform* p = parent(); p; p = p->parent()) pz += p->m_localEuler.z;
  m_localEuler = {world.x, world.y, world.z - pz};
}

// A per-axis product that takes no account of rotation: an unscaled child turned by 90 degrees
// under a (2, 1, 1) parent still reports (2, 1, 1).
Vector3 Transform::lossyScale() const {
  Vector3 s = m_localScale;
  for (Transform* p = parent(); p; p = p->parent()) s = Vector3::Scale(s, p->m_localScale);
  return s;
}

// The local z is added to the world depth unscaled, which InverseTransformPoint undoes by
// subtraction.
Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector2 w = LocalToWorld().MultiplyPoint({local.x, local.y});
  return {w.x, w.y, position().z + local.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector2 l = LocalToWorld().Inverse().MultiplyPoint({world.x, world.y});
  return {l.x, l.y, world.z - position().z};
}

Vector3 Transform::TransformVector(Vector3 local) const {
  Vector2 w = LocalToWorld().MultiplyVector({local.x, local.y});
  return {w.x, w.y, local.z};
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
  Vector2 l = LocalToWorld().Inverse().MultiplyVector({world.x, world.y});
  return {l.x, l.y, world.z};
}

Transform* Transform::parent() const {
  GameObject* p = gameObject().parentObject();
  return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent()) return;
  // IsChildOf counts the transform itself, so this also refuses to make it its own parent.
  if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
  Vector3 wp, we, ws;
  // The world values must be read before Reparent, because these queries follow the current parent
  // chain.
  if (worldPositionStays) {
    wp = position();
    we = eulerAngles();
    ws = lossyScale();
  }
  gameObject().Reparent(newParent ? &newParent->gameObject() : nullptr);
  if (worldPositionStays) {
    Vector3 ps = newParent ? newParent->lossyScale() : Vector3{1, 1, 1};
    // A world scale of 6 under a parent scale of 2 becomes a local 3; under a parent scale of 0 no
    // local value could restore it, so 6 is stored undivided.
    auto safe = [](float a, float b) { return b != 0 ? a / b : a; };
    m_localScale = {safe(ws.x, ps.x), safe(ws.y, ps.y), safe(ws.z, ps.z)};
    SetEulerAngles(we);
    SetPosition(wp);
  }
  OnParentChanged();
}

int Transform::childCount() const { return static_cast<int>(gameObject().children().size()); }

Transform* Transform::GetChild(int index) const {
  auto& ch = gameObject().children();
  if (index < 0 || index >= static_cast<int>(ch.size())) return nullptr;
  return &ch[static_cast<size_t>(index)]->transform();
}

// Walks one path part at a time and takes the first live child of that name, without backtracking:
// if two children are called "a" and only the second holds "b", "a/b" returns null. An empty path
// returns this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    Transform* next = nullptr;
    for (auto& ch : cur->gameObject().children()) {
      if (!ch->IsDestroyPending() && ch->name() == part) {
        next = &ch->transform();
        break;
      }
    }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    path = path.substr(slash + 1);
  }
  return const_cast<Transform*>(cur);
}

// Returns -1 when the object is not in the list it should belong to. Children waiting to be
// destroyed still count while they are listed.
int Transform::GetSiblingIndex() const {
  const GameObject& g = gameObject();
  const auto& list = g.parentObject() ? g.parentObject()->children() : g.scene()->roots();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == &g) return static_cast<int>(i);
  return -1;
}

void Transform::SetSiblingIndex(int index) {
  GameObject& g = gameObject();
  auto& list = g.parentObject() ? g.parentObject()->m_children : g.scene()->m_roots;
  int cur = GetSiblingIndex();
  if (cur < 0) return;
  int n = static_cast<int>(list.size());
  // The object was found in the list, so n is at least 1 and the clamp bounds are in order.
  index = std::clamp(index, 0, n - 1);
  if (index == cur) return;
  auto item = std::move(list[static_cast<size_t>(cur)]);
  // The index means the final position, after removal: moving A to 2 in A, B, C, D first leaves B,
  // C, D and then gives B, C, A, D.
  list.erase(list.begin() + cur);
  list.insert(list.begin() + index, std::move(item));
}

void Transform::SetAsLastSibling() {
  GameObject& g = gameObject();
  auto& list = g.parentObject() ? g.parentObject()->children() : g.scene()->roots();
  SetSiblingIndex(static_cast<int>(list.size()) - 1);
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == other) return true;
  return false;
}

std::string Transform::Path() const {
  std::string p = gameObject().name();
  for (Transform* t = parent(); t; t = t->parent()) p = t->gameObject().name() + "/" + p;
  return p;
}

}  // namespace eng
