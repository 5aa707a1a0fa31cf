/*
 * Adds the label and animator lookups to the base button's set-up.
 */
#include "screens/hall/TextTipsBtn.h"

#include "engine/core/GameObject.h"

namespace Game {

void TextTipsBtn::OnInit() {
  // Without this call the marker and the button would stay unbound.
  TipsBtn::OnInit();
  eng::Transform* root = transform();
  eng::Transform* label = root ? root->Find("Text") : nullptr;
  m_Text = eng::Handle<eng::Text>(label ? label->gameObject().GetComponent<eng::Text>() : nullptr);
  m_Anim = eng::Handle<eng::Animator>(root ? root->gameObject().GetComponent<eng::Animator>() : nullptr);
}

}  // namespace Game
