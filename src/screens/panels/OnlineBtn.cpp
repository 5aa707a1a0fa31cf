/*
 * Looks up the time badge, its text and the animator at init; a missing badge child leaves its
 * handles empty, so callers must check for null.
 */
#include "screens/panels/OnlineBtn.h"

#include "engine/core/GameObject.h"

namespace Game {

void OnlineBtn::OnInit() {
  TipsBtn::OnInit();
  eng::Transform* root = transform();
  if (!root) return;
  m_TransTime = eng::Handle<eng::Transform>(root->Find("Time"));
  eng::Transform* text = root->Find("Time/Text");
  m_TextTime = eng::Handle<eng::Text>(text ? text->gameObject().GetComponent<eng::Text>() : nullptr);
  m_Animator = eng::Handle<eng::Animator>(root->gameObject().GetComponent<eng::Animator>());
}

}  // namespace Game
