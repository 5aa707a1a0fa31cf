#pragma once
// A loaded sound: its encoded bytes (WAV, OGG, MP3), decoded by the mixer when first played
// on a real device. The silent device never decodes.
#include <memory>
#include <string>

struct Mix_Chunk;
struct _Mix_Music;

namespace eng {

class AudioClip {
 public:
  AudioClip(std::string name, std::string bytes) : m_name(std::move(name)), m_bytes(std::move(bytes)) {}
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return m_name; }
  const std::string& bytes() const { return m_bytes; }
  // Decoded forms for the mixer; null when the mixer cannot decode the bytes.
  Mix_Chunk* chunk();
  _Mix_Music* music();

 private:
  std::string m_name;
  std::string m_bytes;
  Mix_Chunk* m_chunk = nullptr;
  _Mix_Music* m_music = nullptr;
};

}  // namespace eng
