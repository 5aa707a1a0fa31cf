#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

namespace eng {

AudioClip::~AudioClip() {
  if (m_chunk) Mix_FreeChunk(m_chunk);
  if (m_music) Mix_FreeMusic(m_music);
}

Mix_Chunk* AudioClip::chunk() {
  if (!m_chunk && !m_bytes.empty())
    m_chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(m_bytes.data(), static_cast<int>(m_bytes.size())), 1);
  return m_chunk;
}

Mix_Music* AudioClip::music() {
  // The music reads from the bytes while it plays; they live as long as the clip.
  if (!m_music && !m_bytes.empty())
    m_music = Mix_LoadMUS_RW(SDL_RWFromConstMem(m_bytes.data(), static_cast<int>(m_bytes.size())), 1);
  return m_music;
}

}  // namespace eng
