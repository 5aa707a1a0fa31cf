/*
 * Binds the parts of one resource cell and writes its value and time into them. Each value setter
 * also stores the number in m_Value, even when the text is missing, so that TweenValue knows where
 * to start.
 */
#include "screens/hall/ResItem.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "framework/core/NumberUtil.h"
#include "screens/hall/TextTween.h"
#include "screens/panels/ItemIcon.h"

namespace Game {

namespace {
// Gives null when the root, the node or the component is missing, so a cell may lack a part such
// as TextTime.
template <class T>
T* ChildComponent(eng::Transform* root, const char* path) {
  eng::Transform* node = root ? root->Find(path) : nullptr;
  return node ? node->gameObject().GetComponent<T>() : nullptr;
}
}  // namespace

void ResItem::OnInit() {
  eng::Transform* root = transform();
  m_Btn = eng::Handle<eng::Button>(root ? root->gameObject().GetComponent<eng::Button>() : nullptr);
  m_TextValue = eng::Handle<eng::Text>(ChildComponent<eng::Text>(root, "TextValue"));
  m_TextTime = eng::Handle<eng::Text>(ChildComponent<eng::Text>(root, "TextTime"));
  m_ImageIcon = eng::Handle<eng::Image>(ChildComponent<eng::Image>(root, "Icon"));
  m_Icon.Bind(m_ImageIcon.get());
}

void ResItem::SetSprite(int id) { ItemIcon::Load(m_Icon, id); }

void ResItem::SetValue(int value) {
  m_Value = value;
  if (eng::Text* t = m_TextValue.get()) t->SetText(Framework::NumberUtil::ToString(value));
}

void ResItem::SetValue(int value, int maxValue) {
  m_Value = value;
  if (eng::Text* t = m_TextValue.get()) t->SetText(eng::Format("{0}/{1}", value, maxValue));
}

void ResItem::TweenValue(int value) {
  eng::Text* t = m_TextValue.get();
  if (!t || !t->gameObject().activeInHierarchy()) {
    SetValue(value);
    return;
  }
  TextTween::Tween(t, m_Value, value);
  // Holds the target while the roll still runs: a roll from 10 to 50 followed by one to 80 starts
  // the second at 50, not at the number on screen.
  m_Value = value;
}

void ResItem::SetTime(const std::optional<std::string>& value) {
  eng::Text* t = m_TextTime.get();
  if (!t) return;
  bool show = value && !value->empty();
  t->gameObject().SetActive(show);
  if (show) t->SetText(*value);
}

void ResItem::Show(bool on) {
  if (eng::GameObject* g = gameObject()) g->SetActive(on);
}

bool ResItem::shown() const {
  eng::GameObject* g = gameObject();
  // Reads the cell's own flag, so a cell switched on under a hidden parent still counts as shown.
  return g && g->activeSelf();
}

}  // namespace Game
