/*
 * Runs the egg dialog around one stored pet id, which is resolved to a live egg whenever the
 * record is needed. UpdateInfo paints the dialog and starts a coroutine that refreshes time and
 * price until the price reaches zero. Speed-ups add ticks to the egg's speedUpTime, save and go
 * back through UpdateInfo. The hatch settles time, coins and the rolled pet before it charges,
 * then either turns the egg record into the pet or swaps it for one bag item, and hands the
 * outcome to the result view.
 */
#include "screens/pet/PetBornView.h"

#include <optional>
#include <string>

#include "data/config/ItemId.h"
#include "data/player/GoodsData.h"
#include "data/player/PetData.h"
#include "data/player/UserData.h"
#include "data/system/AchievementSystem.h"
#include "data/system/RewardedAds.h"
#include "data/system/ToastSystem.h"
#include "engine/core/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/constant/AdConst.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UITween.h"
#include "framework/ui/ViewFactory.h"
#include "screens/panels/UISound.h"
#include "screens/pet/PetBornInfo.h"
#include "screens/pet/PetBundle.h"
#include "screens/pet/PetRows.h"
#include "services/analytics/GameAnalytics.h"

namespace Game {

GAME_REGISTER_VIEW(PetBornView);
ENG_REGISTER_VIEW_BINDINGS(PetBornView, "Prefab/View/PetBornView", PetBornView::kBindings);

namespace {
constexpr int kCoin = 100000;
constexpr int kDiamond = 100002;
constexpr int64_t kMinuteTicks = eng::TimeSpan::kTicksPerMinute;
using Framework::I18n;
}  // namespace

void PetBornView::OnInit() {
  Bind<eng::Button>("Content/BtnClose")->onClick.AddListener([this] { Hide(); });
  Bind<eng::Button>("Content/BtnAd")->onClick.AddListener(ENG_METHOD(this, OnAdClick));
  Bind<eng::Button>("Content/BtnSpeedUp")->onClick.AddListener(ENG_METHOD(this, OnSpeedUpClick));
  Bind<eng::Button>("Content/BtnBorn")->onClick.AddListener(ENG_METHOD(this, OnBornClick));
  m_TextDiamond = Bind<eng::Text>("Content/BtnSpeedUp/TextCount");
  m_TextCost = Bind<eng::Text>("Content/BtnBorn/TextCount");
  m_ImageCost.Bind(Bind<eng::Image>("Content/BtnBorn/Icon"));
  m_CtrlState = Bind<Framework::UIController>("Content/CtrlState");
  m_ImageIcon.Bind(Bind<eng::Image>("Content/Icon"));
  // The plain image pointer is kept beside the sprite slot because UpdateInfo also switches its
  // game object on and off.
  m_ImageSkillNode = Bind<eng::Image>("Content/IconDiamond");
  m_ImageSkill.Bind(m_ImageSkillNode);
  m_ImageRandom = BindNode("Content/ImageRandom");
  m_TextTime = Bind<eng::Text>("Content/TextTime");
}

void PetBornView::OnShow() {
  Framework::UITween::ScaleIn(this);
  m_PetId = PetBundle::Id(bundle);
  UpdateInfo();
  // Pushed here and popped in OnHide, so the two calls have to stay paired.
  m_ResBar.Push({100001, kCoin, kDiamond, 100009});
}

void PetBornView::OnHide() {
  StopUpdateTime();
  m_ResBar.Pop();
}

// The lookup runs on each call instead of caching the pointer, since the record can be removed
// while the dialog waits on a timer or an advert.
PetInfo* PetBornView::Egg() const {
  PetInfo* pet = PetData::instance()->GetPetById(m_PetId);
  return pet && pet->IsEge() ? pet : nullptr;
}

// Safe to call repeatedly: on show, after a diamond speed-up and after a rewarded advert. Without
// an egg only the hatch cost and its coin icon are painted.
void PetBornView::UpdateInfo() {
  m_TextCost->SetText(std::to_string(kBornCost));
  if (const cfg::ItemConfigItem* coin = PetRows::Item(kCoin)) m_ImageCost.Load(coin->Icon());
  PetInfo* egg = Egg();
  if (!egg) return;
  PetData* data = PetData::instance();
  int price = data->GetSpeedUpDiamondCount(*egg);
  m_TextDiamond->SetText(std::to_string(price));
  if (const cfg::ItemConfigItem* row = PetRows::Item(egg->baseId)) {
    m_ImageIcon.Load(row->Icon());
    // The egg row's Param picks the produced item here and the candidate pets in OnBornClick. An
    // item id of 0 means there is no single item to show.
    int item = data->GetSkillItemId(row->Param());
    const cfg::ItemConfigItem* produced = item != 0 ? PetRows::Item(item) : nullptr;
    if (produced) m_ImageSkill.Load(produced->Icon());
    // Exactly one of the two nodes is visible: the item icon if its row was found, otherwise the
    // random picture.
    m_ImageSkillNode->gameObject().SetActive(produced != nullptr);
    m_ImageRandom->gameObject().SetActive(produced == nullptr);
  }
  // The old countdown goes before a new one may start, so at most one coroutine paints the labels.
  StopUpdateTime();
  // A speed-up price of zero or less counts as ready: state 1, a clock at 00:00:00 and no
  // coroutine. OnBornClick still tests the remaining time itself.
  if (price <= 0) {
    m_CtrlState->SetIndex(1);
    m_TextTime->SetText(eng::DateTime(0).ToString("HH:mm:ss"));
    return;
  }
  m_CtrlState->SetIndex(0);
  PaintTime(*egg);
  m_UpdateTimeRoutine = StartCoroutine(DoUpdateTime());
}

// The price is repainted with the clock because it can drop while the countdown runs.
void PetBornView::PaintTime(const PetInfo& egg) {
  PetData* data = PetData::instance();
  m_TextDiamond->SetText(std::to_string(data->GetSpeedUpDiamondCount(egg)));
  m_TextTime->SetText(eng::DateTime(data->GetBornLeftTime(egg)).ToString("HH:mm:ss"));
}

eng::Routine PetBornView::DoUpdateTime() {
  while (true) {
    co_await eng::WaitForSeconds{0.1f};
    // Fetched anew after each wait, as the egg may have hatched or gone in the meantime.
    PetInfo* egg = Egg();
    if (!egg) co_return;
    PaintTime(*egg);
    if (PetData::instance()->GetSpeedUpDiamondCount(*egg) <= 0) {
      m_CtrlState->SetIndex(1);
      // The handle is cleared before the routine ends by itself, so StopUpdateTime has no finished
      // routine to stop.
      m_UpdateTimeRoutine = {};
      co_return;
    }
  }
}

void PetBornView::StopUpdateTime() {
  if (m_UpdateTimeRoutine) StopCoroutine(m_UpdateTimeRoutine);
  m_UpdateTimeRoutine = {};
}

void PetBornView::OnSpeedUpClick() {
  PetInfo* egg = Egg();
  if (!egg) return;
  int price = PetData::instance()->GetSpeedUpDiamondCount(*egg);
  // The charge comes before the time is added, so a refused payment leaves the egg untouched.
  if (!UserData::instance()->TrySpend(kDiamond, price)) {
    ToastSystem::instance()->Show(I18n::GetValue("钻石不足"));
    return;
  }
  UISound::Play("Audio/reward");
  // Each diamond buys 30 minutes: a price of 2 adds 2 * 30 = 60 minutes, as much as one advert.
  // The cast makes the whole product 64-bit.
  egg->speedUpTime += static_cast<int64_t>(price) * kSpeedUpDiamondInterval * kMinuteTicks;
  PetData::instance()->Save();
  UpdateInfo();
}

void PetBornView::OnAdClick() {
  IRewardedAd* ad = RewardedAds::Get(Framework::AdConst::Rewarded());
  if (!ad) return;
  // Set before Show, so the handler is in place when the advert closes.
  ad->OnAdClosed = ENG_METHOD(this, OnAdCallback);
  ad->Show();
}

// Without a reward the egg lookup is skipped and nothing is granted. The advert is loaded again in
// either case, ready for the next click.
void PetBornView::OnAdCallback(bool reward) {
  if (PetInfo* egg = reward ? Egg() : nullptr) {
    UISound::Play("Audio/reward");
    egg->speedUpTime += kSpeedUpAdMinutes * kMinuteTicks;
    PetData::instance()->Save();
    UpdateInfo();
  }
  if (IRewardedAd* ad = RewardedAds::Get(Framework::AdConst::Rewarded())) ad->Load();
}

void PetBornView::OnBornClick() {
  PetData* data = PetData::instance();
  PetInfo* egg = Egg();
  // Hatching waits for the countdown; an egg hatched or removed meanwhile is never hatched again.
  if (!egg || data->GetBornLeftTime(*egg) > 0) return;
  // The config row is separate from the egg record, so its id and Param do not depend on the
  // record that is changed or removed below.
  const cfg::ItemConfigItem* eggRow = PetRows::Item(egg->baseId);
  if (!eggRow) return;
  UserData* user = UserData::instance();
  if (user->GetRes(kCoin) < kBornCost) {
    ToastSystem::instance()->Show(I18n::GetValue("金币不足"));
    return;
  }
  // The roll comes before the charge, so an egg with nothing to hatch into costs nothing.
  std::optional<int> rolled = data->GetRandomPetId(eggRow->Param());
  if (!rolled) {
    ToastSystem::instance()->Show(I18n::GetValue("pet_born_no_candidate"));
    return;
  }
  int petId = *rolled;
  const cfg::PetConfigItem* petRow = PetRows::Pet(petId);
  // Checked before the charge, because the new pet's starting energy is read from this row.
  if (!petRow) return;
  if (!user->TrySpend(kCoin, kBornCost)) {
    ToastSystem::instance()->Show(I18n::GetValue("金币不足"));
    return;
  }
  Hide();
  UISound::Play("Audio/reward");

  PetBornInfo info;
  info.egeId = eggRow->Id();
  // Asked before the egg's baseId changes; afterwards the egg itself would carry petId. A species
  // already owned becomes one bag item under the pet's id, the same id PetDetailView counts pieces
  // by.
  if (data->HasPet(petId)) {
    info.itemId = petId;
    GoodsData::instance()->addGoods(petId, 1, Enum::GoodsType::Normal);
    GoodsData::instance()->save();
    data->RemovePet(egg->id);  // the egg record is gone from here on
  } else {
    // The egg record is reused: it keeps its instance id and takes the species, level 1, quality
    // step 1 and the species' energy.
    egg->baseId = petId;
    egg->level = 1;
    egg->energy = petRow->Energy();
    egg->qualityLevel = 1;
    info.petId = egg->id;
    AchievementSystem::instance()->UpdatePetCount(nullptr);
    data->OnPetListChange.Invoke();
  }
  user->petBornCount = user->petBornCount.value() + 1;
  AchievementSystem::instance()->UpdatePetBorn(nullptr);
  GameAnalytics::LogEvent("pet_born", std::to_string(user->petBornCount.value()));
  // One save covers both branches, after the egg has been changed or removed.
  data->Save();

  auto result = std::make_shared<Framework::Bundle>();
  result->objectValue = info;
  Framework::UIManager::instance()->Show("PetBornResultView", result);
}

}  // namespace Game
