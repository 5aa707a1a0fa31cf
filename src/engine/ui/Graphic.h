#pragma once
// Base of everything the UI draws: a colour, whether pointer ray casts hit it, and a mesh
// built by OnPopulateMesh in the node's local space. Custom graphics (shapes, gradients,
// lines) derive from it and override OnPopulateMesh and, when textured, mainTexture.
#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/VertexHelper.h"

namespace eng {

template <class T>
class FieldList;
class Renderer;
class RectTransform;
class Texture;

class Graphic : public Component {
  ENG_COMPONENT(Graphic)

 public:
  Graphic() = default;
  Graphic(const Graphic&) = default;

  Color color() const { return m_Color; }
  void SetColor(Color c) { m_Color = c; }
  bool raycastTarget() const { return m_RaycastTarget; }
  void SetRaycastTarget(bool on) { m_RaycastTarget = on; }
  // The tint of a control's state (pressed, disabled...), applied on top of the colour.
  Color tint() const { return m_tint; }
  void SetTint(Color c) { m_tint = c; }

  RectTransform* rectTransform() const;
  // The rectangle the mesh fills, in local space.
  Rect GetPixelAdjustedRect() const;
  // The texture the mesh samples; null draws untextured (vertex colours only).
  virtual Texture* mainTexture() const { return nullptr; }
  // Fills vh with this graphic's mesh. Called on every draw; must not change the hierarchy.
  virtual void OnPopulateMesh(VertexHelper& vh);
  // Whether a screen point hits this graphic (its rectangle by default).
  virtual bool Raycast(Vector2 screen) const;
  // Draws the mesh with the group alpha multiplied in.
  virtual void Draw(Renderer& renderer, float alpha);
  // Marks the mesh for rebuilding (meshes are rebuilt at every draw; kept for callers).
  void SetVerticesDirty() {}

  static void DescribeFields(FieldList<Graphic>& f);

 protected:
  bool WantsFrameCallbacks() const override { return false; }
  void DrawMesh(Renderer& renderer, const VertexHelper& vh, Texture* texture, Color multiply);

  Color m_Color = Color::white();
  bool m_RaycastTarget = true;
  Color m_tint = Color::white();
  VertexHelper m_mesh;
};

}  // namespace eng
