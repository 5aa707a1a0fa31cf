/*
 * Routes each resource id either to a named stored value (life, diamond, ads, ad tickets) or to a
 * cached dictionary backed by PlayerPrefs. addRes and subRes change the amount first and then post
 * the matching event, so listeners read the new balance. Life has a second path: its change
 * callback stamps lifeTime when the amount falls below the cap, also for code that writes life
 * directly.
 */
#include "data/player/UserData.h"

#include "data/config/ConfigDataManager.h"
#include "data/config/ItemId.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "framework/constant/GameConst.h"
#include "framework/event/AdTicketChangeEvent.h"
#include "framework/event/DiamondChangeEvent.h"
#include "framework/event/EventManager.h"
#include "framework/event/LifeChangeEvent.h"
#include "framework/event/ResItemChangeEvent.h"

namespace Game {

namespace {
using Enum::ItemId;
using Framework::GameConst;

// The table amount serves as the default of a stored value, so it matters for a player with
// nothing saved yet.
int StartCount(ItemId id) {
  return Framework::ConfigDataManager::Instance().tables->ItemConfig().Get(static_cast<int>(id)).Count();
}
std::string ResKey(int resId) { return eng::Format("ResItem{0}", resId); }
}  // namespace

UserData::UserData()
    : life("life", StartCount(ItemId::Life)),
      diamond("diamond", StartCount(ItemId::Diamond)),
      adTicket("adTicket", StartCount(ItemId::AdTicket)),
      adCount("adCount", StartCount(ItemId::Ad)) {
  // 0 means the pointer was not set yet and moves it to the first star row; a negative value means
  // finished and must stay untouched.
  if (progressStarId.value() == 0) {
    const auto& stars = Framework::ConfigDataManager::Instance().tables->LevelStarConfig().DataList();
    if (!stars.empty()) progressStarId = stars.front()->Id();
  }
  // Leaving the cap starts the interval at that moment, whoever spends (the level charges
  // life directly), so lives never refill at once for the time spent waiting at full.
  m_lastLife = life.value();
  // Subscribed after m_lastLife is seeded, so the first change is compared with the loaded amount
  // and not with 0.
  life.onDataChange.Add(ENG_METHOD(this, OnLifeChange));
}

// Only the step across the cap stamps the time. If the limit were 5, going from 5 to 4 would
// stamp, while 6 to 5 or 4 to 3 would leave lifeTime alone, so spending more does not restart a
// running interval.
void UserData::OnLifeChange(int newLife) {
  if (m_lastLife >= GameConst::LIFE_LIMIT && newLife < GameConst::LIFE_LIMIT) lifeTime = eng::DateTime::Now().Ticks();
  m_lastLife = newLife;
}

// Ids without a named value fall through to the dictionary, where one that was never stored reads
// as 0.
int UserData::GetRes(int id) {
  switch (static_cast<ItemId>(id)) {
    case ItemId::Life: return life.value();
    case ItemId::Diamond: return diamond.value();
    case ItemId::Ad: return adCount.value();
    case ItemId::AdTicket: return adTicket.value();
    default: return GetDictRes(id);
  }
}

void UserData::addRes(int id, int value, bool effect, eng::Vector3 position) {
  switch (static_cast<ItemId>(id)) {
    case ItemId::Life:
      life = life.value() + value;
      notifyLifeChange(effect, position);
      break;
    case ItemId::Diamond:
      diamond = diamond.value() + value;
      notifyDiamondChange(effect, position);
      break;
    // The ad count changes without posting an event, here and in subRes.
    case ItemId::Ad: adCount = adCount.value() + value; break;
    case ItemId::AdTicket:
      adTicket = adTicket.value() + value;
      notifyAdTicketChange(effect, position);
      break;
    default:
      AddDictRes(id, value);
      notifyResItemChange(id, effect, position);
      break;
  }
}

void UserData::subRes(int id, int value, bool effect, eng::Vector3 position) {
  switch (static_cast<ItemId>(id)) {
    case ItemId::Life:
      life = life.value() - value;
      notifyLifeChange(effect, position);
      break;
    case ItemId::Diamond:
      diamond = diamond.value() - value;
      notifyDiamondChange(effect, position);
      break;
    case ItemId::Ad: adCount = adCount.value() - value; break;
    case ItemId::AdTicket:
      adTicket = adTicket.value() - value;
      notifyAdTicketChange(effect, position);
      break;
    default:
      SubDictRes(id, value);
      notifyResItemChange(id, effect, position);
      break;
  }
}

// With a balance of 30, an amount of 50 is refused and 30 leaves 0. A negative amount is refused
// because subtracting it would add to the balance. An amount of 0 succeeds and still goes through
// subRes.
bool UserData::TrySpend(int id, int amount) {
  if (amount < 0 || GetRes(id) < amount) return false;
  subRes(id, amount, false, eng::Vector3{});
  return true;
}

void UserData::addLife(int value, bool effect, eng::Vector3 position) {
  addRes(static_cast<int>(ItemId::Life), value, effect, position);
}

void UserData::notifyLifeChange(bool effect, eng::Vector3 position) {
  Event::LifeChangeEvent e;
  e.effect = effect;
  e.position = position;
  Framework::EventManager::instance()->Post(e);
}

void UserData::notifyDiamondChange(bool effect, eng::Vector3 position) {
  Event::DiamondChangeEvent e;
  e.effect = effect;
  e.position = position;
  Framework::EventManager::instance()->Post(e);
}

void UserData::notifyAdTicketChange(bool effect, eng::Vector3 position) {
  Event::AdTicketChangeEvent e;
  e.effect = effect;
  e.position = position;
  Framework::EventManager::instance()->Post(e);
}

void UserData::notifyResItemChange(int resId, bool effect, eng::Vector3 position) {
  Event::ResItemChangeEvent e;
  e.resId = resId;
  e.effect = effect;
  e.position = position;
  Framework::EventManager::instance()->Post(e);
}

// The first access loads the amount from PlayerPrefs; later ones use the map, so a value written
// to the key elsewhere would not be seen. The reference stays valid when the map grows, since
// unordered_map does not move its elements.
int& UserData::CachedDictRes(int resId) {
  auto it = m_ResDict.find(resId);
  if (it == m_ResDict.end()) it = m_ResDict.emplace(resId, eng::PlayerPrefs::GetInt(ResKey(resId), 0)).first;
  return it->second;
}

int UserData::GetDictRes(int resId) { return CachedDictRes(resId); }

// Writes through to PlayerPrefs at once but posts no event; addRes does that after this call.
void UserData::AddDictRes(int resId, int value) {
  int& count = CachedDictRes(resId);
  count += value;
  eng::PlayerPrefs::SetInt(ResKey(resId), count);
}

void UserData::SubDictRes(int resId, int value) {
  int& count = CachedDictRes(resId);
  count -= value;
  eng::PlayerPrefs::SetInt(ResKey(resId), count);
}

// Replaces the amount and posts nothing, so a caller that wants the resource bar to follow must
// call notifyResItemChange.
void UserData::SetDictRes(int resId, int value) {
  int& count = CachedDictRes(resId);
  count = value;
  eng::PlayerPrefs::SetInt(ResKey(resId), count);
}

}  // namespace Game
