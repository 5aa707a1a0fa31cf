/*
 * Drives one slot from a borrowed GiftInfo pointer. SetData is the single entry for redrawing: it
 * stops any countdown, derives the state from the box and starts a new countdown if the box is
 * unlocking. The countdown coroutine redraws the slot when time runs out, and the click handlers
 * check the state again before they spend, save or pay. Unlocking, running out and opening each
 * post a GiftStateEvent after the slot has been redrawn.
 */
#include "screens/gift/GiftUnlockItem.h"

#include "data/config/ConfigDataManager.h"
#include "data/config/ItemId.h"
#include "data/player/GameData.h"
#include "data/player/GiftData.h"
#include "data/player/LevelData.h"
#include "data/player/UserData.h"
#include "data/system/AchievementSystem.h"
#include "data/system/ItemSystem.h"
#include "data/system/RewardedAds.h"
#include "data/system/ToastSystem.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "framework/constant/AdConst.h"
#include "framework/event/EventManager.h"
#include "framework/event/GiftStateEvent.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/UIManager.h"
#include "screens/gift/GiftContent.h"
#include "screens/panels/UISound.h"

namespace Game {

namespace {

constexpr int kDiamond = static_cast<int>(Enum::ItemId::Diamond);
constexpr int64_t kAdSpeedUp = eng::TimeSpan::kTicksPerHour;
constexpr float kCountdownStep = 0.1f;
constexpr int kLifePerLevel = 5;

// Ticks are shown as a time of day counted from midnight: 90 minutes reads 01:30:00, and a time
// already past is held at 00:00:00.
std::string Clock(int64_t ticks) { return eng::DateTime(ticks > 0 ? ticks : 0).ToString("HH:mm:ss"); }

// A missing node gives a warning and null rather than a crash, which is why the users of these
// handles test them first.
template <class T>
T* Find(eng::Transform* root, const char* path) {
  eng::Transform* t = root ? root->Find(path) : nullptr;
  if (!t) {
    eng::Log::Warning(std::string("gift slot has no node ") + path);
    return nullptr;
  }
  return t->gameObject().GetComponent<T>();
}

void PostState() { Framework::EventManager::instance()->Post(Event::GiftStateEvent{}); }

}  // namespace

void GiftUnlockItem::OnInit() {
  eng::Transform* root = transform();
  m_ImageIcon = Find<eng::Image>(root, "Gift/Icon");
  m_Icon.Bind(m_ImageIcon.get());
  m_TextName = Find<eng::Text>(root, "TextName");
  m_TextTime = Find<eng::Text>(root, "TextTime");
  m_SliderTime = Find<eng::Slider>(root, "SliderTime");
  m_TextLeftTime = Find<eng::Text>(root, "SliderTime/Text");
  m_TextDiamond = Find<eng::Text>(root, "BtnDiamond/TextCount");
  m_CtrlState = Find<Framework::UIController>(root, "CtrlState");
  auto wire = [root](const char* path, eng::Action<> action) {
    if (auto* b = Find<eng::Button>(root, path)) b->onClick.AddListener(std::move(action));
  };
  wire("BtnAd", ENG_METHOD(this, OnAdClick));
  wire("BtnDiamond", ENG_METHOD(this, OnDiamondClick));
  wire("BtnUnlock", ENG_METHOD(this, OnUnlockClick));
  wire("BtnReceive", ENG_METHOD(this, OnReceiveClick));
  wire("BtnGet", ENG_METHOD(this, OnGetClick));
}

// The order matters: a box whose timer was never started is Waiting whatever its left time, and
// only a started one is split into Unlocking and Ready.
GiftUnlockItem::State GiftUnlockItem::CurrentState() const {
  if (!m_GiftInfo) return Empty;
  if (!m_GiftInfo->unlock) return Waiting;
  return GiftData::instance()->GetLeftTime(m_GiftInfo) > 0 ? Unlocking : Ready;
}

void GiftUnlockItem::SetData(GiftInfo* giftInfo) {
  // Must come before m_GiftInfo changes, since a running countdown reads that pointer on every
  // pass.
  StopTimeUpdate();
  m_GiftInfo = giftInfo;
  const auto& items = Framework::ConfigDataManager::Instance().tables->ItemConfig();
  const cfg::ItemConfigItem* row = giftInfo ? items.GetOrDefault(giftInfo->id) : nullptr;
  if (!row) {
    // A box whose id has no config row is shown as an empty slot, and dropping the pointer makes
    // the state agree with the drawing. The stored box itself is not removed.
    m_GiftInfo = nullptr;
    if (m_CtrlState) m_CtrlState->SetIndex(Empty);
    return;
  }
  GiftData* gifts = GiftData::instance();
  if (m_TextTime) m_TextTime->SetText(Framework::I18n::GetValue("解锁时间: ") + Clock(gifts->GetUnlockTime(giftInfo)));
  // A full bar is the resting value; for an unlocking box the first countdown pass replaces it
  // with the real progress.
  if (m_SliderTime) m_SliderTime->SetValueWithoutNotify(1);
  State state = CurrentState();
  if (m_CtrlState) m_CtrlState->SetIndex(state);
  if (state == Unlocking) StartTimeUpdate();
  if (m_TextName) m_TextName->SetText(Framework::I18n::GetValue(row->Name()));
  m_Icon.Load(row->Icon());
}

void GiftUnlockItem::StartTimeUpdate() {
  StopTimeUpdate();
  // The first pass runs at once, so a shown slot never draws stale numbers.
  m_UpdateRoutine = StartCoroutine(DoUpdateRoutine());
}

void GiftUnlockItem::StopTimeUpdate() {
  if (m_UpdateRoutine) StopCoroutine(m_UpdateRoutine);
  m_UpdateRoutine = {};
}

// Progress is the share of time already gone: with 4 hours in total and 1 hour left it is 3 / 4 =
// 0.75. The diamond price is refreshed in the same pass, because it is worked out anew from the
// box.
bool GiftUnlockItem::UpdateTime() {
  GiftData* gifts = GiftData::instance();
  int64_t left = gifts->GetLeftTime(m_GiftInfo);
  int64_t total = gifts->GetUnlockTime(m_GiftInfo);
  if (m_TextLeftTime) m_TextLeftTime->SetText(Clock(left));
  // A box that unlocks at once is full from the start, never NaN.
  float progress = total > 0 ? static_cast<float>(total - left) / static_cast<float>(total) : 1.0f;
  if (m_SliderTime) m_SliderTime->SetValueWithoutNotify(progress);
  if (m_TextDiamond) m_TextDiamond->SetText(std::to_string(gifts->GetDiamondCount(m_GiftInfo)));
  return left > 0;
}

eng::Routine GiftUnlockItem::DoUpdateRoutine() {
  while (m_GiftInfo && UpdateTime()) co_await eng::WaitForSeconds{kCountdownStep};
  // Cleared before SetData, which calls StopTimeUpdate and would otherwise stop the coroutine that
  // is running this very line.
  m_UpdateRoutine = {};
  SetData(m_GiftInfo);
  PostState();
}

void GiftUnlockItem::OnDiamondClick() {
  if (CurrentState() != Unlocking) return;
  // The price is asked for at the click, not taken from the label, which may be up to one
  // countdown step old.
  int price = GiftData::instance()->GetDiamondCount(m_GiftInfo);
  if (!UserData::instance()->TrySpend(kDiamond, price)) {
    ToastSystem::instance()->Show(Framework::I18n::GetValue("钻石不足"));
    return;
  }
  // No redraw is needed here: the running countdown reads the box again within 0.1 s and ends by
  // itself if no time is left.
  m_GiftInfo->speedUpTime += GiftData::GetSpeedUpTime(price);
  GiftData::instance()->Save();
  UISound::Play("Audio/hall/item_active");
}

void GiftUnlockItem::OnAdClick() {
  if (CurrentState() != Unlocking) return;
  IRewardedAd* ad = RewardedAds::Get(Framework::AdConst::Rewarded());
  if (!ad) return;
  // The closure keeps a weak reference to m_alive, so an advert that closes after the slot is
  // destroyed does not touch it. It also remembers which box was asked for, as the slot may show
  // another by then.
  ad->OnAdClosed = eng::Action<bool>(
      [this, alive = std::weak_ptr<int>(m_alive), asked = m_GiftInfo](bool reward) {
        if (!alive.expired()) OnAdCallback(reward, asked);
      },
      "OnAdCallback");
  ad->Show();
}

// The asked pointer is only compared, never read, since its box may be gone by now. The next
// advert is loaded whether or not a reward was paid.
void GiftUnlockItem::OnAdCallback(bool reward, const GiftInfo* asked) {
  // A reward that arrives after its box left the unlocking state is not paid.
  if (reward && asked == m_GiftInfo && CurrentState() == Unlocking) {
    m_GiftInfo->speedUpTime += kAdSpeedUp;
    GiftData::instance()->Save();
    UISound::Play("Audio/hall/item_active");
  }
  if (IRewardedAd* ad = RewardedAds::Get(Framework::AdConst::Rewarded())) ad->Load();
}

void GiftUnlockItem::OnUnlockClick() {
  if (CurrentState() != Waiting) return;
  GiftData::instance()->UnlockGift(m_GiftInfo);
  UISound::Play("Audio/hall/unlock");
  // Redraws the slot from the changed box and starts its countdown; a box with no time left goes
  // straight to Ready.
  SetData(m_GiftInfo);
  PostState();
}

void GiftUnlockItem::OnReceiveClick() {
  GiftData* gifts = GiftData::instance();
  if (!gifts->IsGiftCanUnlock(m_GiftInfo)) return;
  const auto& tables = *Framework::ConfigDataManager::Instance().tables;
  const cfg::ItemConfigItem& row = tables.ItemConfig().Get(m_GiftInfo->id);
  const cfg::ItemGroupConfigItem* group = tables.ItemGroupConfig().GetOrDefault(row.ItemGroup());
  if (!group) {
    eng::Log::Warning("gift box " + std::to_string(row.Id()) + " names a missing content group; the box stays closed");
    return;
  }
  // Drawing comes before any change to the player's data, so a refused group leaves the box in its
  // slot with nothing paid or counted.
  std::optional<std::vector<RewardInfo>> rewards = GiftContent::Draw(*group);
  if (!rewards) return;
  for (const RewardInfo& reward : *rewards)
    ItemSystem::instance()->AddItem(reward.id, reward.count, false, eng::Vector3{});
  // Copied now because the box is removed below, while the reward view still needs its id.
  int id = m_GiftInfo->id;
  UserData* user = UserData::instance();
  if (id == static_cast<int>(Enum::ItemId::GradeGift)) {
    user->gradeGiftUseCount = user->gradeGiftUseCount.value() + 1;
    AchievementSystem::instance()->UpdateGradeGift(nullptr);
  } else if (id == static_cast<int>(Enum::ItemId::PerfectGift)) {
    user->perfectGiftUseCount = user->perfectGiftUseCount.value() + 1;
    AchievementSystem::instance()->UpdatePerfectGift(nullptr);
  }
  // The slot lets go of its pointer right after the removal, and the save and the event follow, so
  // listeners find the box already gone.
  gifts->RemoveGift(m_GiftInfo);
  SetData(nullptr);
  gifts->Save();
  PostState();
  auto bundle = std::make_shared<Framework::Bundle>();
  // The list may be moved from only here, after the loop above has paid every entry.
  bundle->objectValue = std::move(*rewards);
  bundle->intValue = id;
  Framework::UIManager::instance()->Show("GiftRewardView", bundle);
}

// The store closes in either case, but the start screen opens only with at least 5 lives. With 4
// the click just closes the store; no lives are taken here.
void GiftUnlockItem::OnGetClick() {
  Framework::UIManager* ui = Framework::UIManager::instance();
  ui->Hide("GiftUnlockView");
  if (UserData::instance()->life.value() < kLifePerLevel) return;
  GameData::instance()->level = LevelData::instance()->currentLevel.value();
  ui->Show("StartView");
}

}  // namespace Game
