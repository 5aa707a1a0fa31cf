/*
 * Checks how the map background loader brings in a chapter's three pieces and when it keeps them.
 * Each test writes the pieces it needs as small XML files under a temporary content root, makes a
 * chapter current and runs the load as a coroutine while it steps frames. The loader is a
 * singleton, so it is reset both before and after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/player/MapData.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/AssetPaths.h"
#include "support/TempDir.h"
#include "engine/templates/TemplateDocument.h"
#include "framework/core/CoroutineManager.h"
#include "screens/map/LevelBgLoader.h"
#include "screens/support/ScreensTest.h"

using Game::LevelBgLoader;

namespace {

// Map backgrounds for the test's chapters under a content root of its own.
class LevelBgLoaderTest : public screentest::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    LevelBgLoader::ResetInstance();
    eng::AssetPaths::AddRootFront(m_root.str());
    // A chapter of the test's own: the committed chapters have their pieces in assets/.
    Game::MapInfo chapter = *Game::MapData::instance()->GetCurMapInfo();
    // The copy differs from the current chapter in its id alone, which is enough because the piece
    // addresses are built from the id.
    chapter.id = mapId;
    Game::MapData::instance()->m_MapInfos.push_back(chapter);
    Game::MapData::instance()->currentMapId = mapId;
  }
  // The temporary folder itself is deleted later, when the fixture's members are destroyed.
  void TearDown() override {
    LevelBgLoader::ResetInstance();
    eng::AssetPaths::RemoveRoot(m_root.str());
    ScreensTest::TearDown();
  }
  void Piece(const std::string& address) {
    // An address may contain folders, and a file stream does not create them. The stream is a
    // temporary, so the file is closed when its statement ends.
    auto path = m_root.path() / (address + ".ui.xml");
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "<Node name=\"Piece\" size=\"750,1334\"/>\n";
  }
  void AllPieces() {
    for (const auto& a : LevelBgLoader::Addresses(mapId)) Piece(a);
  }
  // Runs LoadBgs on the coroutine manager; the flag turns true when it ends.
  std::shared_ptr<bool> Run() {
    auto done = std::make_shared<bool>(false);
    // The flag is passed as a parameter and not captured: a coroutine keeps its parameters in its
    // own frame, while the lambda object is gone after this statement.
    Game::Framework::CoroutineManager::instance()->StartCoroutine([](std::shared_ptr<bool> d) -> eng::Routine {
      co_await LevelBgLoader::instance()->LoadBgs();
      *d = true;
    }(done));
    return done;
  }
  bool StepUntil(const std::shared_ptr<bool>& done) {
    for (int i = 0; i < 300 && !*done; ++i) Step();
    return *done;
  }

  test::TempDir m_root;
  int mapId = 901;
};

TEST_F(LevelBgLoaderTest, TwoCallersDuringOneLoadGetTheSameTemplatesFromOneBatch) {
  AllPieces();
  auto* loader = LevelBgLoader::instance();
  // Both calls start before any frame is stepped, so the second meets the first one's load still
  // under way.
  auto first = Run(), second = Run();
  EXPECT_FALSE(*first) << "the batch arrives on a later frame";
  EXPECT_FALSE(*second) << "the second caller waits for the batch in flight";
  ASSERT_TRUE(StepUntil(first));
  ASSERT_TRUE(StepUntil(second));
  EXPECT_TRUE(loader->isDone());
  EXPECT_EQ(loader->currentMapId(), mapId);
  ASSERT_NE(loader->bgStart, nullptr);
  ASSERT_NE(loader->bgMid, nullptr);
  ASSERT_NE(loader->bgEnd, nullptr);
  for (const auto& a : LevelBgLoader::Addresses(mapId))
    EXPECT_EQ(eng::AssetCatalogue::ReferenceCount<eng::TemplateDocument>(a), 1) << a << ": loaded once";
  auto start = loader->bgStart;
  auto again = Run();
  EXPECT_TRUE(*again) << "the same chapter ends at once";
  EXPECT_EQ(loader->bgStart, start);
}

TEST_F(LevelBgLoaderTest, ABatchWithAMissingPieceIsNotKeptAndTheNextCallTriesAgain) {
  auto addresses = LevelBgLoader::Addresses(mapId);
  // Two of the three pieces exist, so the batch as a whole fails.
  Piece(addresses[0]);
  Piece(addresses[1]);
  auto* loader = LevelBgLoader::instance();
  ASSERT_TRUE(StepUntil(Run()));
  EXPECT_EQ(loader->currentMapId(), 0) << "the chapter is not recorded";
  EXPECT_EQ(loader->bgStart, nullptr);
  EXPECT_TRUE(log.Contains(addresses[2])) << "the warning names the missing piece";
  Piece(addresses[2]);
  eng::AssetCatalogue::UnloadAll();  // the failed address is read again
  ASSERT_TRUE(StepUntil(Run()));
  EXPECT_EQ(loader->currentMapId(), mapId);
  EXPECT_NE(loader->bgMid, nullptr);
}

TEST_F(LevelBgLoaderTest, WithoutACurrentChapterTheMapStaysEmpty) {
  AllPieces();
  // The pieces are on disk, but for chapter 901, so the empty result comes from the unknown
  // chapter and not from missing files.
  Game::MapData::instance()->currentMapId = 9999;
  auto done = Run();
  EXPECT_TRUE(*done) << "nothing to wait for";
  EXPECT_EQ(LevelBgLoader::instance()->bgStart, nullptr);
  EXPECT_EQ(LevelBgLoader::instance()->currentMapId(), 0);
  EXPECT_TRUE(log.Contains("no current chapter"));
}

}  // namespace
