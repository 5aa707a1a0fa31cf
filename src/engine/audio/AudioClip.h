#pragma once
// A loaded sound: its encoded bytes (WAV, OGG, MP3), decoded by the mixer when first played
// on a real device. The silent device never decodes. A clip loaded from a file reads its
// bytes only then, so a silent game keeps none of them.
#include <memory>
#include <string>

struct Mix_Chunk;
struct _Mix_Music;

namespace eng {

class AudioClip {
 public:
  AudioClip(std::string name, std::string bytes) : m_name(std::move(name)), m_bytes(std::move(bytes)) {}
  static std::shared_ptr<AudioClip> FromFile(std::string name, std::string path);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return m_name; }
  // The encoded bytes, read from the file if the clip has one and has not read it yet.
  const std::string& bytes();
  // Decoded forms for the mixer; null when the mixer cannot decode the bytes.
  Mix_Chunk* chunk();
  _Mix_Music* music();

 private:
  std::string m_name;
  std::string m_bytes;
  std::string m_path;  // read on first use when set
  Mix_Chunk* m_chunk = nullptr;
  _Mix_Music* m_music = nullptr;
};

}  // namespace eng
