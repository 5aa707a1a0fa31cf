#pragma once
// The rules that change pets over time or for a price: the energy timer (one point per
// 30 minutes up to the pet's cap, worked out from stored time stamps so it catches up after
// a level), the three quick refills (Time items, diamonds, a rewarded advert), the line-up
// check that benches exhausted pets, and the check of the Pet red dot.
#include <cstdint>
#include <string>

#include "data/player/PetInfo.h"
#include "data/system/ISystem.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "framework/core/MonoSingleton.h"

namespace Game {

class PetSystem : public Framework::MonoSingleton<PetSystem>, public ISystem {
 public:
  static constexpr int64_t kEnergyPeriodTicks = 30 * 600'000'000LL;
  static constexpr int kDiamondRefillCost = 100;

  // Seconds between two energy ticks.
  float m_UpdateInterval = 0.1f;
  // After every energy change of a pet; the pet detail and energy views listen while shown.
  eng::Event<PetInfo&> OnPetEnergyChange;

  // Registers the Pet red dot's check (evaluated at once); OnUnload clears it.
  void OnLoad() override;
  void OnUnload() override;

  // (Re)starts the energy timer on this object, so there is never more than one.
  void StartEnergyUpdate();
  void StopEnergyUpdate();
  bool IsEnergyUpdateRunning() const;
  // A new energy routine, not started.
  eng::Routine DoEnergyUpdate();
  // One pass of the timer over every pet; the pet data is saved only when a pet changed.
  // True when one did.
  bool EnergyTick();

  // Benches the pets with no energy left.
  void CheckFightPet();
  // Some hatched pet can be fed or awakened.
  bool CheckPet();
  // One energy step of one pet; true when its energy or period changed (eggs never do).
  bool UpdateEnergy(PetInfo& pet);

  int64_t GetNextEnergyLeftTime(const PetInfo& pet) const;
  // In Time items: 30 per whole second left.
  int64_t GetNextEnergyCostCount(const PetInfo& pet) const;

  void FastEnergy(PetInfo& pet);
  void FastEnergyByDiamond(PetInfo& pet);
  void FastEnergyByAd(PetInfo& pet);
  // The advert's close handler for the pet with this instance id (gone meanwhile: no fill).
  void OnAdCallback(bool reward, int petId);

 private:
  // Fills the pet to its cap, restarts its period, saves and tells the listeners.
  void Refill(PetInfo& pet);
  // Toasts "体力充沛！" when the pet is already at its cap.
  bool RefuseWhenFull(const PetInfo& pet);

  eng::RoutineHandle m_EnergyUpdateRoutine;
};

}  // namespace Game
