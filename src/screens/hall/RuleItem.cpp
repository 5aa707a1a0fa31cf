/*
 * Finds a heading's button, caption and two backgrounds, and switches its look as the section
 * opens or closes.
 */
#include "screens/hall/RuleItem.h"

#include "engine/core/GameObject.h"

namespace Game::UI::Rule {

void RuleItem::OnInit() {
  eng::Transform* root = transform();
  if (!root) return;
  m_Btn = eng::Handle<eng::Button>(root->gameObject().GetComponent<eng::Button>());
  if (eng::Transform* t = root->Find("TextClass"))
    m_TextClass = eng::Handle<eng::Text>(t->gameObject().GetComponent<eng::Text>());
  if (eng::Transform* t = root->Find("Bg0")) m_ObjBg0 = eng::Handle<eng::GameObject>(&t->gameObject());
  if (eng::Transform* t = root->Find("Bg1")) m_ObjBg1 = eng::Handle<eng::GameObject>(&t->gameObject());
}

// Bg0 shows while closed and Bg1 while open. A part that was not found is skipped, but m_selected
// is stored regardless.
void RuleItem::SetSelect(bool value) {
  m_selected = value;
  if (m_ObjBg0) m_ObjBg0->SetActive(!value);
  if (m_ObjBg1) m_ObjBg1->SetActive(value);
  if (m_TextClass) m_TextClass->SetColor(value ? kSelectedText : kText);
}

}  // namespace Game::UI::Rule
