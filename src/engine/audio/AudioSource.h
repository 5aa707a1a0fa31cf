#pragma once
// A sound source on a scene object. Play puts the source's clip on the device's music
// stream (the last source to play owns it); PlayOneShot sends a clip to the effect pool at
// volume times the scale. Muting silences both without stopping them.
#include <memory>

#include "engine/core/Component.h"

namespace eng {

class AudioClip;

class AudioSource : public Component {
  ENG_COMPONENT(AudioSource)

 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;

  float volume() const { return m_volume; }
  void SetVolume(float v);
  bool mute() const { return m_mute; }
  void SetMute(bool m);

  void Play();
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
  void Pause();
  void UnPause();
  void Stop();
  bool isPlaying() const;

  void OnDestroy() override;

 private:
  bool OwnsMusic() const;
  float Effective() const { return m_mute ? 0.0f : m_volume; }

  float m_volume = 1;
  bool m_mute = false;
  std::shared_ptr<AudioClip> m_playing;
};

}  // namespace eng
