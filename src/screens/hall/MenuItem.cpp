/*
 * Looks up the tab's parts once; without a root the handles stay empty and playing a state does
 * nothing.
 */
#include "screens/hall/MenuItem.h"

#include "engine/core/GameObject.h"

namespace Game {

void MenuItem::OnInit() {
  eng::Transform* root = transform();
  if (!root) return;
  m_Btn = eng::Handle<eng::Button>(root->gameObject().GetComponent<eng::Button>());
  m_Tips = eng::Handle<eng::Transform>(root->Find("Root/Tips"));
  m_Animator = eng::Handle<eng::Animator>(root->gameObject().GetComponent<eng::Animator>());
}

}  // namespace Game
