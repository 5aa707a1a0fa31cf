/*
 * Finds the label and canvas group at init; a missing node or component leaves its handle empty,
 * and SetText then does nothing.
 */
#include "screens/panels/ToastItem.h"

#include "engine/core/GameObject.h"

namespace Game {

void ToastItem::OnInit() {
  eng::Transform* root = transform();
  if (!root) return;
  eng::Transform* text = root->Find("Text");
  _label = eng::Handle<eng::Text>(text ? text->gameObject().GetComponent<eng::Text>() : nullptr);
  m_CanvasGroup = eng::Handle<eng::CanvasGroup>(root->gameObject().GetComponent<eng::CanvasGroup>());
}

}  // namespace Game
