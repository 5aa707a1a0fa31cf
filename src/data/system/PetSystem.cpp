/*
 * Regenerates pet energy from stored timestamps and sells faster refills for time items, diamonds
 * or an advert. A repeating routine ticks the pets, but the amount gained comes from the clock, so
 * a late tick still pays the periods missed. In each pet, energyTime marks the start of the period
 * now running; the code that changes energy here moves it too, then raises OnPetEnergyChange.
 */
#include "data/system/PetSystem.h"

#include <algorithm>

#include "data/config/ItemId.h"
#include "data/config/RedDotType.h"
#include "data/player/PetData.h"
#include "data/player/UserData.h"
#include "data/system/RedDotSystem.h"
#include "data/system/RewardedAds.h"
#include "data/system/ScreenBridge.h"
#include "data/system/ToastSystem.h"
#include "engine/core/App.h"
#include "engine/core/DateTime.h"
#include "engine/core/RoutineScheduler.h"
#include "framework/constant/AdConst.h"

namespace Game {

namespace {
int64_t Now() { return eng::DateTime::Now().Ticks(); }
void Toast(const std::string& key) { ToastSystem::instance()->Show(ScreenBridge::GetValue(key).value_or(key)); }
constexpr int kTimeItem = static_cast<int>(Enum::ItemId::Time);
constexpr int kDiamond = static_cast<int>(Enum::ItemId::Diamond);
}  // namespace

void PetSystem::OnLoad() {
  RedDotSystem::instance()->AddCheckFunction(cfg::RedDotType::Pet, [] { return PetSystem::instance()->CheckPet(); });
}

void PetSystem::OnUnload() { RedDotSystem::instance()->RemoveCheckFunction(cfg::RedDotType::Pet); }

void PetSystem::StartEnergyUpdate() {
  // Stopping first keeps a second start from leaving two routines running.
  StopEnergyUpdate();
  m_EnergyUpdateRoutine = StartCoroutine(DoEnergyUpdate());
}

void PetSystem::StopEnergyUpdate() {
  if (m_EnergyUpdateRoutine) StopCoroutine(m_EnergyUpdateRoutine);
  m_EnergyUpdateRoutine = {};
}

bool PetSystem::IsEnergyUpdateRunning() const {
  eng::App* app = eng::App::TryCurrent();
  return m_EnergyUpdateRoutine && app && app->routines().IsRunning(m_EnergyUpdateRoutine);
}

eng::Routine PetSystem::DoEnergyUpdate() {
  for (;;) {
    // Ticks before the first wait, so energy earned while the routine was stopped arrives at once.
    EnergyTick();
    co_await eng::WaitForSeconds{m_UpdateInterval};
  }
}

bool PetSystem::EnergyTick() {
  PetData* data = PetData::instance();
  bool changed = false;
  // UpdateEnergy stands left of the || so that it runs for every pet; the other way round, the
  // first change would skip the rest.
  for (PetInfo* pet : data->GetPetList()) changed = UpdateEnergy(*pet) || changed;
  if (changed) data->Save();
  return changed;
}

void PetSystem::CheckFightPet() { PetData::instance()->CheckFightPetEnergy(); }

bool PetSystem::CheckPet() {
  PetData* data = PetData::instance();
  for (const PetInfo* pet : data->GetPetList())
    if (!pet->IsEge() && (data->IsPetUpgradable(*pet) || data->IsPetAdvanced(*pet))) return true;
  return false;
}

// Pays whole elapsed periods up to the cap. With energy 3, cap 10 and 2.5 periods elapsed, energy
// becomes 5 and energyTime moves on by 2 periods, leaving half a period counted. A clock set back
// gives a negative elapsed time and changes nothing.
bool PetSystem::UpdateEnergy(PetInfo& pet) {
  if (pet.IsEge()) return false;
  int64_t now = Now();
  int64_t elapsed = now - pet.energyTime;
  if (elapsed < kEnergyPeriodTicks) return false;
  int64_t periods = elapsed / kEnergyPeriodTicks;
  int cap = PetData::instance()->GetMaxEnergy(pet);
  if (pet.energy >= cap) pet.energyTime = now;
  // The unfinished part of the current period carries over.
  pet.energyTime += periods * kEnergyPeriodTicks;
  pet.energy = static_cast<int>(std::min<int64_t>(cap, pet.energy + periods));
  // At the cap the count restarts from now, so whole periods spent full are not paid out later.
  if (pet.energy >= cap) pet.energyTime = now;
  OnPetEnergyChange.Invoke(pet);
  return true;
}

int64_t PetSystem::GetNextEnergyLeftTime(const PetInfo& pet) const {
  return std::max<int64_t>(0, pet.energyTime + kEnergyPeriodTicks - Now());
}

int64_t PetSystem::GetNextEnergyCostCount(const PetInfo& pet) const {
  // Divides before multiplying, so only whole seconds cost: 90.7 seconds left give 90 * 30 = 2700,
  // and less than one second gives 0.
  return GetNextEnergyLeftTime(pet) / eng::TimeSpan::kTicksPerSecond * 30;
}

bool PetSystem::RefuseWhenFull(const PetInfo& pet) {
  if (pet.energy < PetData::instance()->GetMaxEnergy(pet)) return false;
  Toast("体力充沛！");
  return true;
}

void PetSystem::Refill(PetInfo& pet) {
  pet.energy = PetData::instance()->GetMaxEnergy(pet);
  pet.energyTime = Now();
  PetData::instance()->Save();
  OnPetEnergyChange.Invoke(pet);
}

void PetSystem::FastEnergy(PetInfo& pet) {
  int64_t cost = GetNextEnergyCostCount(pet);
  // Less than a second is left, so the next tick will bring the point for free.
  if (cost <= 0) return;
  if (RefuseWhenFull(pet)) return;
  UserData* user = UserData::instance();
  if (user->GetRes(kTimeItem) < cost) {
    Toast("90007");
    return;
  }
  user->subRes(kTimeItem, static_cast<int>(cost), false, eng::Vector3{});
  pet.energy = std::min(PetData::instance()->GetMaxEnergy(pet), pet.energy + 1);
  // The bought point replaces the one being waited for, so a full new period starts now.
  pet.energyTime = Now();
  PetData::instance()->Save();
  OnPetEnergyChange.Invoke(pet);
}

void PetSystem::FastEnergyByDiamond(PetInfo& pet) {
  UserData* user = UserData::instance();
  // The balance is tested before the cap, so a full pet with too few diamonds gets the diamond
  // message.
  if (user->GetRes(kDiamond) < kDiamondRefillCost) {
    Toast("钻石不足");
    return;
  }
  if (RefuseWhenFull(pet)) return;
  user->subRes(kDiamond, kDiamondRefillCost, false, eng::Vector3{});
  Refill(pet);
}

void PetSystem::FastEnergyByAd(PetInfo& pet) {
  if (RefuseWhenFull(pet)) return;
  IRewardedAd* ad = RewardedAds::Get(Framework::AdConst::Rewarded());
  if (!ad) return;
  // Replaces any earlier handler: only the last pet asked for is filled.
  ad->OnAdClosed = eng::Action<bool>([id = pet.id](bool reward) {
    if (PetSystem::HasInstance()) PetSystem::instance()->OnAdCallback(reward, id);
  });
  ad->Show();
}

void PetSystem::OnAdCallback(bool reward, int petId) {
  if (reward) {
    if (PetInfo* pet = PetData::instance()->GetPetById(petId)) Refill(*pet);
  }
  // Loads the next advert whether or not this one was rewarded, so that a later request has one to
  // show.
  if (IRewardedAd* ad = RewardedAds::Get(Framework::AdConst::Rewarded())) ad->Load();
}

}  // namespace Game
