#pragma once
// Pet screens pass a pet as its instance id (a PetInfo pointer is accepted too) and look
// it up again when they use it, so a screen never holds a record the pet data removed.
#include <any>

#include "data/player/PetData.h"
#include "framework/event/Bundle.h"

namespace Game::PetBundle {

inline Framework::BundlePtr Of(const PetInfo& pet) {
  auto bundle = std::make_shared<Framework::Bundle>();
  bundle->objectValue = pet.id;
  return bundle;
}

// The instance id the bundle names, or 0.
inline int Id(const Framework::BundlePtr& bundle) {
  if (!bundle) return 0;
  if (const int* id = std::any_cast<int>(&bundle->objectValue)) return *id;
  if (PetInfo* const* pet = std::any_cast<PetInfo*>(&bundle->objectValue)) return *pet ? (*pet)->id : 0;
  return 0;
}

}  // namespace Game::PetBundle
