/*
 * Copies the bundle into members on show, fills one pooled cell per reward and lays the cells out;
 * hiding returns the cells to the pool and then runs the callback. The rewards are only displayed
 * here, not added to the player's items.
 */
#include "screens/gift/GiftRewardView.h"

#include <any>

#include "data/config/ConfigDataManager.h"
#include "engine/ui/Button.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/ViewFactory.h"
#include "screens/panels/RewardView.h"
#include "screens/panels/UISound.h"

namespace Game {

GAME_REGISTER_VIEW(GiftRewardView);
ENG_REGISTER_VIEW_BINDINGS(GiftRewardView, "Prefab/View/GiftRewardView", GiftRewardView::kBindings);

void GiftRewardView::OnInit() {
  m_TextName = Bind<eng::Text>("Item/Text");
  m_ImageIcon = Bind<eng::Image>("Item/Image");
  m_Icon.Bind(m_ImageIcon.get());
  Bind<eng::Button>("BtnEmpty")->onClick.AddListener(eng::Action<>([this] { Hide(); }, "Hide"));
  m_Pool = std::make_unique<Framework::TfObjectPool<RewardItem>>(BindNode("Content/Item"));
}

void GiftRewardView::OnShow() {
  m_Callback = bundle ? bundle->callback : eng::Action<>();
  m_GiftId = bundle ? bundle->intValue : 0;
  // The pointer form of any_cast gives null for another type, so a wrong bundle shows an empty
  // grid instead of throwing.
  const auto* list = bundle ? std::any_cast<std::vector<RewardInfo>>(&bundle->objectValue) : nullptr;
  m_RewardInfos = list ? *list : std::vector<RewardInfo>{};
  for (const RewardInfo& reward : m_RewardInfos) {
    RewardItem* item = m_Pool->Get();
    if (!item) continue;
    item->SetData(reward);
    m_RewardItems.push_back(item);
  }
  // The reward overlay's grid: at most six a row, centred both ways, filled from the top.
  RewardView::LayoutCells(m_RewardItems);
  if (const auto* row = Framework::ConfigDataManager::Instance().tables->ItemConfig().GetOrDefault(m_GiftId)) {
    m_TextName->SetText(Framework::I18n::GetValue(row->Name()));
    m_Icon.Load(row->Icon());
  }
  UISound::Play("Audio/reward");
}

void GiftRewardView::OnHide() {
  for (RewardItem* item : m_RewardItems) m_Pool->Release(item);
  m_RewardItems.clear();
  m_RewardInfos.clear();
  // Moved out and cleared before the call, so it runs once per show and a callback that shows this
  // view again does not lose the new one.
  eng::Action<> callback = std::move(m_Callback);
  m_Callback = nullptr;
  if (callback) callback();
}

}  // namespace Game
