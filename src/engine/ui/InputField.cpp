/*
 * Edits a UTF-8 string from the frame's typed text and mirrors it in a label and a placeholder.
 * Activation selects the node in the event system, and Update keeps editing for as long as that
 * selection holds. Changes to the value pass through Set, which applies the limit, redraws the
 * label and raises the change event; DeactivateInputField closes the edit and raises the end
 * event.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace eng {

ENG_REGISTER_COMPONENT(InputField);

void InputField::DescribeFields(FieldList<InputField>& f) {
  f.Inherit<Selectable>();
  f.Add("text", &InputField::m_Text);
  f.Add("characterLimit", &InputField::characterLimit);
  f.Enum("contentType", &InputField::contentType,
         {{"Standard", ContentType::Standard},
          {"IntegerNumber", ContentType::IntegerNumber},
          {"DecimalNumber", ContentType::DecimalNumber},
          {"Alphanumeric", ContentType::Alphanumeric},
          {"Password", ContentType::Password}});
  f.Add("textComponent", &InputField::m_TextComponent);
  f.Add("placeholder", &InputField::m_Placeholder);
}

namespace {
// Continuation bytes have the form 10xxxxxx and are not counted, so a two-byte letter counts once.
size_t CharCount(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}
// Drops the trailing continuation bytes and then the lead byte, so no partial character remains.
void PopChar(std::string& s) {
  while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
  if (!s.empty()) s.pop_back();
}
}  // namespace

// The second argument is the text built so far, which is why a minus passes just at the start and
// a point just once. Non-ASCII input arrives as 0x80, which the number and alphanumeric types
// refuse.
bool InputField::Accepts(uint32_t cp, const std::string& current) const {
  if (cp < 0x20) return false;
  switch (contentType) {
    case ContentType::IntegerNumber: return (cp >= '0' && cp <= '9') || (cp == '-' && current.empty());
    case ContentType::DecimalNumber:
      return (cp >= '0' && cp <= '9') || (cp == '-' && current.empty()) ||
             (cp == '.' && current.find('.') == std::string::npos);
    case ContentType::Alphanumeric:
      return (cp >= '0' && cp <= '9') || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
    default: return true;
  }
}

void InputField::Set(std::string t, bool notify) {
  if (characterLimit > 0)
    while (CharCount(t) > static_cast<size_t>(characterLimit)) PopChar(t);
  // Compared after trimming: typing a fourth letter into a field limited to three gives the old
  // text back and raises no event.
  if (t == m_Text) return;
  m_Text = std::move(t);
  UpdateLabel();
  if (notify) onValueChanged.Invoke(m_Text);
}

void InputField::UpdateLabel() {
  if (Text* label = m_TextComponent.get()) {
    // The caret is part of the label's string, shown for 30 frames and hidden for 30; it never
    // enters m_Text.
    if (contentType == ContentType::Password) label->SetText(std::string(CharCount(m_Text), '*'));
    else label->SetText(m_Text + (m_focused && (Time::frameCount() / 30) % 2 == 0 ? "|" : ""));
  }
  if (Graphic* p = m_Placeholder.get()) p->SetEnabled(m_Text.empty() && !m_focused);
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  m_focused = true;
  m_focusFrame = Time::frameCount();
  EventSystem::current().SetSelectedGameObject(&gameObject());
  UpdateLabel();
}

void InputField::DeactivateInputField() {
  // Ends an edit once, however many paths lead here; the flag is cleared before the event, so a
  // listener calling back in returns at once.
  if (!m_focused) return;
  m_focused = false;
  UpdateLabel();
  onEndEdit.Invoke(m_Text);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::Update() {
  if (!m_focused) return;
  if (EventSystem::current().currentSelectedGameObject() != &gameObject()) {
    DeactivateInputField();
    return;
  }
  std::string t = m_Text;
  const char* typed = Input::inputString();
  for (size_t i = 0; typed[i];) {
    unsigned char c = static_cast<unsigned char>(typed[i]);
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
    uint32_t cp = c < 0x80 ? c : 0x80;  // any non-ASCII character counts as text
    // strnlen stops at the terminator, so a sequence cut short is not read past its end, and the
    // index advances by the bytes really taken.
    std::string ch(typed + i, strnlen(typed + i, len));
    if (Accepts(cp, t)) t += ch;
    i += ch.size();
  }
  if (Input::GetKeyDown(KeyCode::Backspace)) PopChar(t);
  // Set comes before the Return check so that the end event carries this frame's typing.
  Set(std::move(t), true);
  // Return in the frame that gave focus does not end the edit. The other branch redraws even
  // unchanged text, as the caret must blink.
  if (Input::GetKeyDown(KeyCode::Return) && Time::frameCount() != m_focusFrame) DeactivateInputField();
  else UpdateLabel();
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

// The clone starts unfocused and without listeners even if its source was being edited, and its
// two handles go through the clone map.
void InputField::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  map.Remap(m_TextComponent);
  map.Remap(m_Placeholder);
  onValueChanged.RemoveAllListeners();
  onEndEdit.RemoveAllListeners();
  m_focused = false;
}

}  // namespace eng
