/*
 * Builds a new strategy on each call and hands it to the caller, who owns it.
 */
#include "play/EmitAdapterManager.h"

#include "play/AdvanceEmitAdapter.h"
#include "play/EasyEmitAdapter.h"

namespace Game {

std::unique_ptr<EmitAdapter> EmitAdapterManager::GetAdapter(int level) const {
  if (level <= 9) return std::make_unique<EasyEmitAdapter>();
  return std::make_unique<AdvanceEmitAdapter>();
}

}  // namespace Game
