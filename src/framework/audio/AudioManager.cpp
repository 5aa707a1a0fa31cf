/*
 * Keeps loaded clips in a map by name and plays them through two child audio sources, one for
 * music and one for effects. A clip has to be loaded under its name first; a request to play an
 * unknown name logs a warning and makes no sound. OnInit builds the stored volumes, the sources
 * and the late update hook, so it must run before the volume methods. Overlay effects wait in a
 * list that LateUpdateOverlay empties through PlaySfx.
 */
#include "framework/audio/AudioManager.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "framework/adapter/LateUpdateAdapter.h"
#include "framework/core/ResManager.h"

namespace Game::Framework {

namespace {
bool SceneHasListener() {
  for (int i = 0; i < eng::SceneManager::sceneCount(); ++i) {
    eng::Scene* scene = eng::SceneManager::GetSceneAt(i);
    if (!scene) continue;
    for (const auto& root : scene->roots())
      if (root->GetComponentInChildren<eng::AudioListener>(true)) return true;
  }
  return false;
}
}  // namespace

AudioManager::AudioManager() = default;
AudioManager::~AudioManager() = default;

void AudioManager::OnInit() {
  sfx = std::make_unique<StorageData<float>>("sfx", 1.0f);
  bgm = std::make_unique<StorageData<float>>("bgm", 1.0f);
  // A listener is added only when the search through the scenes finds none, which avoids a second
  // one beside a scene's own.
  if (!SceneHasListener()) gameObject()->AddComponent<eng::AudioListener>();
  auto makeSource = [this](const char* name) {
    eng::GameObject* child = eng::GameObject::Create(name, transform());
    child->transform().SetLocalPosition({0, 0, 0});
    return child->AddComponent<eng::AudioSource>();
  };
  m_audioSourceBgm = makeSource("AudioManagerBgmAudioSource");
  m_audioSourceSfx = makeSource("AudioManagerSfxAudioSource");
  auto* adapter = gameObject()->AddComponent<LateUpdateAdapter>();
  adapter->lateUpdate = ENG_METHOD(this, LateUpdateOverlay);
  m_LateUpdateAdapter = adapter;
  // The stored volumes are read here, so both must be constructed before this point.
  m_audioSourceBgm->SetVolume(bgm->value());
  m_audioSourceSfx->SetVolume(sfx->value());
}

eng::AudioSource* AudioManager::bgmSource() const { return m_audioSourceBgm.get(); }
eng::AudioSource* AudioManager::sfxSource() const { return m_audioSourceSfx.get(); }

void AudioManager::LoadAudioClip(const std::string& clipName, const std::shared_ptr<eng::AudioClip>& clip) {
  // The first clip loaded under a name stays; replacing it takes an UnloadAudioClip first.
  if (m_clips.count(clipName)) return;
  if (!clip) {
    eng::Log::WarningF("clipName: {0}  null", clipName);
    return;
  }
  m_clips[clipName] = clip;
}

void AudioManager::LoadAudioClip(const std::string& clipName, const std::string& path) {
  if (m_clips.count(clipName)) return;
  auto clip = ResManager::instance()->Load<eng::AudioClip>(path);
  if (!clip) {
    eng::Log::WarningF("clipName: {0} path: {1} can not find resources.", clipName, path);
    return;
  }
  m_clips[clipName] = clip;
}

void AudioManager::LoadAudioClipAsync(const std::string& clipName, const std::string& path) {
  if (m_clips.count(clipName)) return;
  // The callback captures the two strings by value and not this, because it may run after the
  // manager is gone.
  ResManager::instance()->LoadAsync<eng::AudioClip>(path, [clipName, path](std::shared_ptr<eng::AudioClip> clip) {
    // The manager may have gone with the engine before the load finished.
    if (!HasInstance()) return;
    if (!clip) {
      eng::Log::WarningF("clipName: {0} path: {1} can not find resources.", clipName, path);
      return;
    }
    // The name may have been loaded while this request was pending; emplace then keeps the
    // existing entry.
    instance()->m_clips.emplace(clipName, clip);
  });
}

std::shared_ptr<eng::AudioClip> AudioManager::FindAudioClip(const std::string& clipName) const {
  auto it = m_clips.find(clipName);
  return it == m_clips.end() ? nullptr : it->second;
}

void AudioManager::UnloadAudioClip(const std::string& clipName) {
  auto it = m_clips.find(clipName);
  if (it == m_clips.end()) {
    eng::Log::WarningF("clipName: {0} is not loaded.", clipName);
    return;
  }
  // The source is stopped and its clip cleared before the map entry goes, so the music source does
  // not hold on to an unloaded clip.
  if (m_audioSourceBgm && m_audioSourceBgm->clip == it->second) {
    m_audioSourceBgm->Stop();
    m_audioSourceBgm->clip = nullptr;
  }
  m_clips.erase(it);
}

void AudioManager::PlaySfx(const std::string& clipName) {
  auto clip = FindAudioClip(clipName);
  if (!clip) {
    eng::Log::WarningF("clipName: {0} is not loaded.", clipName);
    return;
  }
  if (m_audioSourceSfx) m_audioSourceSfx->PlayOneShot(clip, 1.0f);
}

void AudioManager::PlaySfxOverlay(const std::string& sfxName) {
  // Requests for a, b, a leave a, b in the list.
  if (std::find(m_OverlaySfxClips.begin(), m_OverlaySfxClips.end(), sfxName) == m_OverlaySfxClips.end())
    m_OverlaySfxClips.push_back(sfxName);
}

void AudioManager::LateUpdateOverlay() {
  if (m_OverlaySfxClips.empty()) return;
  // The names are moved out first, so the loop runs over a list that new requests cannot change;
  // the clear puts the moved-from member in a known empty state.
  auto names = std::move(m_OverlaySfxClips);
  m_OverlaySfxClips.clear();
  for (const auto& name : names) PlaySfx(name);
}

void AudioManager::PlayBgm(const std::string& clipName) {
  auto* source = m_audioSourceBgm.get();
  if (!source) return;
  if (!clipName.empty()) {
    auto clip = FindAudioClip(clipName);
    if (!clip) {
      eng::Log::WarningF("clipName: {0} is not loaded.", clipName);
      return;
    }
    // Compared before the assignment below, after which the two would match every time.
    bool same = source->clip == clip;
    source->clip = clip;
    // A new clip replaces the one playing; the same clip goes on.
    if (same && source->isPlaying()) return;
  } else if (source->isPlaying() || !source->clip) {
    return;
  }
  source->loop = true;
  source->Play();
}

void AudioManager::StopBgm() {
  if (!m_audioSourceBgm) return;
  m_audioSourceBgm->Stop();
  // With the clip cleared, a later PlayBgm without a name has nothing to start; PauseBgm leaves
  // the clip in place.
  m_audioSourceBgm->clip = nullptr;
}

void AudioManager::PauseBgm() {
  if (m_audioSourceBgm) m_audioSourceBgm->Pause();
}
void AudioManager::MuteBgm() {
  if (m_audioSourceBgm) m_audioSourceBgm->SetMute(true);
}
void AudioManager::ResumeBgm() {
  // Lifts the mute set by MuteBgm; it does not call Play.
  if (m_audioSourceBgm) m_audioSourceBgm->SetMute(false);
}

void AudioManager::SetVolumeBgm(float value) {
  // The live source is changed as well as the stored value, which is written even when the source
  // is gone.
  if (m_audioSourceBgm) m_audioSourceBgm->SetVolume(value);
  *bgm = value;
}
float AudioManager::GetVolumeBgm() const { return m_audioSourceBgm ? m_audioSourceBgm->volume() : bgm->value(); }

void AudioManager::SetVolumeSfx(float value) {
  if (m_audioSourceSfx) m_audioSourceSfx->SetVolume(value);
  *sfx = value;
}
float AudioManager::GetVolumeSfx() const { return m_audioSourceSfx ? m_audioSourceSfx->volume() : sfx->value(); }

}  // namespace Game::Framework
