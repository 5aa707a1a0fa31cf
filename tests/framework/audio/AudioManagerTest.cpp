/*
 * Exercises the audio manager singleton against a device whose record list stands in for sound:
 * each record names its kind ("effect" or "music"), clip, volume and loop flag. A test registers
 * clips under a name, asks for playback, then filters that shared list to see what was started and
 * in which order. The fixture packages four stub clips and empties the list before each test, so
 * counts start from zero. Overlay effects and asynchronous loads show their result after frames
 * have been stepped, not at the call.
 */
#include "framework/audio/AudioManager.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "framework/audio/UIAudioClipPlayer.h"
#include "framework/core/BaseObject.h"
#include "framework/support/ContentFixture.h"

using namespace Game::Framework;
using eng::AudioDevice;

namespace {

class AudioManagerTest : public fwtest::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    // These paths double as the addresses the tests load, without the ".wav". A test that loads a
    // clip not listed here gets the "can not find resources" log line instead of a clip.
    for (const char* clip : {"Audio/bg_main", "Audio/bg_game", "Audio/hall/reward_get", "Audio/click"})
      Packaged(std::string(clip) + ".wav", "RIFF-not-decoded-on-the-silent-device");
    // The device is a singleton, so records from an earlier test would otherwise be counted in
    // this one.
    AudioDevice::Instance().ClearRecords();
  }
  AudioManager* Audio() { return AudioManager::instance(); }
  // Returns copies in the order the device recorded them, so an index or back() tells play order.
  // The result is a snapshot: call it again after more playback or another step.
  std::vector<eng::AudioRecord> Records(const std::string& what) {
    std::vector<eng::AudioRecord> out;
    for (auto& r : AudioDevice::Instance().records())
      if (r.what == what) out.push_back(r);
    return out;
  }
};

TEST_F(AudioManagerTest, VolumesLiveInTheStoreAndApplyToWhatPlays) {
  EXPECT_EQ(Audio()->GetVolumeBgm(), 1.0f);
  EXPECT_EQ(Audio()->GetVolumeSfx(), 1.0f);
  EXPECT_NE(Audio()->transform()->Find("AudioManagerBgmAudioSource"), nullptr);
  EXPECT_NE(Audio()->gameObject()->GetComponent<eng::AudioListener>(), nullptr);
  Audio()->SetVolumeSfx(0.5f);
  Audio()->SetVolumeBgm(0.25f);
  // Written out before the restart below, which has to read both volumes back from the store.
  eng::PlayerPrefs::Save();

  ResetApp();
  // Leaves just the sounds started after the restart, so exactly one effect and one piece of music
  // can be demanded below.
  AudioDevice::Instance().ClearRecords();
  EXPECT_EQ(Audio()->GetVolumeSfx(), 0.5f);
  EXPECT_EQ(Audio()->GetVolumeBgm(), 0.25f);
  EXPECT_EQ(eng::PlayerPrefs::GetFloat("sfx"), 0.5f);
  EXPECT_EQ(eng::PlayerPrefs::GetFloat("bgm"), 0.25f);

  Audio()->LoadAudioClip("Audio/click", "Audio/click");
  Audio()->LoadAudioClip("Audio/bg_main", "Audio/bg_main");
  Audio()->PlaySfx("Audio/click");
  Audio()->PlayBgm("Audio/bg_main");
  auto effects = Records("effect");
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0].clip, "Audio/click");
  // The two volumes differ (0.5 for effects, 0.25 for music), so a mix-up between the channels
  // would show here.
  EXPECT_FLOAT_EQ(effects[0].volume, 0.5f);
  auto music = Records("music");
  ASSERT_EQ(music.size(), 1u);
  EXPECT_EQ(music[0].clip, "Audio/bg_main");
  EXPECT_TRUE(music[0].loop);
  EXPECT_FLOAT_EQ(music[0].volume, 0.25f);
}

TEST_F(AudioManagerTest, OverlayEffectsOfOneFrameSoundOnceAtFrameEnd) {
  Audio()->LoadAudioClip("Audio/hall/reward_get", "Audio/hall/reward_get");
  Audio()->LoadAudioClip("Audio/click", "Audio/click");
  // Four requests with two distinct names: three for the reward clip and one for the click
  // collapse into two records, ordered by first request.
  for (int i = 0; i < 3; ++i) Audio()->PlaySfxOverlay("Audio/hall/reward_get");
  Audio()->PlaySfxOverlay("Audio/click");
  EXPECT_TRUE(Records("effect").empty()) << "nothing sounds before frame end";
  Step();
  auto effects = Records("effect");
  ASSERT_EQ(effects.size(), 2u);
  EXPECT_EQ(effects[0].clip, "Audio/hall/reward_get");
  EXPECT_EQ(effects[1].clip, "Audio/click");
  Audio()->PlaySfxOverlay("Audio/hall/reward_get");
  Step();
  EXPECT_EQ(Records("effect").size(), 3u) << "the next frame plays it again";
  // A frame without requests adds nothing, which shows that the queue was emptied: the total stays
  // at 2 + 1 = 3.
  Step();
  EXPECT_EQ(Records("effect").size(), 3u);
}

TEST_F(AudioManagerTest, UnknownNamesWarnAndLoadNothing) {
  // Three different calls share one warning text, so the count of 3 below means one line from each
  // of them.
  Audio()->PlaySfx("Audio/never");
  Audio()->PlayBgm("Audio/never");
  Audio()->UnloadAudioClip("Audio/never");
  EXPECT_EQ(log.Count("clipName: Audio/never is not loaded."), 3);
  EXPECT_EQ(Audio()->FindAudioClip("Audio/never"), nullptr);
  Audio()->LoadAudioClip("Audio/none", "Audio/none");
  EXPECT_EQ(log.Count("clipName: Audio/none path: Audio/none can not find resources."), 1);
  // This overload takes the clip itself instead of a path. A null pointer is logged with its own
  // message.
  Audio()->LoadAudioClip("Audio/null", std::shared_ptr<eng::AudioClip>());
  EXPECT_EQ(log.Count("clipName: Audio/null  null"), 1);
  EXPECT_TRUE(AudioDevice::Instance().records().empty());
}

TEST_F(AudioManagerTest, MusicRestartsOnlyFromAClipAndNeverFromAnUnregisteredOne) {
  Audio()->PlayBgm();
  EXPECT_TRUE(Records("music").empty()) << "no clip, nothing to start";
  Audio()->LoadAudioClip("Audio/bg_main", "Audio/bg_main");
  Audio()->LoadAudioClip("Audio/bg_game", "Audio/bg_game");
  Audio()->PlayBgm("Audio/bg_main");
  Audio()->PlayBgm("Audio/bg_main");
  EXPECT_EQ(Records("music").size(), 1u) << "the clip already playing goes on";
  // The record count traces the source: 1 after two requests for the same clip, 2 after pause and
  // play, 3 after the switch to another clip.
  Audio()->PauseBgm();
  Audio()->PlayBgm();
  EXPECT_EQ(Records("music").size(), 2u) << "a paused source starts again";
  Audio()->PlayBgm("Audio/bg_game");
  ASSERT_EQ(Records("music").size(), 3u);
  EXPECT_EQ(Records("music").back().clip, "Audio/bg_game");

  // The static calls on BaseObject act on the same manager. Stopping clears the source's clip, so
  // asking for bg_game again counts as a new start although it was the last one playing.
  BaseObject::StopBgm();
  EXPECT_EQ(Audio()->bgmSource()->clip, nullptr);
  BaseObject::PlayBgm("Audio/bg_game");
  EXPECT_EQ(Records("music").size(), 4u);

  // Unloading the clip in use also stops the source and takes the clip from it. The call without a
  // name then has nothing to start, and the count stays at 4.
  Audio()->UnloadAudioClip("Audio/bg_game");
  EXPECT_FALSE(Audio()->bgmSource()->isPlaying());
  EXPECT_EQ(Audio()->bgmSource()->clip, nullptr);
  Audio()->PlayBgm();
  EXPECT_EQ(Records("music").size(), 4u) << "a released clip never plays";
}

TEST_F(AudioManagerTest, AsyncLoadsTwiceRegisterOnce) {
  // Both requests are made before a frame is stepped, so the second meets the first still in
  // flight. The lookup stays null until the load completes.
  Audio()->LoadAudioClipAsync("Audio/click", "Audio/click");
  Audio()->LoadAudioClipAsync("Audio/click", "Audio/click");
  EXPECT_EQ(Audio()->FindAudioClip("Audio/click"), nullptr);
  ASSERT_TRUE(StepUntil([&] { return eng::AssetCatalogue::pendingCount() == 0; }));
  auto clip = Audio()->FindAudioClip("Audio/click");
  ASSERT_NE(clip, nullptr);
  // A missing asset is reported when the load ends, not when it is requested, hence the wait
  // before the log is read.
  Audio()->LoadAudioClipAsync("Audio/missing", "Audio/missing");
  ASSERT_TRUE(StepUntil([&] { return eng::AssetCatalogue::pendingCount() == 0; }));
  EXPECT_EQ(log.Count("clipName: Audio/missing path: Audio/missing can not find resources."), 1);
}

TEST_F(AudioManagerTest, ButtonsAnnounceTheirClipForLoadingAndPlaying) {
  auto load = [](const std::string& p) { AudioManager::instance()->LoadAudioClipAsync(p, p); };
  auto play = [](const std::string& p) { AudioManager::instance()->PlaySfx(p); };
  // Kept as named objects so that the -= calls below can remove exactly what += added.
  eng::Action<const std::string&> onLoad(load), onPlay(play);
  UIAudioClipPlayer::onAudioLoadEvent += onLoad;
  UIAudioClipPlayer::onAudioPlayEvent += onPlay;

  auto* button = eng::GameObject::Create("Button");
  // The object is inactive while the component is added, so the clip path is in place before
  // activation announces it for loading.
  button->SetActive(false);
  auto* player = button->AddComponent<UIAudioClipPlayer>();
  player->m_ClipPath = "Audio/click";
  button->SetActive(true);
  ASSERT_TRUE(StepUntil([&] { return Audio()->FindAudioClip("Audio/click") != nullptr; }));
  eng::PointerEventData click;
  player->OnPointerClick(click);
  // The events are static and outlive this test; handlers left attached would react to buttons in
  // later ones.
  UIAudioClipPlayer::onAudioLoadEvent -= onLoad;
  UIAudioClipPlayer::onAudioPlayEvent -= onPlay;
  auto effects = Records("effect");
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0].clip, "Audio/click");
}

}  // namespace
