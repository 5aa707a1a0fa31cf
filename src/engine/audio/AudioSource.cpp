/*
 * Lets many sources share the device's single music stream by remembering which one played last.
 * Volume, pause and stop calls reach the stream only from that owner; from another source they
 * change its own state at most. Effects bypass ownership and go straight to the device.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

namespace eng {

namespace {
const AudioSource*& MusicOwner() {
  static const AudioSource* owner = nullptr;
  return owner;
}
}  // namespace

// Both tests are needed: Stop clears m_playing but leaves the owner pointer set.
bool AudioSource::OwnsMusic() const { return MusicOwner() == this && m_playing; }

void AudioSource::SetVolume(float v) {
  m_volume = std::clamp(v, 0.0f, 1.0f);
  if (OwnsMusic()) AudioDevice::Instance().SetMusicVolume(Effective());
}

void AudioSource::SetMute(bool m) {
  m_mute = m;
  if (OwnsMusic()) AudioDevice::Instance().SetMusicVolume(Effective());
}

void AudioSource::Play() {
  if (!clip) return;
  MusicOwner() = this;
  m_playing = clip;
  AudioDevice::Instance().PlayMusic(clip, loop, Effective());
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  AudioDevice::Instance().PlayEffect(oneShot, Effective() * std::clamp(volumeScale, 0.0f, 1.0f));
}

void AudioSource::Pause() {
  if (OwnsMusic()) AudioDevice::Instance().PauseMusic();
}

void AudioSource::UnPause() {
  if (OwnsMusic()) AudioDevice::Instance().ResumeMusic();
}

void AudioSource::Stop() {
  if (OwnsMusic()) AudioDevice::Instance().StopMusic();
  m_playing.reset();
}

bool AudioSource::isPlaying() const {
  if (!OwnsMusic()) return false;
  auto* device = App::TryCurrent() ? App::Current().FindService<AudioDevice>() : nullptr;
  return device && device->musicPlaying();
}

void AudioSource::OnDestroy() {
  // The owner is a raw pointer, so it must be cleared before this object goes, even when nothing
  // plays.
  if (MusicOwner() == this) {
    if (m_playing && App::TryCurrent()) AudioDevice::Instance().StopMusic();
    MusicOwner() = nullptr;
  }
}

}  // namespace eng
