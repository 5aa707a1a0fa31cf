// Every sprite, sound and font that the game names must have a file, and every file
// the art tools made must be listed, load, and have the shape its users expect.
#include <SDL.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "assets/AddressScan.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/AssetPaths.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "TestPaths.h"

namespace fs = std::filesystem;

namespace {

// The address lists, the slice table and the scanned trees are all reached from this one root.
const fs::path kSource = BUBBLES_SOURCE_DIR;

// Address lists the art tools write: address, a tab, what it is.
std::vector<std::string> ReadList(const char* name) {
  // A list that cannot be opened comes back empty, just like one without rows, and a loop over it
  // then checks nothing. ArtListsAndGeneratedFilesAgree is the test that fails in that case.
  std::vector<std::string> out;
  std::ifstream in(kSource / "tools" / "art" / name);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    // Keeps what stands before the first tab, so "Audio/game/pop<tab>a pop" gives
    // "Audio/game/pop". Without a tab, find returns npos and the whole line is taken.
    out.push_back(line.substr(0, line.find('\t')));
  }
  return out;
}

// Addresses that screens, reactions and loaders play or show by a fixed name.
const char* const kNamedByGame[] = {
    "Audio/bg_main",
    "Audio/game/musicNei",
    "Audio/game/pop",
    "Audio/game/bingBOB",
    "Audio/game/shot",
    "Audio/game/spurtBOB",
    "Audio/game/switchBOB",
    "Audio/game/combo0",
    "Audio/game/combo1",
    "Audio/game/combo2",
    "Audio/game/combo3",
    "Audio/game/getXX",
    "Audio/game/no_clear",
    "Audio/game/no_clear_1",
    "Audio/game/lightning",
    "Audio/game/bomb",
    "Audio/game/chain_unlock",
    "Audio/game/item_game_active",
    "Audio/game/star_get",
    "Audio/game/star_one",
    "Audio/game/star_two",
    "Audio/game/star_three",
    "Audio/game/win",
    "Audio/game/winGirl",
    "Audio/game/lose",
    "Audio/game/ready_go",
    "Audio/game/SE_Good",
    "Audio/game/SE_Great",
    "Audio/game/SE_Excellent",
    "Audio/game/ground_broken",
    "Audio/hall/coin_get",
    "Audio/hall/coin_get_small",
    "Audio/hall/life_get",
    "Audio/hall/reward_get",
    "Audio/hall/star_get",
    "Audio/hall/unlock",
    "Audio/hall/item_active",
    "Audio/pet_upgrade",
    "Audio/purchase_success",
    "Audio/reward",
    "Audio/upgrade",
    "Texture/PetDetail/class_coin",
    "Texture/PetDetail/class_diamond",
    "Texture/PetDetail/class_food",
    "Texture/PetDetail/class_energy",
    "Texture/PetDetail/class_time",
    "Texture/PetDetail/class_all",
    "Texture/PetDetail/class_born",
    "Texture/PetDetail/class_advance",
    "Texture/PetDetail/class_rest",
    "Texture/PetDetail/class_upgrade",
    "Texture/PetDetail/quality_{0}",
    "Font/DejaVuSans.ttf",
    "Font/DejaVuSans-Bold.ttf",
    "Font/WenQuanYiMicroHei.ttc",
};

TEST(AssetAddress, EveryAddressTheGameNamesByFixedNameResolves) {
  // EXPECT lets the loop go on after a failure, so one run names every missing address.
  for (const char* a : kNamedByGame) EXPECT_TRUE(AddressScan::Resolves(a)) << a;
  // The quality icon exists for every tier, not just for one.
  for (int q = 0; q <= 5; ++q)
    EXPECT_TRUE(AddressScan::Resolves("Texture/PetDetail/quality_" + std::to_string(q))) << q;
}

TEST(AssetAddress, EveryAddressInTablesTemplatesAndCodeResolves) {
  // Refs are ordered by address and then by place, so an address named in two files stays in the
  // set twice and a failure reports both places.
  std::set<AddressScan::Ref> refs;
  AddressScan::FromTree(kSource / "assets", refs);
  AddressScan::FromTree(kSource / "src", refs);
  for (const auto& r : refs) EXPECT_TRUE(AddressScan::Resolves(r.address)) << r.address << " named by " << r.where;
}

TEST(AssetAddress, ArtListsAndGeneratedFilesAgree) {
  // Filled from both lists before the folders are walked, because a file may be named in either
  // one. Sharing one set also catches an address that appears once in each list.
  std::set<std::string> listed;
  for (const char* list : {"sprites.txt", "sounds.txt"}) {
    auto rows = ReadList(list);
    EXPECT_FALSE(rows.empty()) << list;
    for (const auto& a : rows) {
      EXPECT_TRUE(listed.insert(a).second) << a << " listed twice";
      EXPECT_TRUE(AddressScan::Resolves(a)) << a << " in " << list;
    }
  }
  // A picture or sound nobody listed is art nobody can find by its address.
  for (const char* folder : {"Sprites", "Texture", "Audio"}) {
    for (const auto& e : fs::recursive_directory_iterator(kSource / "assets" / folder)) {
      const auto ext = e.path().extension();
      // Other files that live beside the art, such as Sprites/slices.json, need no row in a list.
      if (!e.is_regular_file() || (ext != ".png" && ext != ".wav" && ext != ".ogg")) continue;
      // Turns a file back into its address: assets/Audio/game/pop.wav becomes "Audio/game/pop".
      // generic_string keeps forward slashes on every platform, as the lists have them.
      auto rel = fs::relative(e.path(), kSource / "assets");
      EXPECT_TRUE(listed.count(rel.replace_extension().generic_string())) << e.path() << " is not in the art lists";
    }
  }
}

TEST(AssetAddress, SpritesLoadWithTheirExpectedSize) {
  // Board sprites share the cell size, so that one template scale fits every kind;
  // icons share one size so that cells lay them out alike. First match wins.
  struct Size {
    const char* prefix;
    const char* suffix;
    int w, h;
  };
  // Order matters, since a narrow row must come before the wider one that would also match. With
  // "Sprites/Bubble/" first, the boss would be held to 128 instead of 384. The closing slash of
  // "Texture/Pet/" keeps it from matching "Texture/PetDetail/".
  const Size expected[] = {{"Sprites/Bubble/BossBubble", "", 384, 384},
                           {"Sprites/Bubble/", "", 128, 128},
                           {"Sprites/Chain/", "", 128, 128},
                           {"Sprites/Aim/", "", 32, 32},
                           {"Sprites/Background/", "", 750, 1334},
                           {"Sprites/Map/Chapter", "", 750, 1334},
                           {"Texture/Pet/", "_big", 256, 256},
                           {"Texture/Pet/", "_full", 384, 384},
                           {"Texture/Pet/", "", 128, 128},
                           {"Texture/PetDetail/", "", 64, 64},
                           {"Texture/", "", 128, 128}};
  for (const auto& a : ReadList("sprites.txt")) {
    auto path = eng::AssetPaths::Resolve(a, {".png"});
    // ASSERT ends the test here because the next line dereferences the path.
    ASSERT_TRUE(path) << a;
    auto tex = eng::Texture::Load(*path);
    ASSERT_TRUE(tex) << a;
    // These two limits hold for every listed sprite, including one that matches no row of the
    // table and so has no exact size to meet.
    EXPECT_LE(tex->width(), 1024) << a;
    EXPECT_LE(tex->height(), 1334) << a;
    for (const auto& e : expected) {
      const std::string suffix = e.suffix;
      // rfind from position 0 is a starts-with test. The length check must come before compare:
      // for an address shorter than the suffix the subtraction would wrap around and compare would
      // throw. An empty suffix matches any address.
      if (a.rfind(e.prefix, 0) != 0 || a.size() < suffix.size() ||
          a.compare(a.size() - suffix.size(), suffix.size(), suffix) != 0)
        continue;
      EXPECT_EQ(std::make_pair(tex->width(), tex->height()), std::make_pair(e.w, e.h)) << a;
      break;
    }
  }
}

TEST(AssetAddress, SliceBordersFitTheirSprites) {
  auto text = eng::AssetPaths::ReadFile((kSource / "assets" / "Sprites" / "slices.json").string());
  ASSERT_TRUE(text);
  auto slices = nlohmann::json::parse(*text);
  // The keys are sprite addresses without an extension, and each value is an array of four border
  // widths in pixels.
  ASSERT_TRUE(slices.is_object());
  EXPECT_FALSE(slices.empty());
  for (auto it = slices.begin(); it != slices.end(); ++it) {
    auto path = eng::AssetPaths::Resolve(it.key(), {".png"});
    ASSERT_TRUE(path) << it.key();
    auto tex = eng::Texture::Load(*path);
    ASSERT_TRUE(tex) << it.key();
    const auto& b = it.value();  // left, bottom, right, top
    // Checked before indexing, because reading past the end of a const json array is undefined.
    ASSERT_EQ(b.size(), 4u) << it.key();
    // Something must be left in the middle to stretch.
    EXPECT_LT(b[0].get<int>() + b[2].get<int>(), tex->width()) << it.key();
    // Strictly less, so borders that use up the whole sprite fail: bottom 20 and top 20 need a
    // height of at least 41.
    EXPECT_LT(b[1].get<int>() + b[3].get<int>(), tex->height()) << it.key();
  }
}

TEST(AssetAddress, BubbleSpritesAreRoundWithClearCorners) {
  for (const auto& a : ReadList("sprites.txt")) {
    // The prefix takes in the boss sprite as well, so its corners are held to the same rule.
    if (a.rfind("Sprites/Bubble/", 0) != 0) continue;
    auto tex = eng::Texture::Load(*eng::AssetPaths::Resolve(a, {".png"}));
    ASSERT_TRUE(tex) << a;
    SDL_Surface* s = tex->surface();
    // The lambda below reads each pixel as one Uint32, which is right only for four-byte pixels.
    ASSERT_EQ(s->format->BytesPerPixel, 4) << a;
    auto alpha = [&](int x, int y) {
      // pitch counts bytes and may include padding at the end of a row, so the step from row to
      // row is pitch / 4 pixels, not the width.
      Uint32 px = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
      Uint8 r, g, b, al;
      SDL_GetRGBA(px, s->format, &r, &g, &b, &al);
      return al;
    };
    EXPECT_EQ(alpha(0, 0), 0) << a << ": corners must stay see-through so neighbours show";
    EXPECT_EQ(alpha(s->w - 1, s->h - 1), 0) << a;
    EXPECT_GT(alpha(s->w / 2, s->h / 2), 0) << a << ": a transparent bubble still shows a faint body";
  }
}

TEST(AssetAddress, SoundsAreShortMonoClipsAndMusicLoopsAreLong) {
  for (const auto& a : ReadList("sounds.txt")) {
    auto path = eng::AssetPaths::Resolve(a, {".wav", ".ogg"});
    ASSERT_TRUE(path) << a;
    SDL_AudioSpec fmt{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    ASSERT_TRUE(SDL_LoadWAV(path->c_str(), &fmt, &buf, &len)) << a << ": " << SDL_GetError();
    // Length in bytes over bytes per second. Mono 16-bit sound at 22050 Hz takes 44100 bytes a
    // second, so 132300 bytes last exactly 3.0 seconds.
    const double seconds = static_cast<double>(len) / (fmt.freq * fmt.channels * (SDL_AUDIO_BITSIZE(fmt.format) / 8));
    // SDL allocated the buffer and the caller has to free it. Only its length matters here, so it
    // goes back before the checks.
    SDL_FreeWAV(buf);
    EXPECT_EQ(fmt.channels, 1) << a;
    EXPECT_EQ(fmt.freq, 22050) << a;
    EXPECT_EQ(fmt.format, AUDIO_S16LSB) << a;
    // The two looping tracks are told apart by address; a new one must be added here and in the
    // mixer test below, or it is held to the three-second limit.
    const bool music = a == "Audio/bg_main" || a == "Audio/game/musicNei";
    if (music) {
      EXPECT_GE(seconds, 10.0) << a;
    } else {
      EXPECT_LE(seconds, 3.0) << a;
    }
    // A floor for both sorts, which catches an empty or cut-off file: 0.02 seconds is 441 samples
    // at 22050 Hz.
    EXPECT_GT(seconds, 0.02) << a;
  }
}

TEST(AssetAddress, TheCatalogueLoadsEverySpriteAndTheMixerDecodesEverySound) {
  // Sprites need no audio device, so they are checked before the point where the test may be
  // skipped.
  for (const auto& a : ReadList("sprites.txt")) {
    auto sprite = eng::AssetCatalogue::Load<eng::Sprite>(a);
    EXPECT_TRUE(sprite) << a;
    if (sprite) eng::AssetCatalogue::Release(sprite);
  }
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
  if (Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024) != 0) {
    // GTEST_SKIP returns from the test, so the subsystem started above has to be shut down first.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    GTEST_SKIP() << "no audio device: " << Mix_GetError();
  }
  for (const auto& a : ReadList("sounds.txt")) {
    auto clip = eng::AssetCatalogue::Load<eng::AudioClip>(a);
    ASSERT_TRUE(clip) << a;
    EXPECT_TRUE(clip->chunk()) << a << ": " << Mix_GetError();
    // Music must offer a streamed form as well as the decoded chunk that every sound needs.
    if (a == "Audio/bg_main" || a == "Audio/game/musicNei") {
      EXPECT_TRUE(clip->music()) << a << ": " << Mix_GetError();
    }
    eng::AssetCatalogue::Release(clip);
  }
  // Teardown runs in the reverse order of setup: the catalogue is emptied while the mixer is still
  // open, and the mixer closes before the audio subsystem beneath it.
  eng::AssetCatalogue::UnloadAll();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST(AddressScanReader, FindsAddressesInTablesTemplatesAndCodeAndReportsTheMissing) {
  std::set<AddressScan::Ref> refs;
  // The "name" value is collected although it is no icon, because it begins with a content folder.
  // The array element "Audio/game/pop" shows that nested values are read too, and the empty icon
  // must leave nothing.
  AddressScan::FromJson(R"([{"id": 100000, "icon": "Texture/Item/coin", "name": "Audio/x is not a name"},
                           {"id": 1, "skillIcon": "Sprites/Missing/Skill", "list": ["Audio/game/pop"]},
                           {"id": 2, "icon": ""}])",
                        "itemconfig.json", refs);
  // Any attribute under a content folder counts, even a node's name, while the "Builtin/" shape
  // and the empty sprite must be left out.
  AddressScan::FromXml(R"(<Node name="Root"><Image sprite="Sprites/UI/Panel"/><Node name="Audio/notes"/>
                          <Image sprite="Builtin/RoundRect"/><Image sprite="Sprites/Missing/Frame"/>
                          <UIAudioClipPlayer m_ClipPath="Audio/ui/click"/><Image sprite=""/></Node>)",
                       "View.ui.xml", refs);
  AddressScan::FromSource(R"(Play("Audio/game/bomb"); Load("Audio/" + name); Icon("Texture/PetDetail/quality_{0}");
                             Fmt("Sprites/Nowhere/{0}_s"); auto s = "Sprites/UI/Star"; // e.g. "Sprites/Pet/Cat"
                             /* Load("Audio/old/clip"); */ auto url = "http://x/*"; Play("Audio/ui/close");)",
                          "Thing.cpp", refs);
  std::map<std::string, bool> found;
  for (const auto& r : refs) found[r.address] = AddressScan::Resolves(r.address);
  const std::map<std::string, bool> want{{"Texture/Item/coin", true},      {"Audio/x is not a name", false},
                                         {"Sprites/Missing/Skill", false}, {"Audio/game/pop", true},
                                         {"Sprites/UI/Panel", true},       {"Audio/notes", false},
                                         {"Sprites/Missing/Frame", false}, {"Audio/ui/click", true},
                                         {"Audio/game/bomb", true},        {"Texture/PetDetail/quality_{0}", true},
                                         {"Sprites/Nowhere/{0}_s", false}, {"Sprites/UI/Star", true},
                                         {"Audio/ui/close", true}};
  // Comparing whole maps fails on an address too many as well as on one too few.
  EXPECT_EQ(found, want);

  // Text that cannot be parsed must leave a Ref that does not resolve, one for each file. That way
  // a broken table or template fails the tree scan instead of passing as a file that names
  // nothing.
  std::set<AddressScan::Ref> broken;
  AddressScan::FromJson("{ not json", "bad.json", broken);
  AddressScan::FromXml("<Node><unclosed></Node>", "bad.xml", broken);
  ASSERT_EQ(broken.size(), 2u);
  for (const auto& r : broken) EXPECT_FALSE(AddressScan::Resolves(r.address)) << r.where;
}

}  // namespace
