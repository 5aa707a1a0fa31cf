#pragma once
// Base of the controls: interactable or not, and a colour tint of its target graphic for
// the normal, highlighted (pointer over), pressed and disabled states.
#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace eng {

template <class T>
class FieldList;
class Graphic;

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };

  Selectable() = default;
  Selectable(const Selectable&) = default;

  bool interactable() const { return m_Interactable; }
  void SetInteractable(bool on) {
    m_Interactable = on;
    ApplyState();
  }
  // Interactable, and no canvas group above forbids interaction.
  bool IsInteractable() const;
  Graphic* targetGraphic() const { return m_TargetGraphic.get(); }
  void SetTargetGraphic(Graphic* g) { m_TargetGraphic = Handle<Graphic>(g); }
  State currentState() const;

  Color normalColor = Color::white();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;

  static void DescribeFields(FieldList<Selectable>& f);

 protected:
  void Awake() override;
  void OnEnable() override { ApplyState(); }
  void OnDisable() override;
  void OnCloned(const CloneMap& map) override;
  bool WantsFrameCallbacks() const override { return false; }
  void ApplyState();

  bool m_Interactable = true;
  Handle<Graphic> m_TargetGraphic;
  bool m_pointerInside = false;
  bool m_pointerDown = false;
};

}  // namespace eng
