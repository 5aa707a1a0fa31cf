/*
 * Builds the slot items once on init, in child order, and on each show points every item at the
 * stored gift of the same index. Items keep raw pointers into that list, so the list remains the
 * owner.
 */
#include "screens/gift/GiftUnlockView.h"

#include "data/player/GiftData.h"
#include "engine/ui/Button.h"
#include "framework/ui/UITween.h"
#include "framework/ui/ViewFactory.h"

namespace Game {

GAME_REGISTER_VIEW(GiftUnlockView);
ENG_REGISTER_VIEW_BINDINGS(GiftUnlockView, "Prefab/View/GiftUnlockView", GiftUnlockView::kBindings);

void GiftUnlockView::OnInit() {
  Bind<eng::Button>("ContentBg/BtnClose")->onClick.AddListener(eng::Action<>([this] { Hide(); }, "Hide"));
  eng::RectTransform* list = BindNode("Content/GiftList");
  // The null test sits in the loop condition, so a missing list node simply yields no items.
  for (int i = 0; list && i < list->childCount(); ++i) {
    auto item = std::make_unique<GiftUnlockItem>();
    item->Init(list->GetChild(i));
    m_ItemList.push_back(std::move(item));
  }
}

// The advert's load notices carry nothing this store shows, so it listens to none.
void GiftUnlockView::OnShow() {
  Framework::UITween::ScaleIn(this);
  auto& slots = GiftData::instance()->GetGiftList();
  for (size_t i = 0; i < m_ItemList.size(); ++i) m_ItemList[i]->SetData(i < slots.size() ? slots[i].get() : nullptr);
}

}  // namespace Game
