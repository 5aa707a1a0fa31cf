/*
 * Drives SDL_mixer for one music stream and a fixed set of effect channels, and keeps its own view
 * of the music state. Play requests are recorded before the check for an open mixer, so a silent
 * device logs the same calls as a real one. Clips are held by shared pointer for as long as the
 * mixer may read them, and released before it closes.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
// Rounds to the mixer's 0..128 scale: 0.7 gives 89.6 + 0.5, cut to 90.
int MixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

AudioDevice::AudioDevice() : m_channelClips(kEffectChannels) {
  if (App::Current().options().headless) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::WarningF("no audio device ({0}): sound is silent", SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::WarningF("no audio device ({0}): sound is silent", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kEffectChannels);
  m_open = true;
}

AudioDevice::~AudioDevice() {
  if (!m_open) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  // Clips that nobody else holds are freed here, while the mixer that owns their decoded forms is
  // still open.
  m_music.reset();
  m_channelClips.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::PlayMusic(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) {
  if (!clip) return;
  m_records.push_back({"music", clip->name(), volume, loop});
  m_music = clip;
  m_musicOn = true;
  m_musicPaused = false;
  if (!m_open) return;
  if (Mix_Music* music = clip->music()) {
    Mix_VolumeMusic(MixVolume(volume));
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) Log::WarningF("music {0}: {1}", clip->name(), Mix_GetError());
  } else {
    Log::WarningF("music {0} cannot be decoded", clip->name());
  }
}

void AudioDevice::SetMusicVolume(float volume) {
  if (m_open) Mix_VolumeMusic(MixVolume(volume));
}

void AudioDevice::PauseMusic() {
  if (!m_musicOn) return;
  m_records.push_back({"pause", m_music ? m_music->name() : "", 0});
  m_musicPaused = true;
  if (m_open) Mix_PauseMusic();
}

void AudioDevice::ResumeMusic() {
  if (!m_musicOn || !m_musicPaused) return;
  m_records.push_back({"resume", m_music ? m_music->name() : "", 0});
  m_musicPaused = false;
  if (m_open) Mix_ResumeMusic();
}

void AudioDevice::StopMusic() {
  if (m_musicOn) m_records.push_back({"stop", m_music ? m_music->name() : "", 0});
  m_musicOn = false;
  m_musicPaused = false;
  if (m_open) Mix_HaltMusic();
  m_music.reset();
}

bool AudioDevice::musicPlaying() const {
  if (!m_musicOn || m_musicPaused) return false;
  // With no mixer to ask, music counts as playing until StopMusic or FinishMusic, even a clip that
  // does not loop.
  return !m_open || Mix_PlayingMusic() != 0;
}

void AudioDevice::FinishMusic() {
  // Unlike StopMusic this adds no record and keeps the clip.
  m_musicOn = false;
  if (m_open) Mix_HaltMusic();
}

void AudioDevice::PlayEffect(const std::shared_ptr<AudioClip>& clip, float volume) {
  if (!clip) return;
  m_records.push_back({"effect", clip->name(), volume});
  if (!m_open) return;
  Mix_Chunk* chunk = clip->chunk();
  if (!chunk) {
    Log::WarningF("effect {0} cannot be decoded", clip->name());
    return;
  }
  int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel < 0) {
    // Every channel busy: cut the one that started first.
    channel = Mix_GroupOldest(-1);
    if (channel >= 0) channel = Mix_PlayChannel(channel, chunk, 0);
  }
  // The channel number indexes m_channelClips below, so it must lie within the pool.
  if (channel < 0 || channel >= kEffectChannels) return;
  Mix_Volume(channel, MixVolume(volume));
  // Done only once the channel carries the new chunk, since the overwrite may free the clip that
  // played there before.
  m_channelClips[static_cast<size_t>(channel)] = clip;  // keeps the chunk alive while it plays
}

}  // namespace eng
