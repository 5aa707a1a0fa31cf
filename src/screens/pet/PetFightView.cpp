/*
 * Shows the line-up as a row of cards and sends a click on an empty one to the hall menu. OnInit
 * wraps each child node of the template in a card, and Paint refills them all from PetData when
 * the view is shown and on each language change while it stays open.
 */
#include "screens/pet/PetFightView.h"

#include "data/player/PetData.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UITween.h"
#include "framework/ui/ViewFactory.h"

namespace Game {

GAME_REGISTER_VIEW(PetFightView);
ENG_REGISTER_VIEW_BINDINGS(PetFightView, "Prefab/View/PetFightView", PetFightView::kBindings);

// Covers a view destroyed before OnHide ran; the static signal would otherwise call Paint on a
// dead object.
PetFightView::~PetFightView() { Framework::I18n::onLanguageUpdate.Remove(ENG_METHOD(this, Paint)); }

void PetFightView::OnInit() {
  Bind<eng::Button>("ContentBg/BtnClose")->onClick.AddListener([this] { Hide(); });
  m_TextCount = Bind<eng::Text>("Content/TextCount");
  eng::Transform* cards = BindNode("Content/Content");
  for (int i = 0; i < cards->childCount(); ++i) {
    auto item = std::make_unique<PetDragFightItem>();
    item->Init(cards->GetChild(i));
    item->SetClass(i);
    // The pointer stays valid in the click listener because growing the list moves the
    // unique_ptrs, not the cards.
    PetDragFightItem* raw = item.get();
    if (eng::Button* b = raw->btn()) b->onClick.AddListener([this, raw] { OnItemClick(*raw); });
    m_ItemList.push_back(std::move(item));
  }
}

void PetFightView::OnShow() {
  Framework::UITween::ScaleIn(this);
  Paint();
  Framework::I18n::onLanguageUpdate.Add(ENG_METHOD(this, Paint));
}

// A language change while hidden is not lost, since OnShow paints again.
void PetFightView::OnHide() { Framework::I18n::onLanguageUpdate.Remove(ENG_METHOD(this, Paint)); }

void PetFightView::Paint() {
  PetData* data = PetData::instance();
  m_TextCount->SetText(eng::Format("{0}{1}/5", Framework::I18n::GetValue("出战宠物:"), data->GetFightCount()));
  const std::vector<int>& fight = data->GetPetFightList();
  for (size_t i = 0; i < m_ItemList.size(); ++i)
    m_ItemList[i]->SetClass(static_cast<int>(i));  // in the current language
  // Cards beyond the end of the fight list get null: with 3 entries, the card at index 3 shows its
  // empty face.
  for (size_t i = 0; i < m_ItemList.size(); ++i)
    m_ItemList[i]->SetData(static_cast<int>(i), i < fight.size() ? data->GetPetById(fight[i]) : nullptr);
}

void PetFightView::OnItemClick(PetDragFightItem& item) {
  // Id 0 marks a card showing its empty face; a filled card does not react to the click.
  if (item.petId() != 0) return;
  auto bundle = std::make_shared<Framework::Bundle>();
  bundle->intValue = kPetTab;
  Framework::UIManager::instance()->Show("HallMenuView", bundle);
}

}  // namespace Game
