/*
 * Checks how an audio source drives the device when no sound is produced: the silent device
 * records what it is asked to play, pause, resume and stop, and the tests compare those records
 * and the source's playing state. Clips come from a temporary asset root whose files hold plain
 * text, which is enough because the silent device plays without their bytes. The records belong to
 * a shared device, so the counts asserted hold only for a test that starts with an empty list.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/AssetCatalogue.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/App.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/GameObject.h"
#include "support/TempDir.h"

namespace {

using eng::AudioRecord;

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::AssetPaths::AddRootFront(m_root.str());
    std::filesystem::create_directories(m_root.path() / "Audio");
    std::ofstream(m_root.path() / "Audio/bg_main.ogg", std::ios::binary) << "OggS-not-really";
    std::ofstream(m_root.path() / "Audio/pop.wav", std::ios::binary) << "RIFF-not-really";
    m_object = eng::GameObject::Create("Audio");
    m_source = m_object->AddComponent<eng::AudioSource>();
  }
  void TearDown() override {
    eng::AssetCatalogue::UnloadAll();
    eng::AssetPaths::RemoveRoot(m_root.str());
  }
  const std::vector<AudioRecord>& Records() { return eng::AudioDevice::Instance().records(); }

  test::TempDir m_root;
  eng::App m_app;
  eng::GameObject* m_object = nullptr;
  eng::AudioSource* m_source = nullptr;
};

TEST_F(AudioSourceTest, HeadlessDeviceIsSilentAndRecordsWhatWasAskedToPlay) {
  ASSERT_TRUE(eng::AudioDevice::Instance().silent());
  auto music = eng::AssetCatalogue::Load<eng::AudioClip>("Audio/bg_main");
  auto pop = eng::AssetCatalogue::Load<eng::AudioClip>("Audio/pop");
  ASSERT_TRUE(music && pop);
  EXPECT_EQ(music->name(), "Audio/bg_main");

  m_source->clip = music;
  m_source->loop = true;
  m_source->SetVolume(0.8f);
  m_source->Play();
  EXPECT_TRUE(m_source->isPlaying());
  // The scale multiplies the source's volume: 0.8 times 0.5 is the 0.4 expected below.
  m_source->PlayOneShot(pop, 0.5f);
  // Muting adds no record of its own; it turns the volume of the next effect into 0, and that
  // effect is still recorded.
  m_source->SetMute(true);
  m_source->PlayOneShot(pop);
  m_source->Pause();
  EXPECT_FALSE(m_source->isPlaying());
  m_source->UnPause();
  EXPECT_TRUE(m_source->isPlaying());
  m_source->Stop();
  EXPECT_FALSE(m_source->isPlaying());

  struct Expected {
    const char* what;
    const char* clip;
    float volume;
  };
  const Expected expected[] = {{"music", "Audio/bg_main", 0.8f}, {"effect", "Audio/pop", 0.4f},
                               {"effect", "Audio/pop", 0.0f},    {"pause", "Audio/bg_main", 0},
                               {"resume", "Audio/bg_main", 0},   {"stop", "Audio/bg_main", 0}};
  // Asserted before the loop, which would otherwise index past the end of a shorter list.
  ASSERT_EQ(Records().size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(Records()[i].what, expected[i].what) << i;
    EXPECT_EQ(Records()[i].clip, expected[i].clip) << i;
    EXPECT_FLOAT_EQ(Records()[i].volume, expected[i].volume) << i;
  }
  EXPECT_TRUE(Records()[0].loop);
}

TEST_F(AudioSourceTest, MusicEndedByThePlatformPlaysAgainFromItsClip) {
  m_source->clip = eng::AssetCatalogue::Load<eng::AudioClip>("Audio/bg_main");
  m_source->Play();
  // Ends the music from the device's side. The source must report that it is no longer playing yet
  // keep its clip, or the Play below would have nothing to start.
  eng::AudioDevice::Instance().FinishMusic();
  EXPECT_FALSE(m_source->isPlaying());
  ASSERT_TRUE(m_source->clip);
  m_source->Play();
  EXPECT_TRUE(m_source->isPlaying());
  // Another source taking the stream ends this one's playing.
  auto* other = eng::GameObject::Create("Other")->AddComponent<eng::AudioSource>();
  other->clip = m_source->clip;
  other->Play();
  EXPECT_FALSE(m_source->isPlaying());
  EXPECT_TRUE(other->isPlaying());
}

// A clip from the catalogue reads its file when its bytes are first wanted, once: the silent
// device plays without them, so a headless game holds no sound bytes at all.
TEST_F(AudioSourceTest, AClipFromAFileReadsItsBytesOnlyWhenFirstWantedAndOnce) {
  auto clip = eng::AssetCatalogue::Load<eng::AudioClip>("Audio/pop");
  ASSERT_TRUE(clip);
  m_source->PlayOneShot(clip);
  m_source->clip = clip;
  m_source->Play();
  // One effect and one music record: both plays went through before the clip's bytes were asked
  // for.
  ASSERT_EQ(Records().size(), 2u);
  // Written after the load and the plays: read now, the clip sees the new bytes.
  std::ofstream(m_root.path() / "Audio/pop.wav", std::ios::binary | std::ios::trunc) << "RIFF-second";
  EXPECT_EQ(clip->bytes(), "RIFF-second");
  std::ofstream(m_root.path() / "Audio/pop.wav", std::ios::binary | std::ios::trunc) << "RIFF-third";
  EXPECT_EQ(clip->bytes(), "RIFF-second") << "read once, then kept";

  // A file gone before the first read: no bytes, and nothing to decode.
  auto gone = eng::AudioClip::FromFile("Audio/gone", (m_root.path() / "Audio/gone.wav").string());
  // FromFile still returns a clip for a missing path; the lack of a file shows only in the empty
  // bytes and the null chunk.
  EXPECT_TRUE(gone->bytes().empty());
  EXPECT_EQ(gone->chunk(), nullptr);
}

}  // namespace
