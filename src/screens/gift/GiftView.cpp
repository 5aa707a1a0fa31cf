/*
 * Shows the gift box a won level holds and lets the player upgrade it once, for diamonds or an
 * advert, or move it to the gift store. Both upgrade paths ask NextBox whether an upgrade is open
 * and end in OnUpgrade, which changes the level's record, saves, redraws and posts an event. The
 * view works on the stored LevelInfo itself, not on a copy, so its changes are what gets saved.
 */
#include "screens/gift/GiftView.h"

#include <any>

#include "data/config/ConfigDataManager.h"
#include "data/config/ItemId.h"
#include "data/player/GiftData.h"
#include "data/player/LevelData.h"
#include "data/player/UserData.h"
#include "data/system/RewardedAds.h"
#include "data/system/ToastSystem.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "framework/constant/AdConst.h"
#include "framework/event/EventManager.h"
#include "framework/event/GiftStoreEvent.h"
#include "framework/event/GiftUpgradeEvent.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/UITween.h"
#include "framework/ui/ViewFactory.h"
#include "screens/panels/UISound.h"

namespace Game {

GAME_REGISTER_VIEW(GiftView);
ENG_REGISTER_VIEW_BINDINGS(GiftView, "Prefab/View/GiftView", GiftView::kBindings);

namespace {
const cfg::ItemConfigItem* ItemRow(int id) {
  return Framework::ConfigDataManager::Instance().tables->ItemConfig().GetOrDefault(id);
}
constexpr int kDiamond = static_cast<int>(Enum::ItemId::Diamond);
// The level's own record, which the dialog changes: given as such, or as a copy of it.
LevelInfo* StoredRecord(const std::any* value) {
  if (!value) return nullptr;
  if (auto* record = std::any_cast<LevelInfo*>(value)) return *record;
  // From a copy only the level number is used. Levels count from 1, so with 30 stored levels 1 to
  // 30 are accepted and 0 or 31 gives null.
  const auto* copy = std::any_cast<LevelInfo>(value);
  LevelData* levels = LevelData::instance();
  if (!copy || copy->level < 1 || copy->level > static_cast<int>(levels->levelData.size())) return nullptr;
  return &levels->GetLevelInfo(copy->level);
}

}  // namespace

void GiftView::OnInit() {
  Bind<eng::Button>("BtnClose")->onClick.AddListener(eng::Action<>([this] { Hide(); }, "Hide"));
  Bind<eng::Button>("BtnUpgrade")->onClick.AddListener(ENG_METHOD(this, OnUpgradeClick));
  Bind<eng::Button>("BtnAd")->onClick.AddListener(ENG_METHOD(this, OnAdClick));
  Bind<eng::Button>("BtnStore")->onClick.AddListener(ENG_METHOD(this, OnStoreClick));
  m_TextCost = Bind<eng::Text>("BtnUpgrade/TextCost");
  m_ItemCur.Init(BindNode("GiftRoot/Cur"));
  m_ItemNext.Init(BindNode("GiftRoot/Next"));
  m_AnimState = sceneObject()->GetComponent<eng::Animator>();
}

void GiftView::OnShow() {
  Framework::UITween::ScaleIn(this);
  m_LevelInfo = StoredRecord(bundle ? &bundle->objectValue : nullptr);
  if (!m_LevelInfo || !ItemRow(m_LevelInfo->gift)) {
    eng::Log::Warning("GiftView shown without a level that holds a gift box");
    // With the record dropped, the upgrade, advert and store handlers do nothing if a click still
    // arrives while the view hides.
    m_LevelInfo = nullptr;
    Hide();
    return;
  }
  UpdateData();
}

// Param of the current box's row is the id of the box it upgrades to. Null means no upgrade: no
// level, one already made, or no row with that id.
const cfg::ItemConfigItem* GiftView::NextBox() const {
  if (!m_LevelInfo || m_LevelInfo->hasUpgrade) return nullptr;
  const cfg::ItemConfigItem* cur = ItemRow(m_LevelInfo->gift);
  return cur ? ItemRow(cur->Param()) : nullptr;
}

void GiftView::UpdateData() {
  const cfg::ItemConfigItem* cur = m_LevelInfo ? ItemRow(m_LevelInfo->gift) : nullptr;
  if (!cur) return;
  m_ItemCur.SetData(*cur);
  const cfg::ItemConfigItem* next = NextBox();
  // Without a next box the upgraded pose is played, and the next item and the cost keep their old
  // contents.
  if (!next) {
    if (m_AnimState) m_AnimState->Play("StateUpgrade");
    return;
  }
  if (m_AnimState) m_AnimState->Play("State");
  m_ItemNext.SetData(*next);
  m_TextCost->SetText(std::to_string(cur->Param2()));
}

void GiftView::OnUpgradeClick() {
  const cfg::ItemConfigItem* next = NextBox();
  if (!next) return;
  // The cost belongs to the current box, so it must be read before OnUpgrade replaces the gift id.
  // NextBox returning a row also proves that this row exists.
  int price = ItemRow(m_LevelInfo->gift)->Param2();
  if (!UserData::instance()->TrySpend(kDiamond, price)) {
    ToastSystem::instance()->Show(Framework::I18n::GetValue("钻石不足"));
    return;
  }
  OnUpgrade(*next);
}

void GiftView::OnAdClick() {
  if (!NextBox()) return;
  IRewardedAd* ad = RewardedAds::Get(Framework::AdConst::Rewarded());
  if (!ad) return;
  // The view may be unloaded before the advert closes.
  ad->OnAdClosed = eng::Action<bool>(
      [this, alive = std::weak_ptr<int>(m_alive)](bool reward) {
        if (!alive.expired()) OnAdCallback(reward);
      },
      "OnAdCallback");
  ad->Show();
}

void GiftView::OnAdCallback(bool reward) {
  if (!reward) return;
  // The box may have been upgraded or stored while the advert played.
  const cfg::ItemConfigItem* next = NextBox();
  if (!next) return;
  UserData::instance()->adCount = UserData::instance()->adCount.value() + 1;
  OnUpgrade(*next);
}

// Setting hasUpgrade closes the upgrade for this box: NextBox then returns null, so UpdateData
// shows the upgraded pose and further clicks or a late advert reward change nothing.
void GiftView::OnUpgrade(const cfg::ItemConfigItem& next) {
  m_LevelInfo->gift = next.Id();
  m_LevelInfo->hasUpgrade = true;
  LevelData::instance()->Save();
  UpdateData();
  UISound::Play("Audio/upgrade");
  Framework::EventManager::instance()->Post(Event::GiftUpgradeEvent{m_LevelInfo->level});
}

void GiftView::OnStoreClick() {
  if (!m_LevelInfo || !m_LevelInfo->HasGift()) return;
  if (GiftData::instance()->IsFull()) {
    ToastSystem::instance()->Show(Framework::I18n::GetValue("礼盒库已满"));
    return;
  }
  Hide();
  // Kept in a local because the record's gift is set to 0 before the event that carries the id.
  int id = m_LevelInfo->gift;
  GiftData::instance()->AddGift(id);
  m_LevelInfo->gift = 0;
  m_LevelInfo->hasUpgrade = false;
  LevelData::instance()->Save();
  eng::Transform* cur = m_ItemCur.transform();
  // Posted once the level record is cleared and saved, so listeners see the box as stored. The
  // icon node and its world position go along as the start of a flight to the gift button.
  Framework::EventManager::instance()->Post(
      Event::GiftStoreEvent{m_LevelInfo->level, m_ItemCur.GetImage(), id, cur ? cur->position() : eng::Vector3{}});
}

}  // namespace Game
