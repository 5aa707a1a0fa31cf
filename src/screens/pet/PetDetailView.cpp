/*
 * Drives the dialog of one hatched pet, kept as an id and resolved through Pet(), with pages for
 * feeding, awakening and energy recovery. UpdateInfo is the full repaint and hands parts to
 * UpdateEnergy, PaintUpgrade and PaintAwake; UpdateEnergy also restarts the countdown coroutine.
 * Feeding runs from press or release through OnFeedClick and a slider tween to FeedStep, which
 * charges, levels up and repeats while the button is held. Three flags and one routine handle
 * carry that state between the callbacks. OnShow subscribes to energy, resource and language
 * changes, and OnHide undoes this.
 */
#include "screens/pet/PetDetailView.h"

#include <string>

#include "data/config/RedDotType.h"
#include "data/player/GoodsData.h"
#include "data/player/PetData.h"
#include "data/player/UserData.h"
#include "data/system/AchievementSystem.h"
#include "data/system/PetSystem.h"
#include "data/system/RedDotSystem.h"
#include "data/system/ToastSystem.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/adapter/PointerDownUpAdapter.h"
#include "framework/event/EventManager.h"
#include "framework/event/PetInfoChangeEvent.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewFactory.h"
#include "screens/panels/UISound.h"
#include "screens/pet/PetBundle.h"
#include "screens/pet/PetRows.h"

namespace Game {

GAME_REGISTER_VIEW(PetDetailView);
ENG_REGISTER_VIEW_BINDINGS(PetDetailView, "Prefab/View/PetDetailView", PetDetailView::kBindings);

// Repeats the removal from OnHide for a view destroyed while still shown, since the language
// signal outlives the view.
PetDetailView::~PetDetailView() { Framework::I18n::onLanguageUpdate.Remove(ENG_METHOD(this, UpdateInfo)); }

namespace {

constexpr int kFood = 100003, kCoin = 100000, kDiamond = 100002, kTime = 100004, kAdTicket = 100009;
constexpr int kAwakeDots = 10;
const eng::Color kShort{0.90f, 0.22f, 0.21f, 1};
const eng::Color kEnough{0.18f, 0.56f, 0.20f, 1};
const eng::Color kWhite{1, 1, 1, 1};
using Framework::I18n;

// Owned over needed; the toolkit draws no inline colour tags, so the whole text is tinted.
void OwnedOverNeeded(eng::Text* text, int owned, int needed) {
  // Having exactly the needed amount counts as enough: 5/5 is green, 4/5 is red.
  text->SetText(eng::Format("{0}/{1}", owned, needed));
  text->SetColor(owned < needed ? kShort : kEnough);
}

template <class Bar>
std::unique_ptr<Bar> MakeBar(eng::Transform* node) {
  auto bar = std::make_unique<Bar>();
  bar->Init(node);
  return bar;
}

// Pieces are bag goods stored under the species id, which is also where PetBornView puts a
// duplicate hatch. No bag entry counts as 0.
int Pieces(const PetInfo& pet) {
  GoodsItemInfo* goods = GoodsData::instance()->getGoods(pet.baseId);
  return goods ? goods->count : 0;
}

}  // namespace

void PetDetailView::OnInit() {
  Bind<eng::Button>("Content/BtnClose")->onClick.AddListener([this] { Hide(); });
  Bind<eng::Button>("Content/BtnDetail")->onClick.AddListener(ENG_METHOD(this, OnEnergyDetailClick));
  Bind<eng::Button>("Content/AwakeRoot/BtnEnergy")->onClick.AddListener(ENG_METHOD(this, OnAwakeClick));
  Bind<eng::Button>("Content/UpgradeRoot/Normal/ImageIcon")->onClick.AddListener(ENG_METHOD(this, OnFoodClick));
  Bind<eng::Button>("Content/RecoveryRoot/BtnRecover")->onClick.AddListener(ENG_METHOD(this, OnRecoverClick));
  Bind<eng::Button>("Content/RecoveryRoot/BtnFast")->onClick.AddListener(ENG_METHOD(this, OnFastRecoverClick));
  // Feeding listens to pointer down and up instead of a click, because a tap and a hold behave
  // differently.
  auto* feed = Bind<eng::Button>("Content/UpgradeRoot/Normal/BtnFeed")
                   ->gameObject()
                   .GetOrAddComponent<Framework::PointerDownUpAdapter>();
  feed->onPointerDown = ENG_METHOD(this, OnFeedDown);
  feed->onPointerUp = ENG_METHOD(this, OnFeedUp);

  m_CtrlPage = Bind<Framework::UIController>("Content/CtrlPage");
  m_ToggleGroup = Bind<Framework::UIToggleGroup>("Content/ToggleGroup");
  m_ToggleGroup->OnValueChange.AddListener(ENG_METHOD(this, OnPageChange));
  // The tips are stored in tab order, so UpdateInfo can address them by page index: 0 feeding, 1
  // awakening, 2 recovery.
  for (int i = 0; i < 3; ++i) m_TabTips.push_back(BindNode("Content/ToggleGroup/Toggle" + std::to_string(i) + "/Tips"));
  m_CtrlQuality = Bind<Framework::UIController>("Content/CtrlQuality");
  m_CtrlType = Bind<Framework::UIController>("Content/CtrlType");
  m_CtrlAwakeState = Bind<Framework::UIController>("Content/CtrlAwakeState");
  m_CtrlRecoveryState = Bind<Framework::UIController>("Content/CtrlRecoveryState");
  m_ImageIcon.Bind(Bind<eng::Image>("Content/ImageIcon/Image"));
  m_TextName = Bind<eng::Text>("Content/TextName");
  m_TextLevel = Bind<eng::Text>("Content/TextLevel");
  m_TextQuality = Bind<eng::Text>("Content/Quality/Text");
  m_TextQualitySmall = Bind<eng::Text>("Content/QualitySmall/Text");
  m_TextSkill = Bind<eng::Text>("Content/SkillInfo/Text");
  m_TextSkillSpeed = Bind<eng::Text>("Content/SkillSpeed/Text");
  m_ImageSkill.Bind(Bind<eng::Image>("Content/SkillSpeed/Image"));
  m_AwakeProgress = MakeBar<SuperDotProgressBar>(BindNode("Content/AwakeProgress"));
  m_EnergyProgress = MakeBar<DotProgressBar>(BindNode("Content/EnergyProgress"));
  m_TextUpgradeDes = Bind<eng::Text>("Content/UpgradeRoot/TextDes");
  m_TextUpgradeLevel = Bind<eng::Text>("Content/UpgradeRoot/TextLevel");
  m_UpgradeNormal = BindNode("Content/UpgradeRoot/Normal");
  m_UpgradeMax = BindNode("Content/UpgradeRoot/Max");
  m_FeedSlider = Bind<eng::Slider>("Content/UpgradeRoot/Normal/Slider");
  m_TextFood = Bind<eng::Text>("Content/UpgradeRoot/Normal/Slider/Text");
  m_TextQualityMax = Bind<eng::Text>("Content/UpgradeRoot/Max/QualityMax");
  m_TextAwakeCoin = Bind<eng::Text>("Content/AwakeRoot/BtnEnergy/TextCount");
  m_ImagePiece.Bind(Bind<eng::Image>("Content/AwakeRoot/ImageIcon"));
  m_PieceSlider = Bind<eng::Slider>("Content/AwakeRoot/Slider");
  m_TextPieces = Bind<eng::Text>("Content/AwakeRoot/Slider/Text");
  m_AwakeProgressPage = MakeBar<SuperDotProgressBar>(BindNode("Content/AwakeRoot/AwakeProgress"));
  m_TextNeedLevel = Bind<eng::Text>("Content/AwakeInfo/AwakeStep/TextLevel");
  m_TextSkillNext = Bind<eng::Text>("Content/AwakeInfo/AwakeStep/TextSkillNext");
  m_TextPreviewEnergy = Bind<eng::Text>("Content/AwakeInfo/Normal/Text");
  m_PreviewEnergy = MakeBar<DotProgressBar>(BindNode("Content/AwakeInfo/Normal/EnergyProgress"));
  m_TextEnergy = Bind<eng::Text>("Content/RecoveryRoot/TextEnergy");
  m_RecoveryEnergy = MakeBar<DotProgressBar>(BindNode("Content/RecoveryRoot/EnergyProgress"));
  m_TextRecovery = Bind<eng::Text>("Content/RecoveryRoot/Text");
  m_Time = BindNode("Content/RecoveryRoot/Time");
  m_TextTime = Bind<eng::Text>("Content/RecoveryRoot/Time/TextTime");
  m_BtnRecover = BindNode("Content/RecoveryRoot/BtnRecover");
  m_BtnFast = BindNode("Content/RecoveryRoot/BtnFast");
  m_TextFastCost = Bind<eng::Text>("Content/RecoveryRoot/BtnFast/TextCount");
  // The three effect handlers share this one parent node.
  eng::Transform* effects = BindNode("EffectContent");
  m_UpgradeEffect = std::make_unique<UpgradeEffectHandler>();
  m_UpgradeEffect->Init(effects);
  m_AwakeEffect = std::make_unique<AwakeEffectHandler>();
  m_AwakeEffect->Init(effects);
  m_LevelEffect = std::make_unique<LevelEffectHandler>();
  m_LevelEffect->Init(effects);
}

void PetDetailView::OnShow() {
  m_AwakeProgressPage->EnableNextSign(true);
  m_PetId = PetBundle::Id(bundle);
  PetSystem::instance()->OnPetEnergyChange.Add(ENG_METHOD(this, OnPetEnergyUpdate));
  Framework::EventManager::instance()->Register<Event::ResItemChangeEvent>(ENG_METHOD(this, OnResItemChange));
  Framework::I18n::onLanguageUpdate.Add(ENG_METHOD(this, UpdateInfo));
  // Pushed before the page is chosen, because OnPageChange replaces the content of this entry.
  m_ResBar.Push({kFood, kCoin, kDiamond});
  m_CtrlPage->SetIndex(0);
  // If tab 0 is already active, activating it would bring no value change, so the page handler is
  // called directly.
  if (m_ToggleGroup->GetActiveToggleIndex() != 0) m_ToggleGroup->SetToggleActive(0);
  else OnPageChange(0);
  UpdateInfo();
}

void PetDetailView::OnHide() {
  PetSystem::instance()->OnPetEnergyChange.Remove(ENG_METHOD(this, OnPetEnergyUpdate));
  Framework::EventManager::instance()->UnRegister<Event::ResItemChangeEvent>(ENG_METHOD(this, OnResItemChange));
  Framework::I18n::onLanguageUpdate.Remove(ENG_METHOD(this, UpdateInfo));
  StopEnergyRecoverUpdate();
  m_ResBar.Pop();
  // Needed on hide because the tween and the hold routine both call back into this view.
  StopFeed();
}

// Returns null for an unknown id and for a record that is still an egg, so callers handle both
// cases with one test.
PetInfo* PetDetailView::Pet() const {
  PetInfo* pet = PetData::instance()->GetPetById(m_PetId);
  return pet && !pet->IsEge() ? pet : nullptr;
}

void PetDetailView::OnPageChange(int index) {
  m_CtrlPage->SetIndex(index);
  // The resource bar follows the page: food for feeding, none of it for awakening, and the time
  // resource and advert tickets for recovery.
  if (index == 0) m_ResBar.Replace({kFood, kCoin, kDiamond});
  else if (index == 1) m_ResBar.Replace({kCoin, kDiamond});
  else m_ResBar.Replace({kTime, kCoin, kDiamond, kAdTicket});
}

void PetDetailView::UpdateInfo() {
  PetInfo* pet = Pet();
  // The config rows dereferenced without a test below, and in PaintUpgrade and PaintAwake, rely on
  // this check.
  if (!pet || !PetRows::Complete(*pet)) return;
  PetData* data = PetData::instance();
  const cfg::PetConfigItem& row = *PetRows::Pet(pet->baseId);
  const cfg::PetSkillConfigItem& skill = *PetRows::Skill(row.Skill());
  if (m_TabTips[2]) m_TabTips[2]->gameObject().SetActive(false);
  m_TextName->SetText(I18n::GetValue(row.Name()));
  m_TextQuality->SetText(PetData::GetPetQualityName(pet->quality));
  m_TextQualitySmall->SetText(PetData::GetPetQualityName(pet->quality));
  int speed = data->GetSkillSpeed(*pet);
  m_TextSkill->SetText("");
  m_TextSkill->SetText(eng::Format(I18n::GetValue(skill.Des()), speed));
  m_TextSkillSpeed->SetText(eng::Format("+{0}", speed));
  m_TextLevel->SetText(std::to_string(pet->level));
  m_CtrlQuality->SetIndex(pet->quality);
  m_CtrlType->SetIndex(row.Type());
  UpdateEnergy();
  int step = PetData::GetLevelInQuality(pet->qualityLevel);
  // The same step is shown twice, in the header and on the awakening page, out of kAwakeDots dots.
  for (SuperDotProgressBar* bar : {m_AwakeProgress.get(), m_AwakeProgressPage.get()}) {
    bar->SetMax(kAwakeDots);
    bar->SetValue(step);
  }
  m_ImageIcon.Load(row.FullIcon());
  if (const cfg::ItemConfigItem* item = PetRows::Item(data->GetSkillItemId(row.Type())))
    m_ImageSkill.Load(item->Icon());
  PaintUpgrade(*pet);
  PaintAwake(*pet);
  if (m_TabTips[0]) m_TabTips[0]->gameObject().SetActive(data->IsPetUpgradable(*pet));
  if (m_TabTips[1]) m_TabTips[1]->gameObject().SetActive(data->IsPetAdvanced(*pet));
}

// Picks one of three cases: top level reached, level at the cap of the current quality step, or
// room to feed. With a cap of 20, a level 20 pet gets the Max panel and a level 19 pet gets the
// food cost from row 19.
void PetDetailView::PaintUpgrade(const PetInfo& pet) {
  PetData* data = PetData::instance();
  // Starts as true so that the top-level case, which has no cap to compare, also ends on the Max
  // panel.
  bool capped = true;
  if (data->IsLevelMax(pet)) {
    m_TextUpgradeDes->SetText(I18n::GetValue("90001"));
    m_TextQualityMax->SetText(I18n::GetValue("90004"));
  } else {
    int cap = data->GetQualityMaxLevel(pet);
    m_TextUpgradeLevel->SetText(eng::Format("Lv{0}", cap));
    capped = pet.level >= cap;
    if (capped) {
      m_TextUpgradeDes->SetText(I18n::GetValue("90001"));
      m_TextQualityMax->SetText(I18n::GetValue("90003"));
    } else {
      m_TextUpgradeDes->SetText(I18n::GetValue("90002"));
      // Empties the bar that the feed tween filled, so the next level starts from 0.
      m_FeedSlider->SetValue(0);
      OwnedOverNeeded(m_TextFood, UserData::instance()->GetRes(kFood), PetRows::Level(pet.level)->Food());
    }
  }
  m_UpgradeMax->gameObject().SetActive(capped);
  m_UpgradeNormal->gameObject().SetActive(!capped);
}

void PetDetailView::PaintAwake(const PetInfo& pet) {
  const cfg::PetQualityLevelConfigItem& cur = *PetRows::Quality(pet.qualityLevel);
  if (const cfg::PetQualityLevelConfigItem* next = PetRows::NextQuality(pet.qualityLevel)) {
    // State 1 means the next step raises the quality, state 2 that it stays within it, and state 0
    // below that no step is left. Going from quality 2 to 3 gives state 1, from 2 to 2 state 2.
    m_CtrlAwakeState->SetIndex(cur.Quality() < next->Quality() ? 1 : 2);
    m_TextNeedLevel->SetText(eng::Format(I18n::GetValue("90005"), cur.NeedLevel()));
    const cfg::PetConfigItem& row = *PetRows::Pet(pet.baseId);
    // The next-step figure reads the level row after the pet's, which the cap keeps below the top.
    if (PetRows::Level(pet.level + 1))
      m_TextSkillNext->SetText(
          eng::Format(I18n::GetValue(PetRows::Skill(row.Skill())->Des()), PetData::instance()->GetNextSkillSpeed(pet)));
  } else {
    m_CtrlAwakeState->SetIndex(0);
  }
  int pieces = Pieces(pet);
  // Pieces and coins come from the current step's row, the same row OnAwakeClick charges by.
  OwnedOverNeeded(m_TextPieces, pieces, cur.Piece());
  // The maximum is held at 1 or more, so a step that needs no pieces still gives the slider a
  // range.
  m_PieceSlider->SetMaxValue(static_cast<float>(std::max(cur.Piece(), 1)));
  m_PieceSlider->SetValue(static_cast<float>(pieces));
  m_TextAwakeCoin->SetText(std::to_string(cur.Coin()));
  if (const cfg::ItemConfigItem* piece = PetRows::Item(pet.baseId)) m_ImagePiece.Load(piece->Icon());
}

void PetDetailView::UpdateEnergy() {
  // Stopped before any early return, so a missing or fully charged pet leaves no countdown
  // running.
  StopEnergyRecoverUpdate();
  PetInfo* pet = Pet();
  if (!pet || !PetRows::Quality(pet->qualityLevel)) return;
  int max = PetData::instance()->GetMaxEnergy(*pet);
  m_EnergyProgress->SetMax(max);
  m_EnergyProgress->SetValue(pet->energy);
  // Previews the bar after awakening, one point longer and full: a maximum of 4 is drawn as 5 of 5
  // with the text 4+1.
  m_PreviewEnergy->SetMax(max + 1);
  m_PreviewEnergy->SetValue(max + 1);
  m_TextPreviewEnergy->SetText(eng::Format("{0}+1", max));
  m_RecoveryEnergy->SetMax(max);
  m_RecoveryEnergy->SetValue(pet->energy);
  m_TextEnergy->SetText(eng::Format("{0}/{1}", pet->energy, max));
  bool recovering = pet->energy < max;
  m_CtrlRecoveryState->SetIndex(recovering ? 0 : 1);
  m_Time->gameObject().SetActive(recovering);
  m_BtnRecover->gameObject().SetActive(recovering);
  m_BtnFast->gameObject().SetActive(recovering);
  m_TextRecovery->SetText(I18n::GetValue(recovering ? "恢复中" : "能量已满"));
  // A full pet has nothing to count down to, so the routine is started only below the maximum.
  if (!recovering) return;
  PaintCountdown(*pet);
  StartEnergyRecoverUpdate();
}

void PetDetailView::PaintCountdown(const PetInfo& pet) {
  PetSystem* system = PetSystem::instance();
  m_TextTime->SetText(eng::DateTime(system->GetNextEnergyLeftTime(pet)).ToString("HH:mm:ss"));
  int64_t cost = system->GetNextEnergyCostCount(pet);
  m_TextFastCost->SetText(std::to_string(cost));
  // The price of finishing the next point turns red when the player owns less of the time resource
  // than it costs.
  m_TextFastCost->SetColor(UserData::instance()->GetRes(kTime) < cost ? kShort : kWhite);
}

void PetDetailView::StartEnergyRecoverUpdate() {
  // Stopping first keeps a single countdown alive, even if this is called twice in a row.
  StopEnergyRecoverUpdate();
  m_EnergyRecoverUpdateRoutine = StartCoroutine(DoEnergyRecoverUpdate());
}

void PetDetailView::StopEnergyRecoverUpdate() {
  if (m_EnergyRecoverUpdateRoutine) StopCoroutine(m_EnergyRecoverUpdateRoutine);
  m_EnergyRecoverUpdateRoutine = {};
}

// The loop has no exit of its own and ends through StopEnergyRecoverUpdate. Ticks without a pet
// paint nothing.
eng::Routine PetDetailView::DoEnergyRecoverUpdate() {
  // The point itself comes from the pet energy timer, whose callback repaints.
  while (true) {
    co_await eng::WaitForSeconds{0.1f};
    if (const PetInfo* pet = Pet()) PaintCountdown(*pet);
  }
}

void PetDetailView::OnPetEnergyUpdate(PetInfo& pet) {
  // The signal reports whichever pet changed, so the others are filtered out by id.
  if (pet.id == m_PetId) UpdateEnergy();
}

void PetDetailView::OnResItemChange(const Event::ResItemChangeEvent& e) {
  // Only food triggers the full repaint. The balance of the time resource is read again on each
  // countdown tick.
  if (e.resId == kFood) UpdateInfo();
}

void PetDetailView::OnFeedDown(eng::PointerEventData&) {
  // This flag means the button is down and feeding may repeat. m_EnableFeedTrigger is set later,
  // once the press has lasted long enough to be a hold.
  m_EnableFeedProgress = true;
  if (m_WaitFeedRoutine) StopCoroutine(m_WaitFeedRoutine);
  m_WaitFeedRoutine = StartCoroutine(WaitStartFeed());
}

eng::Routine PetDetailView::WaitStartFeed() {
  co_await eng::WaitForSeconds{kFeedHoldSeconds};
  // The wait is over, so the handle is dropped before feeding; OnFeedUp and StopFeed then have
  // nothing to stop.
  m_WaitFeedRoutine = {};
  if (!m_EnableFeedProgress) co_return;
  // Marks the press as a hold, so the release does not feed once more.
  m_EnableFeedTrigger = true;
  // If a fill from an earlier tap is still running, no second one starts; FeedStep goes on by
  // itself because the progress flag is set.
  if (!m_IsUpgrading) OnFeedClick();
}

// A release before the hold time feeds one level, unless a fill is already running. The flags are
// cleared after that call, so FeedStep finds no held button and stops after this level. A fill in
// progress still completes its level.
void PetDetailView::OnFeedUp(eng::PointerEventData&) {
  if (!m_EnableFeedTrigger && !m_IsUpgrading) OnFeedClick();
  m_EnableFeedProgress = false;
  m_EnableFeedTrigger = false;
  if (m_WaitFeedRoutine) StopCoroutine(m_WaitFeedRoutine);
  m_WaitFeedRoutine = {};
}

// Checks one feed and starts its fill; nothing is charged yet. Each refusal clears the progress
// flag, which ends the repeat of a held button.
void PetDetailView::OnFeedClick() {
  PetInfo* pet = Pet();
  const cfg::PetLevelConfigItem* levelRow = pet ? PetRows::Level(pet->level) : nullptr;
  if (!levelRow || !PetRows::Quality(pet->qualityLevel)) {
    m_EnableFeedProgress = false;
    return;
  }
  int need = levelRow->Food();
  if (UserData::instance()->GetRes(kFood) < need) {
    ToastSystem::instance()->Show(I18n::GetValue("食物不足"));
    m_EnableFeedProgress = false;
    return;
  }
  if (pet->level >= PetData::instance()->GetQualityMaxLevel(*pet)) {
    ToastSystem::instance()->Show(I18n::GetValue("请进行觉醒"));
    m_EnableFeedProgress = false;
    return;
  }
  m_IsUpgrading = true;
  eng::Slider* slider = m_FeedSlider;
  // The tween fills the slider from its current value to 1, and the level is granted on
  // completion. The food cost is fixed now and handed to FeedStep.
  eng::Tweens::To<float>(
      eng::Handle<eng::Object>(slider), [slider] { return slider->value(); },
      [slider](const float& v) { slider->SetValue(v); }, 1.0f, kFeedSeconds)
      ->OnComplete(eng::Action<>([this, need] { FeedStep(need); }, "FeedStep"));
}

void PetDetailView::FeedStep(int need) {
  // Cleared before the checks, so an early return still lets the next press feed.
  m_IsUpgrading = false;
  // Looked up again, since the pet may have been removed during the fill.
  PetInfo* pet = Pet();
  if (!pet) return;
  // The earlier check only compared the balance. This call takes the food, which may have been
  // spent elsewhere during the fill.
  if (!UserData::instance()->TrySpend(kFood, need)) {
    ToastSystem::instance()->Show(I18n::GetValue("食物不足"));
    m_EnableFeedProgress = false;
    return;
  }
  pet->level += 1;
  PetData::instance()->Save();
  // Repaints before the effects and before a repeat: the level label is current, and below the cap
  // the slider is back at 0.
  UpdateInfo();
  UISound::Play("Audio/pet_upgrade");
  m_UpgradeEffect->Show();
  m_LevelEffect->Show(pet->quality, m_TextLevel->transform().position());
  AchievementSystem::instance()->UpdatePetLevel(nullptr);
  Framework::EventManager::instance()->Post(Event::PetInfoChangeEvent{});
  RedDotSystem::instance()->CheckChange(cfg::RedDotType::Pet);
  // Still held, so the next level begins with fresh checks: after going from level 5 to 6, the
  // cost is read from row 6.
  if (m_EnableFeedProgress) OnFeedClick();
}

// Ends feeding at any stage and resets the flags and the slider. Food is taken only in FeedStep,
// so a fill that has not completed has cost nothing.
void PetDetailView::StopFeed() {
  eng::Tweens::Kill(m_FeedSlider);
  if (m_WaitFeedRoutine) StopCoroutine(m_WaitFeedRoutine);
  m_WaitFeedRoutine = {};
  m_IsUpgrading = m_EnableFeedProgress = m_EnableFeedTrigger = false;
  m_FeedSlider->SetValue(0);
}

// Moves the pet one quality step up. Pieces, coins, level and the existence of a next step are all
// checked before anything is taken, so a refusal costs nothing.
void PetDetailView::OnAwakeClick() {
  PetInfo* pet = Pet();
  if (!pet || !PetRows::Complete(*pet)) return;
  const cfg::PetQualityLevelConfigItem& cur = *PetRows::Quality(pet->qualityLevel);
  UserData* user = UserData::instance();
  if (Pieces(*pet) < cur.Piece()) {
    ToastSystem::instance()->Show(I18n::GetValue("碎片不足"));
    return;
  }
  if (user->GetRes(kCoin) < cur.Coin()) {
    ToastSystem::instance()->Show(I18n::GetValue("金币不足"));
    return;
  }
  if (pet->level < cur.NeedLevel()) {
    ToastSystem::instance()->Show(I18n::GetValue("90006"));
    return;
  }
  const cfg::PetQualityLevelConfigItem* next = PetRows::NextQuality(pet->qualityLevel);
  // The last step has no successor, so the click ends here without a charge.
  if (!next) return;
  if (!user->TrySpend(kCoin, cur.Coin())) {
    ToastSystem::instance()->Show(I18n::GetValue("金币不足"));
    return;
  }
  // The bag is written in the same step as the pet, so no restart finds the pieces back.
  GoodsData::instance()->delGoods(pet->baseId, cur.Piece());
  GoodsData::instance()->save();
  // The price came from the current row, while the new state comes from the next one. Energy is
  // overwritten with that row's value, not added to what was left.
  pet->qualityLevel = next->Id();
  pet->quality = next->Quality();
  pet->energy = next->Energy();
  PetData::instance()->Save();
  m_UpgradeEffect->Show();
  // Steps count from 1 and dots from 0, so step 3 plays its effect on dot 2.
  int dot = PetData::GetLevelInQuality(pet->qualityLevel) - 1;
  m_AwakeEffect->Show(pet->quality, m_AwakeProgress->GetDotPosition(dot));
  AchievementSystem::instance()->UpdatePetQuality(nullptr);
  UpdateInfo();
  UISound::Play("Audio/pet_upgrade");
  // Sent after the save and the repaint, so listeners read the raised pet.
  Framework::EventManager::instance()->Post(Event::PetInfoChangeEvent{});
  RedDotSystem::instance()->CheckChange(cfg::RedDotType::Pet);
}

void PetDetailView::OnFoodClick() { Framework::UIManager::instance()->Show("ShopExchangeView"); }

void PetDetailView::OnFastRecoverClick() {
  if (PetInfo* pet = Pet()) PetSystem::instance()->FastEnergy(*pet);
}

void PetDetailView::OnRecoverClick() {
  // The recovery dialog gets the pet's id in a bundle, not a pointer, and looks the record up
  // itself.
  if (PetInfo* pet = Pet()) Framework::UIManager::instance()->Show("PetEnergyView", PetBundle::Of(*pet));
}

void PetDetailView::OnEnergyDetailClick() { Framework::UIManager::instance()->Show("PetEnergyDesView"); }

}  // namespace Game
