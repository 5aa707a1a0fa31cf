/*
 * Looks up the marker and the button; a missing one reads as null.
 */
#include "screens/hall/TipsBtn.h"

#include "engine/core/GameObject.h"

namespace Game {

void TipsBtn::OnInit() {
  eng::Transform* root = transform();
  m_Tips = eng::Handle<eng::Transform>(root ? root->Find("Tips") : nullptr);
  m_Btn = eng::Handle<eng::Button>(root ? root->gameObject().GetComponent<eng::Button>() : nullptr);
}

}  // namespace Game
