#pragma once
// A control that raises onClick when clicked while interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  ENG_COMPONENT(Button)

 public:
  Button() = default;
  Button(const Button&) = default;

  UIEvent<> onClick;

  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit(PointerEventData& e) override;

  static void DescribeFields(FieldList<Button>& f);

 protected:
  void OnCloned(const CloneMap& map) override;
};

}  // namespace eng
