/*
 * Shows the fight line-up held in PetData and lets the player empty slots. The view keeps no copy
 * of the list: taps write into it, and both taps and FightItemAddEvent lead to UpdateFight, which
 * repaints from it. Confirming plays the closing animation first, and CloseBar then hides the view
 * and announces the end of choosing.
 */
#include "screens/pet/PetChooseView.h"

#include "data/player/PetData.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "framework/event/EventManager.h"
#include "framework/event/FightItemRemoveEvent.h"
#include "framework/event/PetChooseEndEvent.h"
#include "framework/ui/ViewFactory.h"

namespace Game {

GAME_REGISTER_VIEW(PetChooseView);
ENG_REGISTER_VIEW_BINDINGS(PetChooseView, "Prefab/View/PetChooseView", PetChooseView::kBindings);

void PetChooseView::OnInit() {
  m_ObjFightRoot = BindNode("Content/FightRoot");
  m_ObjFightRoot->gameObject().SetActive(false);
  m_TextFightCount = Bind<eng::Text>("Content/FightRoot/TextCount");
  Bind<eng::Button>("Content/FightRoot/BtnConfirm")->onClick.AddListener(ENG_METHOD(this, OnFightConfirmClick));
  m_AnimFightRoot = Bind<eng::Animator>("Content");
  eng::Transform* list = BindNode("Content/FightRoot/List");
  for (int i = 0; i < list->childCount(); ++i) {
    auto item = std::make_unique<PetFightItem>();
    item->Init(list->GetChild(i));
    item->SetClass(i);
    // The lambda captures i by value, so each button keeps the slot position that indexes the
    // fight list.
    if (eng::Button* b = item->btn()) b->onClick.AddListener([this, i] { OnFightItemClick(i); });
    m_FightItems.push_back(std::move(item));
  }
}

void PetChooseView::OnShow() {
  UpdateFight();
  Framework::EventManager::instance()->Register<Event::FightItemAddEvent>(ENG_METHOD(this, OnFightItemChange));
  m_AnimFightRoot->Play("Show");
}

// Mirrors the registration in OnShow, so a hidden bar gets no add events.
void PetChooseView::OnHide() {
  Framework::EventManager::instance()->UnRegister<Event::FightItemAddEvent>(ENG_METHOD(this, OnFightItemChange));
}

void PetChooseView::UpdateFight() {
  PetData* data = PetData::instance();
  const std::vector<int>& fight = data->GetPetFightList();
  // The prefab may hold more items than the list has entries: with three entries, items 3 and 4
  // get null.
  for (size_t i = 0; i < m_FightItems.size(); ++i)
    m_FightItems[i]->SetData(i < fight.size() ? data->GetPetById(fight[i]) : nullptr);
  m_TextFightCount->SetText(eng::Format("{0}/{1}", data->GetFightCount(), PetData::kFightSlots));
}

void PetChooseView::OnFightItemClick(int index) {
  std::vector<int>& fight = PetData::instance()->GetPetFightList();
  if (index < 0 || index >= static_cast<int>(fight.size())) return;
  // The slot is zeroed, not erased, so the others keep their places: tapping index 1 of {7, 9, 4}
  // leaves {7, 0, 4}.
  fight[static_cast<size_t>(index)] = 0;
  UpdateFight();
  PetData::instance()->Save();
  // Posted after the repaint and save, so listeners find the slot already empty.
  Framework::EventManager::instance()->Post(Event::FightItemRemoveEvent{});
}

void PetChooseView::OnFightItemChange(const Event::FightItemAddEvent&) { UpdateFight(); }

void PetChooseView::OnFightConfirmClick() {
  m_AnimFightRoot->Play("Hide");
  // The view stays open for kHideSeconds, half a second, while the animation plays.
  PostDelay(ENG_METHOD(this, CloseBar), kHideSeconds);
}

void PetChooseView::CloseBar() {
  Hide();
  Framework::EventManager::instance()->Post(Event::PetChooseEndEvent{});
}

}  // namespace Game
