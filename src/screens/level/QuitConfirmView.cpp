#include "screens/level/QuitConfirmView.h"

#include "engine/ui/Button.h"
#include "framework/ui/ViewFactory.h"

namespace Game {

GAME_REGISTER_VIEW(QuitConfirmView);

void QuitConfirmView::OnInit() {
  // The close button cancels, so the back key and the close tap resume the same way.
  if (eng::RectTransform* close = BindNode("Panel/BtnClose"))
    if (auto* button = close->gameObject().GetComponent<eng::Button>())
      button->onClick.AddListener([this] { Cancel(); });
}

void QuitConfirmView::Cancel() {
  Hide();
  if (OnQuitCancel) OnQuitCancel();
}

}  // namespace Game
