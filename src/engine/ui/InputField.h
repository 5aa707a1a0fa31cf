#pragma once
// A one-line text entry: a click focuses it; while focused it takes the frame's typed text,
// Backspace deletes the last character and Return ends the edit. The text component shows
// the value (masked for passwords), the placeholder shows while it is empty.
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
  ENG_COMPONENT(InputField)

 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };

  InputField() = default;
  InputField(const InputField&) = default;

  const std::string& text() const { return m_Text; }
  void SetText(std::string t) { Set(std::move(t), true); }
  void SetTextWithoutNotify(std::string t) { Set(std::move(t), false); }
  int characterLimit = 0;  // 0: no limit; counted in characters, not bytes
  ContentType contentType = ContentType::Standard;
  bool isFocused() const { return m_focused; }
  void ActivateInputField();
  void DeactivateInputField();
  Text* textComponent() const { return m_TextComponent.get(); }
  void SetTextComponent(Text* t) {
    m_TextComponent = Handle<Text>(t);
    UpdateLabel();
  }
  Graphic* placeholder() const { return m_Placeholder.get(); }

  UIEvent<std::string> onValueChanged;
  UIEvent<std::string> onEndEdit;

  void OnPointerClick(PointerEventData& e) override;

  static void DescribeFields(FieldList<InputField>& f);

 protected:
  void Start() override { UpdateLabel(); }
  void Update() override;
  bool WantsFrameCallbacks() const override { return true; }
  void OnDisable() override;
  void OnCloned(const CloneMap& map) override;

 private:
  void Set(std::string t, bool notify);
  bool Accepts(uint32_t codePoint, const std::string& current) const;
  void UpdateLabel();

  std::string m_Text;
  Handle<Text> m_TextComponent;
  Handle<Graphic> m_Placeholder;
  bool m_focused = false;
  int64_t m_focusFrame = -1;
};

}  // namespace eng
