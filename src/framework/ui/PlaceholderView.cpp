/*
 * Connects the close button to hiding the view; if the node or its Button is missing, no listener
 * is added.
 */
#include "framework/ui/PlaceholderView.h"

#include "engine/ui/Button.h"

namespace Game::Framework {

void PlaceholderView::OnInit() {
  if (eng::RectTransform* close = BindNode("Panel/BtnClose"))
    if (auto* button = close->gameObject().GetComponent<eng::Button>())
      button->onClick.AddListener(ENG_METHOD(this, OnClickClose));
}

}  // namespace Game::Framework
