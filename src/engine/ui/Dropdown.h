#pragma once
// A choice among options: the caption shows the chosen option; a click opens a list, made
// from the template node's item (the first node with a Toggle under it) once per option,
// and choosing an item sets value, closes the list and raises onValueChanged.
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class RectTransform;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
  ENG_COMPONENT(Dropdown)

 public:
  struct OptionData {
    std::string text;
  };

  Dropdown() = default;
  Dropdown(const Dropdown&) = default;

  int value() const { return m_Value; }
  void SetValue(int v) { Set(v, true); }
  void SetValueWithoutNotify(int v) { Set(v, false); }
  std::vector<OptionData>& options() { return m_Options; }
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  void RefreshShownValue();
  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(m_list); }
  GameObject* list() const { return m_list.get(); }

  UIEvent<int> onValueChanged;

  void OnPointerClick(PointerEventData& e) override;

  static void DescribeFields(FieldList<Dropdown>& f);

 protected:
  void Start() override;
  // Closes the open list when a press lands outside it and outside the dropdown.
  void Update() override;
  bool WantsFrameCallbacks() const override { return true; }
  void OnDisable() override;
  void OnCloned(const CloneMap& map) override;

 private:
  void Set(int v, bool notify);

  Handle<RectTransform> m_Template;
  Handle<Text> m_CaptionText;
  Handle<Text> m_ItemText;  // the label inside the template's item
  std::vector<OptionData> m_Options;
  int m_Value = 0;
  Handle<GameObject> m_list;
};

}  // namespace eng
