/*
 * Shows one pet's energy with a running countdown and passes the two refill buttons on to
 * PetSystem. OnShow takes the pet's id from the bundle, subscribes to energy changes and calls
 * UpdateEnergy, which paints the bar and starts the countdown if the pet is below its maximum. A
 * later change comes back through OnPetEnergyUpdate and runs UpdateEnergy again. OnHide undoes the
 * subscription and stops the countdown.
 */
#include "screens/pet/PetEnergyView.h"

#include <string>

#include "data/player/PetData.h"
#include "data/system/PetSystem.h"
#include "engine/core/DateTime.h"
#include "engine/ui/Button.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/UITween.h"
#include "framework/ui/ViewFactory.h"
#include "screens/pet/PetBundle.h"
#include "screens/pet/PetRows.h"

namespace Game {

GAME_REGISTER_VIEW(PetEnergyView);
ENG_REGISTER_VIEW_BINDINGS(PetEnergyView, "Prefab/View/PetEnergyView", PetEnergyView::kBindings);

void PetEnergyView::OnInit() {
  m_ProgressBarEnergy = std::make_unique<DotProgressBar>();
  m_ProgressBarEnergy->Init(BindNode("Content/EnergyProgress"));
  m_TextRecoveryTime = Bind<eng::Text>("Content/TextTime");
  m_TextCost = Bind<eng::Text>("Content/BtnDiamond/Text");
  Bind<eng::Button>("ContentBg/BtnClose")->onClick.AddListener([this] { Hide(); });
  Bind<eng::Button>("Content/BtnAd")->onClick.AddListener(ENG_METHOD(this, OnAdFastClick));
  Bind<eng::Button>("Content/BtnDiamond")->onClick.AddListener(ENG_METHOD(this, OnDiamondFastClick));
}

void PetEnergyView::OnShow() {
  Framework::UITween::ScaleIn(this);
  m_PetId = PetBundle::Id(bundle);
  PetSystem::instance()->OnPetEnergyChange.Add(ENG_METHOD(this, OnPetEnergyUpdate));
  m_TextCost->SetText(std::to_string(PetSystem::kDiamondRefillCost));
  UpdateEnergy();
}

void PetEnergyView::OnHide() {
  PetSystem::instance()->OnPetEnergyChange.Remove(ENG_METHOD(this, OnPetEnergyUpdate));
  StopEnergyRecoverUpdate();
}

PetInfo* PetEnergyView::Pet() const {
  PetInfo* pet = PetData::instance()->GetPetById(m_PetId);
  // An unhatched pet counts as no pet, so callers need a single null test.
  return pet && !pet->IsEge() ? pet : nullptr;
}

void PetEnergyView::UpdateEnergy() {
  // Stopping first keeps it to one countdown at a time however often this runs, and leaves none
  // behind on the early returns below.
  StopEnergyRecoverUpdate();
  PetInfo* pet = Pet();
  if (!pet || !PetRows::Quality(pet->qualityLevel)) return;
  int max = PetData::instance()->GetMaxEnergy(*pet);
  m_ProgressBarEnergy->SetMax(max);
  m_ProgressBarEnergy->SetValue(pet->energy);
  if (pet->energy >= max) {
    m_TextRecoveryTime->SetText(Framework::I18n::GetValue("体力充沛！"));
    return;
  }
  // Painted here as well because the routine waits 0.1 seconds before its first update.
  m_TextRecoveryTime->SetText(eng::DateTime(PetSystem::instance()->GetNextEnergyLeftTime(*pet)).ToString("HH:mm:ss"));
  m_EnergyRecoverUpdateRoutine = StartCoroutine(DoEnergyRecoverUpdate());
}

eng::Routine PetEnergyView::DoEnergyRecoverUpdate() {
  // Never ends at zero: the point itself comes from the pet energy timer.
  while (true) {
    co_await eng::WaitForSeconds{0.1f};
    // Looked up afresh on each pass, since the pet may be gone after the wait; the last time then
    // stays on screen.
    if (const PetInfo* pet = Pet())
      m_TextRecoveryTime->SetText(
          eng::DateTime(PetSystem::instance()->GetNextEnergyLeftTime(*pet)).ToString("HH:mm:ss"));
  }
}

void PetEnergyView::StopEnergyRecoverUpdate() {
  if (m_EnergyRecoverUpdateRoutine) StopCoroutine(m_EnergyRecoverUpdateRoutine);
  // Clearing the handle is what makes countdownRunning() report false.
  m_EnergyRecoverUpdateRoutine = {};
}

void PetEnergyView::OnPetEnergyUpdate(PetInfo& pet) {
  // The callback is shared by all pets, so changes to others are ignored.
  if (pet.id == m_PetId) UpdateEnergy();
}

void PetEnergyView::OnDiamondFastClick() {
  // Nothing is repainted here; the bar changes once PetSystem reports the new energy.
  if (PetInfo* pet = Pet()) PetSystem::instance()->FastEnergyByDiamond(*pet);
}

void PetEnergyView::OnAdFastClick() {
  if (PetInfo* pet = Pet()) PetSystem::instance()->FastEnergyByAd(*pet);
}

}  // namespace Game
