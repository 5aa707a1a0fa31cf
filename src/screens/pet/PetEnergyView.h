#pragma once
// Refills one pet's energy for diamonds or a rewarded advert and counts down to its next
// point; the decisions are the pet system's, and the dialog repaints on its change callback.
#include <memory>

#include "data/player/PetInfo.h"
#include "engine/core/Routine.h"
#include "engine/templates/ViewBindings.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIView.h"
#include "screens/hall/DotProgressBar.h"

namespace Game {

class PetEnergyView : public Framework::UIView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"Content/EnergyProgress", eng::BindingKind::Node},
      {"Content/TextTime", eng::BindingKind::Component, "Text"},
      {"Content/BtnDiamond/Text", eng::BindingKind::Component, "Text"},
      {"ContentBg/BtnClose", eng::BindingKind::Component, "Button"},
      {"Content/BtnAd", eng::BindingKind::Component, "Button"},
      {"Content/BtnDiamond", eng::BindingKind::Component, "Button"},
  };

  void UpdateEnergy();
  void OnPetEnergyUpdate(PetInfo& pet);
  void OnDiamondFastClick();
  void OnAdFastClick();

  int petId() const { return m_PetId; }
  eng::Text* textRecoveryTime() const { return m_TextRecoveryTime; }
  DotProgressBar& energyProgress() { return *m_ProgressBarEnergy; }
  bool countdownRunning() const { return static_cast<bool>(m_EnergyRecoverUpdateRoutine); }

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  PetInfo* Pet() const;
  void StopEnergyRecoverUpdate();
  eng::Routine DoEnergyRecoverUpdate();

  int m_PetId = 0;
  std::unique_ptr<DotProgressBar> m_ProgressBarEnergy;
  eng::Text* m_TextRecoveryTime = nullptr;
  eng::Text* m_TextCost = nullptr;
  eng::RoutineHandle m_EnergyRecoverUpdateRoutine;
};

}  // namespace Game
