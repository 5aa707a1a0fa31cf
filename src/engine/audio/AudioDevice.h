#pragma once
// The sound output: one music stream and a pool of effect channels on SDL2_mixer. Without
// audio hardware, and always when the App is headless, the device is silent: it plays
// nothing but records what it was asked to play, so tests can read it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"

namespace eng {

class AudioClip;

struct AudioRecord {
  std::string what;  // "music", "effect", "pause", "resume", "stop"
  std::string clip;
  float volume = 0;
  bool loop = false;
};

class AudioDevice : public AppService {
 public:
  static constexpr int kEffectChannels = 16;
  AudioDevice();
  ~AudioDevice() override;
  static AudioDevice& Instance() { return App::Current().Service<AudioDevice>(); }

  bool silent() const { return !m_open; }
  const std::vector<AudioRecord>& records() const { return m_records; }
  void ClearRecords() { m_records.clear(); }

  // The music stream: one clip at a time.
  void PlayMusic(const std::shared_ptr<AudioClip>& clip, bool loop, float volume);
  void SetMusicVolume(float volume);
  void PauseMusic();
  void ResumeMusic();
  void StopMusic();
  bool musicPlaying() const;
  // Ends the music as the platform would when a clip that does not loop runs out (tests).
  void FinishMusic();

  // An effect on a free channel of the pool (the oldest is cut when all are busy).
  void PlayEffect(const std::shared_ptr<AudioClip>& clip, float volume);

 private:
  bool m_open = false;
  std::vector<AudioRecord> m_records;
  std::shared_ptr<AudioClip> m_music;  // kept alive while it plays
  std::vector<std::shared_ptr<AudioClip>> m_channelClips;
  bool m_musicPaused = false;
  bool m_musicOn = false;
};

}  // namespace eng
