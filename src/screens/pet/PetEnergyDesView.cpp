/*
 * Registers a dialog that scales in when shown and hides again when its close button is clicked.
 */
#include "screens/pet/PetEnergyDesView.h"

#include "engine/ui/Button.h"
#include "framework/ui/UITween.h"
#include "framework/ui/ViewFactory.h"

namespace Game {

GAME_REGISTER_VIEW(PetEnergyDesView);
ENG_REGISTER_VIEW_BINDINGS(PetEnergyDesView, "Prefab/View/PetEnergyDesView", PetEnergyDesView::kBindings);

void PetEnergyDesView::OnInit() {
  Bind<eng::Button>("ContentBg/BtnClose")->onClick.AddListener([this] { Hide(); });
}

void PetEnergyDesView::OnShow() { Framework::UITween::ScaleIn(this); }

}  // namespace Game
