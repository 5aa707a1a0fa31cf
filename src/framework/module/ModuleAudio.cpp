/*
 * Starts one batch, leaves it in the caller's handle so progress can be read meanwhile, and
 * registers the clips when it finishes.
 */
#include "framework/module/ModuleAudio.h"

#include "engine/audio/AudioClip.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/ResManager.h"

namespace Game {

eng::Routine ModuleAudio::Load(const std::vector<std::string>& clipNames, Batch& handle) {
  handle = Framework::ResManager::instance()->LoadAssetsAsync<eng::AudioClip>(clipNames);
  // This copy keeps the batch alive if the handle is reset during the wait.
  Batch batch = handle;
  co_await *batch;
  Register(clipNames, batch);
}

void ModuleAudio::Register(const std::vector<std::string>& clipNames, const Batch& batch) {
  auto* audio = Framework::AudioManager::instance();
  auto clips = batch->results();
  // Three names with two results register the third as null.
  for (size_t i = 0; i < clipNames.size(); ++i)
    audio->LoadAudioClip(clipNames[i], i < clips.size() ? clips[i] : nullptr);
}

}  // namespace Game
