#pragma once
// Position, rotation and scale of an object relative to its parent, and the hierarchy
// queries. The hierarchy itself is owned by GameObject (children own their subtrees).
// Rotation is 2D: only the z angle takes part in the world matrix.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Transform : public Component {
  ENG_COMPONENT(Transform)

 public:
  Transform() = default;
  Transform(const Transform&) = default;

  // Position in the parent's space; RectTransform answers from its anchors.
  virtual Vector3 localPosition() const { return m_localPosition; }
  virtual void SetLocalPosition(Vector3 p) { m_localPosition = p; }
  Vector3 localScale() const { return m_localScale; }
  void SetLocalScale(Vector3 s) { m_localScale = s; }
  Vector3 localEulerAngles() const { return m_localEuler; }
  void SetLocalEulerAngles(Vector3 e) { m_localEuler = e; }
  float localRotationZ() const { return m_localEuler.z; }

  Vector3 position() const;
  void SetPosition(Vector3 world);
  Vector3 eulerAngles() const;
  void SetEulerAngles(Vector3 world);
  Vector3 lossyScale() const;

  // Local-to-parent and local-to-world matrices.
  Matrix2D LocalMatrix() const;
  Matrix2D LocalToWorld() const;
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformVector(Vector3 local) const;
  Vector3 InverseTransformVector(Vector3 world) const;

  Transform* parent() const;
  // worldPositionStays keeps the world position, rotation and scale.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  // Child by path "a/b/c" (names of children, inactive ones included); null when missing.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform* other) const;
  // Path of names from the scene root, "Canvas/ViewRoot/StartView".
  std::string Path() const;

 protected:
  bool WantsFrameCallbacks() const override { return false; }
  // Called after the parent changed (RectTransform recomputes its frame).
  virtual void OnParentChanged() {}
  friend class GameObject;

 private:
  Vector3 m_localPosition{};
  Vector3 m_localScale{1, 1, 1};
  Vector3 m_localEuler{};
};

}  // namespace eng
