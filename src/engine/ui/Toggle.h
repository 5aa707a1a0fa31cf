#pragma once
// An on/off control: a click flips isOn (unless its group forbids switching the last one
// off), the check graphic shows while on, and onValueChanged tells the new value.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  ENG_COMPONENT(Toggle)

 public:
  Toggle() = default;
  Toggle(const Toggle&) = default;

  bool isOn() const { return m_IsOn; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* group() const { return m_Group.get(); }
  void SetGroup(ToggleGroup* g);
  Graphic* graphic() const { return m_Graphic.get(); }
  void SetGraphic(Graphic* g) {
    m_Graphic = Handle<Graphic>(g);
    UpdateGraphic();
  }

  UIEvent<bool> onValueChanged;

  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit(PointerEventData& e) override;

  static void DescribeFields(FieldList<Toggle>& f);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const CloneMap& map) override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void UpdateGraphic();

  bool m_IsOn = false;
  Handle<ToggleGroup> m_Group;
  Handle<Graphic> m_Graphic;
};

}  // namespace eng
