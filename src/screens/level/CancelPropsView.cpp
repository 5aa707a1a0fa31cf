/*
 * Relays the cancel tap to OnCancel and lights the one text whose slot matches the loaded bubble's
 * type.
 */
#include "screens/level/CancelPropsView.h"

#include <string>

#include "engine/ui/Button.h"
#include "framework/ui/ViewFactory.h"

namespace Game {

GAME_REGISTER_VIEW(CancelPropsView);
ENG_REGISTER_VIEW_BINDINGS(CancelPropsView, "Prefab/View/CancelPropsView", CancelPropsView::kBindings);

void CancelPropsView::OnInit() {
  Bind<eng::Button>("Content/BtnCancel")->onClick.AddListener([this] {
    // OnCancel is read at tap time, so it may be set or replaced after OnInit.
    if (OnCancel) OnCancel();
  });
  for (size_t i = 0; i < m_ListTextSign.size(); ++i)
    m_ListTextSign[i] = Bind<eng::Text>("Content/Text" + std::to_string(i));
}

void CancelPropsView::Show(int bubbleType) {
  Show();
  // Type 24 sits in slot 2, so only Text2 stays active.
  for (size_t i = 0; i < m_ListTextSign.size(); ++i)
    m_ListTextSign[i]->gameObject().SetActive(bubbleType == m_BubbleTypes[i]);
}

}  // namespace Game
