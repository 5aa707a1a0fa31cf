/*
 * Shows one pet's book page and pays out its reward. OnShow takes the config row from the bundle,
 * and UpdateData paints everything from that row and the owned pet; it runs again on a language
 * change and after a claim. Progress decides both the painted state and whether a tap may claim. A
 * claim is checked in full, then recorded, granted and saved, and only then shown in RewardView.
 */
#include "screens/pet/PetBookDetailView.h"

#include <any>
#include <vector>

#include "data/player/GoodsData.h"
#include "data/player/PetData.h"
#include "data/player/RewardInfo.h"
#include "data/player/UserData.h"
#include "data/system/ToastSystem.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewFactory.h"
#include "screens/pet/PetRows.h"

namespace Game {

GAME_REGISTER_VIEW(PetBookDetailView);
ENG_REGISTER_VIEW_BINDINGS(PetBookDetailView, "Prefab/View/PetBookDetailView", PetBookDetailView::kBindings);

PetBookDetailView::~PetBookDetailView() { Framework::I18n::onLanguageUpdate.Remove(ENG_METHOD(this, UpdateData)); }

namespace {
constexpr int kCurrencyType = 1;
}

void PetBookDetailView::OnInit() {
  Bind<eng::Button>("Content/BtnClose")->onClick.AddListener([this] { Hide(); });
  m_PetAnim = Bind<eng::Animator>("Content/Item");
  if (auto* b = m_PetAnim->gameObject().GetComponent<eng::Button>())
    b->onClick.AddListener(ENG_METHOD(this, OnItemClick));
  m_CtrlState = Bind<Framework::UIController>("Content/Item/CtrlState");
  m_TextLevel = Bind<eng::Text>("Content/Item/TextLevel");
  m_TextName = Bind<eng::Text>("Content/Item/TextNo");
  m_ImageIcon.Bind(Bind<eng::Image>("Content/Item/Image"));
  m_TextProgress = Bind<eng::Text>("Content/Item/TextProgress");
  m_ListAdapter = std::make_unique<PetBookDetailListAdapter>();
  m_List = std::make_unique<Framework::UIListView<PetBookDetailItem>>();
  m_List->Init(BindNode("Content/PetList"));
  m_List->SetListAdapter(m_ListAdapter.get());
}

void PetBookDetailView::OnShow() {
  // The bundle holds a pointer, so the cast yields a pointer to that pointer. It is null when the
  // stored type isn't exactly const cfg::PetConfigItem*, and the page then has no row.
  const cfg::PetConfigItem* const* row =
      bundle ? std::any_cast<const cfg::PetConfigItem*>(&bundle->objectValue) : nullptr;
  m_PetCfg = row ? *row : nullptr;
  UpdateData();
  Framework::I18n::onLanguageUpdate.Add(ENG_METHOD(this, UpdateData));
}

void PetBookDetailView::OnHide() { Framework::I18n::onLanguageUpdate.Remove(ENG_METHOD(this, UpdateData)); }

float PetBookDetailView::Progress() const {
  const PetInfo* pet = m_PetCfg ? PetData::instance()->GetPet(m_PetCfg->Id()) : nullptr;
  if (!pet || pet->IsEge()) return 0;
  // Both sides are cast because integer division would give 0 below the maximum. Level 60 of 240
  // gives 0.25, and a level equal to the maximum gives exactly 1.
  return static_cast<float>(pet->level) / static_cast<float>(PetData::instance()->GetMaxLevel());
}

void PetBookDetailView::UpdateData() {
  // Passed on even when null: the adapter then counts 0 elements, so the repaint comes before the
  // early return.
  m_ListAdapter->SetData(m_PetCfg);
  m_List->Repaint();
  if (!m_PetCfg) return;
  PetData* data = PetData::instance();
  const PetInfo* pet = data->GetPet(m_PetCfg->Id());
  float x = Progress();
  m_ImageIcon.Load(m_PetCfg->FullIcon());
  m_TextProgress->SetText(eng::Format("{0:0.0}%", x * 100));
  m_TextLevel->SetText(eng::Format("Lv:{0}/{1}", pet ? pet->level : 0, data->GetMaxLevel()));
  m_TextName->SetText(Framework::I18n::GetValue(m_PetCfg->Name()));
  // Reaching the maximum level opens the reward, and the book record tells a waiting reward from
  // one already taken.
  if (x >= 1) {
    m_CtrlState->SetIndex(data->GetPetBookInfo(m_PetCfg->Id()) ? Received : Done);
    m_PetAnim->Play("Done");
  } else {
    m_PetAnim->Play("UnDone");
    m_CtrlState->SetIndex(UnDone);
  }
}

void PetBookDetailView::OnItemClick() {
  if (!m_PetCfg) return;
  if (Progress() < 1) {
    ToastSystem::instance()->Show(Framework::I18n::GetValue("未完成"));
    return;
  }
  PetData* data = PetData::instance();
  // A recorded reward isn't granted again; the tap does nothing.
  if (data->GetPetBookInfo(m_PetCfg->Id())) return;
  const std::vector<int32_t>& items = m_PetCfg->RewardItems();
  const std::vector<int32_t>& counts = m_PetCfg->RewardCounts();
  // The whole reward is checked before the record is added, so a bad row grants nothing.
  if (counts.size() < items.size()) {
    eng::Log::Error(
        eng::Format("pet {0} names {1} reward items but {2} counts", m_PetCfg->Id(), items.size(), counts.size()));
    return;
  }
  // An id without an item row ends the claim before anything is recorded, and lets the grant loop
  // use the result of Item without a null test.
  for (int32_t id : items)
    if (!PetRows::Item(id)) return;
  data->ReceiveBookReward(m_PetCfg->Id());
  std::vector<RewardInfo> rewards;
  // Items and counts pair by position: items {7, 9} with counts {50, 2} give 50 of item 7 and 2 of
  // item 9. Currency goes to UserData, the rest to GoodsData.
  for (size_t i = 0; i < items.size(); ++i) {
    if (PetRows::Item(items[i])->Type() == kCurrencyType) UserData::instance()->addRes(items[i], counts[i], false, {});
    else GoodsData::instance()->addGoods(items[i], counts[i], Enum::GoodsType::Normal);
    RewardInfo reward;
    reward.id = items[i];
    reward.count = counts[i];
    rewards.push_back(reward);
  }
  GoodsData::instance()->save();
  auto bundle = std::make_shared<Framework::Bundle>();
  // Stored as a std::vector<RewardInfo>, the exact type a reader has to cast to.
  bundle->objectValue = rewards;
  Framework::UIManager::instance()->Show("RewardView", bundle);
  UpdateData();
}

}  // namespace Game
