/*
 * Plays a clip, loading it first when the manager can't find it; without a manager nothing
 * happens.
 */
#include "screens/panels/UISound.h"

#include "framework/audio/AudioManager.h"

namespace Game {

void UISound::Play(const std::string& clip) {
  Framework::AudioManager* audio = Framework::AudioManager::instance();
  if (!audio) return;
  if (!audio->FindAudioClip(clip)) audio->LoadAudioClip(clip, clip);
  audio->PlaySfx(clip);
}

}  // namespace Game
