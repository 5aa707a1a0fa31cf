/*
 * Fills the class dialog's list from a fixed class order and turns the class value in the bundle
 * into the position the adapter marks.
 */
#include "screens/pet/PetClassView.h"

#include <algorithm>

#include "data/player/PetViewClass.h"
#include "engine/ui/Button.h"
#include "framework/ui/UITween.h"
#include "framework/ui/ViewFactory.h"

namespace Game {

GAME_REGISTER_VIEW(PetClassView);
ENG_REGISTER_VIEW_BINDINGS(PetClassView, "Prefab/View/PetClassView", PetClassView::kBindings);

PetClassView::PetClassView() {
  using C = Enum::PetViewClass;
  // This order is the row order, and selection positions refer to it.
  for (C c : {C::All, C::Born, C::Advance, C::Upgrade, C::Rest, C::Coin, C::Diamond, C::Food, C::Energy, C::Time})
    m_Classes.push_back(static_cast<int>(c));
}

void PetClassView::OnInit() {
  Bind<eng::Button>("ContentBg/BtnClose")->onClick.AddListener([this] { Hide(); });
  m_ListAdapter = std::make_unique<PetClassAdapter>();
  m_List = std::make_unique<Framework::UIListView<PetClassItem>>();
  m_List->Init(BindNode("Content/ScrollView"));
  m_List->SetListAdapter(m_ListAdapter.get());
}

void PetClassView::OnShow() {
  Framework::UITween::ScaleIn(this);
  m_ListAdapter->SetData(m_Classes);
  int current = bundle ? bundle->intValue : 0;
  auto it = std::find(m_Classes.begin(), m_Classes.end(), current);
  // A class not in the list falls back to position 0, which is All.
  m_ListAdapter->SetSelectIndex(it == m_Classes.end() ? 0 : static_cast<int>(it - m_Classes.begin()));
  m_List->Repaint();
}

}  // namespace Game
