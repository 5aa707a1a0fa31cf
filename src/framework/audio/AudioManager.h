#pragma once
// Plays the game's music and sound effects by clip name (by convention the clip's catalogue
// address). One music source and one effect source; the two volumes live in the stored
// preferences under "bgm" and "sfx". Overlay effects asked any number of times in one frame
// sound once each at frame end, in the order of their first request.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/MonoSingleton.h"
#include "framework/storage/StorageData.h"

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng

namespace Game::Framework {

class LateUpdateAdapter;

class AudioManager : public MonoSingleton<AudioManager> {
 public:
  AudioManager();
  ~AudioManager() override;

  void LoadAudioClip(const std::string& clipName, const std::shared_ptr<eng::AudioClip>& clip);
  void LoadAudioClip(const std::string& clipName, const std::string& path);
  void LoadAudioClipAsync(const std::string& clipName, const std::string& path);
  std::shared_ptr<eng::AudioClip> FindAudioClip(const std::string& clipName) const;
  // Stops the music first when it plays this clip.
  void UnloadAudioClip(const std::string& clipName);

  void PlaySfx(const std::string& clipName);
  void PlaySfxOverlay(const std::string& sfxName);
  // With a name: that clip, looping (a clip already playing goes on). Without: starts the
  // source's clip again when it is not playing.
  void PlayBgm(const std::string& clipName = {});
  void StopBgm();
  void PauseBgm();
  void MuteBgm();
  void ResumeBgm();

  void SetVolumeBgm(float value);
  float GetVolumeBgm() const;
  void SetVolumeSfx(float value);
  float GetVolumeSfx() const;

  eng::AudioSource* bgmSource() const;
  eng::AudioSource* sfxSource() const;

 protected:
  void OnInit() override;

 private:
  void LateUpdateOverlay();

  std::unique_ptr<StorageData<float>> sfx;
  std::unique_ptr<StorageData<float>> bgm;
  eng::Handle<eng::AudioSource> m_audioSourceBgm;
  eng::Handle<eng::AudioSource> m_audioSourceSfx;
  std::map<std::string, std::shared_ptr<eng::AudioClip>> m_clips;
  eng::Handle<LateUpdateAdapter> m_LateUpdateAdapter;
  std::vector<std::string> m_OverlaySfxClips;
};

}  // namespace Game::Framework
