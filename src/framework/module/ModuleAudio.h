#pragma once
// The clip batches of the module loaders: one batch per list, each loaded clip registered
// with the audio manager under the name at its position (an empty slot is reported there).
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/core/Routine.h"

namespace eng {
class AudioClip;
}

namespace Game {

class ModuleAudio {
 public:
  using Batch = std::shared_ptr<eng::AssetBatchRequest<eng::AudioClip>>;
  // Starts the batch into handle, waits for it and registers the clips.
  static eng::Routine Load(const std::vector<std::string>& clipNames, Batch& handle);
  static void Register(const std::vector<std::string>& clipNames, const Batch& batch);
  // Fraction complete, 0 before the batch exists.
  static float Progress(const Batch& batch) { return batch ? batch->progress() : 0; }
};

}  // namespace Game
