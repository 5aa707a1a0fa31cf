/*
 * Turns a clip's encoded bytes into mixer objects on demand: chunk() and music() both go through
 * bytes(), which makes the one deferred file read, and keep what they decode until the destructor
 * frees it.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"

namespace eng {

std::shared_ptr<AudioClip> AudioClip::FromFile(std::string name, std::string path) {
  auto clip = std::make_shared<AudioClip>(std::move(name), std::string());
  clip->m_path = std::move(path);
  return clip;
}

AudioClip::~AudioClip() {
  if (m_chunk) Mix_FreeChunk(m_chunk);
  if (m_music) Mix_FreeMusic(m_music);
}

const std::string& AudioClip::bytes() {
  if (!m_path.empty()) {
    if (auto read = AssetPaths::ReadFile(m_path)) m_bytes = std::move(*read);
    else Log::WarningF("sound {0}: {1} cannot be read", m_name, m_path);
    // Clearing the path marks the read as done, so an unreadable file is warned about once and
    // then counts as empty.
    m_path.clear();
  }
  return m_bytes;
}

Mix_Chunk* AudioClip::chunk() {
  if (!m_chunk && !bytes().empty())
    m_chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(m_bytes.data(), static_cast<int>(m_bytes.size())), 1);
  return m_chunk;
}

Mix_Music* AudioClip::music() {
  // The music reads from the bytes while it plays; they live as long as the clip.
  if (!m_music && !bytes().empty())
    m_music = Mix_LoadMUS_RW(SDL_RWFromConstMem(m_bytes.data(), static_cast<int>(m_bytes.size())), 1);
  return m_music;
}

}  // namespace eng
