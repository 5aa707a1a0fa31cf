/*
 * Shows the current step of a reward chain either as star progress or as a claim, and pays the
 * claim out. OnShow and each successful step of OnClaim go through Refresh, which reads
 * progressStarId and starCount from UserData afresh, so the view keeps no copy of its own. OnClaim
 * pays the row's items first, then moves progressStarId on, and last posts an event for other
 * views.
 */
#include "screens/map/LevelStarView.h"

#include "data/config/ConfigDataManager.h"
#include "data/config/Tables.h"
#include "data/player/GoodsData.h"
#include "data/player/RewardInfo.h"
#include "data/player/UserData.h"
#include "data/system/ItemSystem.h"
#include "data/system/ToastSystem.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "framework/event/Bundle.h"
#include "framework/event/EventManager.h"
#include "framework/event/LevelStarProcessEvent.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UITween.h"
#include "framework/ui/ViewConst.h"
#include "framework/ui/ViewFactory.h"

namespace Game {

GAME_REGISTER_VIEW(LevelStarView);
ENG_REGISTER_VIEW_BINDINGS(LevelStarView, "Prefab/View/LevelStarView", LevelStarView::kBindings);

namespace {
// Gives null for an id without a row, so callers test the result before use.
const cfg::LevelStarConfigItem* Row(int id) {
  return Framework::ConfigDataManager::Instance().tables->LevelStarConfig().GetOrDefault(id);
}
}  // namespace

void LevelStarView::OnInit() {
  Bind<eng::Button>("BtnClose")->onClick.AddListener([this] { Hide(); });
  Bind<eng::Button>("RewardRoot/BtnReward")->onClick.AddListener(ENG_METHOD(this, OnClaim));
  m_ObjProgress = eng::Handle<eng::Transform>(BindNode("ProgressRoot"));
  m_ObjReward = eng::Handle<eng::Transform>(BindNode("RewardRoot"));
  m_SliderStar = Bind<eng::Slider>("ProgressRoot/Slider");
  m_TextProgressStar = Bind<eng::Text>("ProgressRoot/Slider/Text");
  eng::Transform* cells = BindNode("Reward");
  // One RewardItem wraps each child of the node, so the prefab decides how many rewards can be
  // displayed; OnClaim pays the whole row regardless.
  for (int i = 0; i < cells->childCount(); ++i) {
    auto cell = std::make_unique<RewardItem>();
    cell->Init(cells->GetChild(i));
    m_RewardList.push_back(std::move(cell));
  }
}

void LevelStarView::OnShow() {
  Framework::UITween::ScaleIn(this, 0.3f, nullptr);
  Refresh();
}

void LevelStarView::Refresh() {
  const auto* row = Row(UserData::instance()->progressStarId.value());
  if (!row) {
    // Only a finished chain has no row, and the map hides the button that opens this then.
    eng::Log::WarningF("no star reward {0}", UserData::instance()->progressStarId.value());
    return;
  }
  int stars = UserData::instance()->starCount.value();
  // Equality counts as reached, so 20 stars against 20 show the claim root and leave the slider
  // and its text untouched.
  bool reached = stars >= row->Star();
  m_ObjProgress->gameObject().SetActive(!reached);
  m_ObjReward->gameObject().SetActive(reached);
  if (!reached) {
    m_TextProgressStar->SetText(eng::Format("{0}/{1}", stars, row->Star()));
    // The casts matter: 12 stars of 20 must give 0.6, where integer division would give 0.
    m_SliderStar->SetValue(row->Star() > 0 ? static_cast<float>(stars) / static_cast<float>(row->Star()) : 1.0f);
  }
  const auto& items = row->RewardItems();
  const auto& counts = row->RewardCounts();
  // The loop runs over cells, not items, so leftovers from a longer row get hidden: with 4 cells
  // and 2 items, cells 2 and 3 go off.
  for (size_t k = 0; k < m_RewardList.size(); ++k) {
    eng::GameObject* go = m_RewardList[k]->gameObject();
    bool shown = k < items.size();
    if (go) go->SetActive(shown);
    if (shown) m_RewardList[k]->SetData(items[k], k < counts.size() ? counts[k] : 0);
  }
}

void LevelStarView::OnClaim() {
  auto* user = UserData::instance();
  const auto* row = Row(user->progressStarId.value());
  if (!row) return;
  std::vector<RewardInfo> rewards;
  const auto& items = row->RewardItems();
  const auto& counts = row->RewardCounts();
  for (size_t k = 0; k < items.size(); ++k) {
    // The same fallback as in Refresh, so an item without a count pays the 0 that its cell
    // displayed.
    int count = k < counts.size() ? counts[k] : 0;
    ItemSystem::instance()->AddItem(items[k], count, false, {0, 0, 0});
    RewardInfo info;
    info.id = items[k];
    info.count = count;
    rewards.push_back(info);
  }
  GoodsData::instance()->save();
  auto bundle = std::make_shared<Framework::Bundle>();
  bundle->objectValue = rewards;
  Framework::UIManager::instance()->Show(Framework::ViewConst::RewardView, bundle);
  // The chain goes by consecutive ids: after row 4 comes row 5. When that lookup finds nothing,
  // the id becomes -1 and the view closes.
  if (Row(row->Id() + 1)) {
    user->progressStarId = row->Id() + 1;
    Refresh();
  } else {
    user->progressStarId = -1;
    Hide();
    ToastSystem::instance()->Show(Framework::I18n::GetValue(kAllDoneKey));
  }
  // Posted after progressStarId has changed, because LevelView redraws its star button from that
  // id.
  Framework::EventManager::instance()->Post(Event::LevelStarProcessEvent{});
}

}  // namespace Game
