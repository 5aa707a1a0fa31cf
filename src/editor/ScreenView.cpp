/*
 * Makes the confirm button pass the drop-down's value to OnScreenChoose; the handler doesn't close
 * the panel.
 */
#include "editor/ScreenView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"

namespace Game {

void ScreenView::OnInit() {
  if (eng::Transform* t = transform()->Find("Content/Dropdown"))
    m_dropDown = t->gameObject().GetComponent<eng::Dropdown>();
  if (eng::Transform* t = transform()->Find("Content/Confirm"))
    if (auto* b = t->gameObject().GetComponent<eng::Button>())
      b->onClick.AddListener([this] {
        // Read at click time; 0 is passed when there is no drop-down.
        if (OnScreenChoose) OnScreenChoose(m_dropDown ? m_dropDown->value() : 0);
      });
}

}  // namespace Game
