/*
 * Checks reading and writing of level layouts and of the table that gives each level its pass
 * type. Text is parsed into a LevelConfig with one grid for bubbles and one for chains, and
 * malformed text raises a LevelDataError that says where it is wrong. Saving writes into the
 * streaming folder, while loading searches the asset roots, so a test adds the root it wants to
 * read from. The reader keeps its table and folder in static state, which the fixture resets
 * around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "board/LevelConfigData.h"
#include "engine/core/App.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "TestPaths.h"
#include "support/TempDir.h"

using namespace Game;
namespace fs = std::filesystem;

namespace {

// Points the reader's static folder at a temporary directory for each test and restores it
// afterwards, so saved files never reach the real assets.
class LevelConfigDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LevelConfigData::Reset();
    previousStreaming = LevelConfigData::streamingAssetsPath();
    LevelConfigData::SetStreamingAssetsPath(dir.string());
  }
  void TearDown() override {
    // Both roots are removed whichever of them the test added, so one test's files are not found
    // by the next.
    eng::AssetPaths::RemoveRoot(BUBBLES_TEST_DATA_DIR);
    eng::AssetPaths::RemoveRoot(dir.string());
    LevelConfigData::SetStreamingAssetsPath(previousStreaming);
    LevelConfigData::Reset();
  }
  static std::string Layout(const std::string& rows) { return "<person>" + rows + "</person>"; }
  static std::string Row(const std::string& cells) { return "<guanqiaTable>" + cells + "</guanqiaTable>"; }
  static std::string Cells(int n, const std::string& value = "1") {
    std::string s;
    for (int i = 1; i <= n; ++i) s += "<cos_" + std::to_string(i) + ">" + value + "</cos_" + std::to_string(i) + ">";
    return s;
  }

  test::TempDir temp;
  // Initialised from temp, so it has to be declared after it.
  fs::path dir = temp.path();
  std::string previousStreaming;
};

TEST_F(LevelConfigDataTest, ReadsALayoutFromItsAddress) {
  eng::AssetPaths::AddRootFront(BUBBLES_TEST_DATA_DIR);
  LevelConfig cfg = LevelConfigData::GetLevelData(5);
  EXPECT_EQ(cfg.level, 5);
  // Rows in document order whatever their ids; a cell splits into bubble and chain.
  EXPECT_EQ(cfg.bubbleInfos, (std::vector<std::vector<int>>{{5, 0, 27}, {1, 2}}));
  EXPECT_EQ(cfg.chainInfos, (std::vector<std::vector<int>>{{2300, 1900, 0}, {0, 0}}));
  EXPECT_EQ(cfg.passType, 1);
  EXPECT_EQ(cfg.fireBubbleCount, 25);
  EXPECT_EQ(cfg.scoreLevel1, 1000);
  EXPECT_EQ(cfg.scoreLevel2, 2000);
  EXPECT_EQ(cfg.scoreLevel3, 3000);
}

TEST_F(LevelConfigDataTest, AMissingLayoutIsAnErrorExceptForTheEditorsNewLevel) {
  // The same missing level throws by default. With the second argument true it gives an empty
  // layout that carries the requested number.
  EXPECT_THROW(LevelConfigData::GetLevelData(999), LevelDataError);
  LevelConfig fresh = LevelConfigData::GetLevelData(999, true);
  EXPECT_EQ(fresh.level, 999);
  EXPECT_TRUE(fresh.bubbleInfos.empty());
}

TEST_F(LevelConfigDataTest, WriteThenReadGivesTheSameGridsWithoutAByteOrderMark) {
  LevelConfig cfg;
  cfg.level = 12;
  cfg.passType = 2;
  cfg.fireBubbleCount = 30;
  cfg.scoreLevel1 = 100;
  cfg.scoreLevel2 = 200;
  cfg.scoreLevel3 = 300;
  // The fixed seed gives the same grids on each run, so a failure can be repeated.
  std::mt19937 rng(3);
  for (int r = 0; r < 100; ++r) {
    std::vector<int> b(12), c(12);
    // The grid has the full 100 rows of 12 cells. Odd rows have one slot fewer, so their twelfth
    // cell stays 0; another value there would be rejected on reading.
    for (int i = 0; i < (r % 2 ? 11 : 12); ++i) {
      b[i] = static_cast<int>(rng() % 33);
      // About one cell in four gets a chain from 1000 to 2900 in steps of 100, the rest get 0.
      // Each cell therefore has to carry a bubble and a chain through one written value.
      c[i] = static_cast<int>(rng() % 4) == 0 ? 1000 + 100 * static_cast<int>(rng() % 20) : 0;
    }
    cfg.bubbleInfos.push_back(b);
    cfg.chainInfos.push_back(c);
  }
  LevelConfigData::SaveLevelData(cfg);
  const fs::path file = dir / "LevelData" / "guanqiaTable_12.xml";
  std::string text = LevelConfigData::FileToString(file.string());
  ASSERT_GE(text.size(), 3u);
  EXPECT_NE(text.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_EQ(text.rfind("<?xml", 0), 0u);
  // The text is parsed directly first, so a fault in the written format shows up apart from a
  // fault in finding the file.
  EXPECT_EQ(LevelConfigData::ParseLevelData(text, 12, "written"), cfg);

  eng::AssetPaths::AddRootFront(dir.string());  // the editor's folder is read first
  EXPECT_EQ(LevelConfigData::GetLevelData(12), cfg);
  // A temporary file left beside the layout would mean that the save did not finish its
  // replacement.
  for (auto& entry : fs::directory_iterator(dir / "LevelData"))
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

// One malformed layout with the text its error must contain. PrintTo shows only the name, because
// googletest would otherwise print the whole content, which in one case is millions of characters
// long.
struct BrokenCase {
  const char* name;
  std::string text;
  std::string message;
  friend void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }
};

class BrokenLayouts : public LevelConfigDataTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenLayouts, NameTheRowAndTheCell) {
  try {
    LevelConfigData::ParseLevelData(GetParam().text, 7, "LevelData/guanqiaTable_7");
    FAIL() << "no error";
  } catch (const LevelDataError& e) {
    std::string what = e.what();
    EXPECT_NE(what.find("LevelData/guanqiaTable_7"), std::string::npos) << what.substr(0, 300);
    EXPECT_NE(what.find(GetParam().message), std::string::npos) << what.substr(0, 300);
    // The error has to stay short even when the bad cell is huge, so the reader must cut what it
    // quotes.
    EXPECT_LT(what.size(), 300u);
  }
}

// Builds a layout of n rows with one valid cell each. Called with 101, one over the limit, so the
// row count is the first thing wrong.
std::string ManyRows(int n) {
  std::string rows;
  for (int i = 0; i < n; ++i) rows += "<guanqiaTable><cos_1>1</cos_1></guanqiaTable>";
  return "<person>" + rows + "</person>";
}

// Rows and cells are counted from 1 in the messages, so "row 2" is index 1, a shifted row with 11
// slots. Many of these texts also have no gameinfo, which shows that a bad row is reported before
// missing settings. The last argument turns the case name into the test name, so names may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Layouts, BrokenLayouts,
    ::testing::Values(
        BrokenCase{"TooManyRows", ManyRows(101), "more than 100 rows"},
        BrokenCase{"TooManyCells",
                   "<person><guanqiaTable>" + std::string() +
                       "<a>1</a><a>1</a><a>1</a><a>1</a><a>1</a><a>1</a><a>1</a><a>1</a><a>1</a>"
                       "<a>1</a><a>1</a><a>1</a><a>1</a></guanqiaTable></person>",
                   "row 1: more than 12 cells"},
        BrokenCase{"TwelfthCellOfAShiftedRow",
                   "<person><guanqiaTable><a>1</a></guanqiaTable><guanqiaTable><a>0</a><a>0</a><a>0</a><a>0</a>"
                   "<a>0</a><a>0</a><a>0</a><a>0</a><a>0</a><a>0</a><a>0</a><a>3</a></guanqiaTable></person>",
                   "row 2 cell 12"},
        BrokenCase{"NotAnInteger", "<person><guanqiaTable><a>1</a><a>x2</a></guanqiaTable></person>",
                   "row 1 cell 2: \"x2\" is not an integer"},
        BrokenCase{"FractionalCell", "<person><guanqiaTable><a>1.5</a></guanqiaTable></person>", "row 1 cell 1"},
        BrokenCase{"BrokenSetting", "<person><gameinfo><fasheqiu>many</fasheqiu></gameinfo></person>",
                   "gameinfo fasheqiu"},
        BrokenCase{"BrokenXml", "<person><guanqiaTable><a>1</a></person>", "level layout"},
        BrokenCase{"CutBeforeTheSettings", "<person><guanqiaTable><a>1</a></guanqiaTable></person>",
                   "no gameinfo element"},
        BrokenCase{"CutInsideTheSettings",
                   "<person><guanqiaTable><a>1</a></guanqiaTable><gameinfo><passType>1</passType>"
                   "<fasheqiu>30</fasheqiu></gameinfo></person>",
                   "gameinfo has no yixing"},
        BrokenCase{"HugeCellIsQuotedShort",
                   "<person><guanqiaTable><a>" + std::string(5'000'000, 'x') + "</a></guanqiaTable></person>",
                   "\"" + std::string(80, 'x') + "... (5000000 characters)\" is not an integer"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelConfigDataTest, AShiftedRowMayEndWithAZeroTwelfthCell) {
  std::string text = "<person><guanqiaTable><a>1</a></guanqiaTable><guanqiaTable>";
  // Eleven filled cells and the closing zero make twelve. The zero is accepted in the shifted row
  // and kept, so the row's size stays 12.
  for (int i = 0; i < 11; ++i) text += "<a>2</a>";
  text +=
      "<a>0</a></guanqiaTable><gameinfo><passType>1</passType><fasheqiu>30</fasheqiu><yixing>1</yixing>"
      "<erxing>2</erxing><sanxing>3</sanxing></gameinfo></person>";
  LevelConfig cfg = LevelConfigData::ParseLevelData(text, 1, "t");
  EXPECT_EQ(cfg.bubbleInfos[1].size(), 12u);
}

TEST_F(LevelConfigDataTest, PassTypeTableIsPublishedOnlyWhole) {
  eng::AssetPaths::AddRootFront(BUBBLES_TEST_DATA_DIR);
  EXPECT_EQ(LevelConfigData::LoadPassTypes(), "");
  EXPECT_EQ(LevelConfigData::GetPassType(2), 2);
  EXPECT_EQ(LevelConfigData::GetPassType(3), 1);
  // A level the table does not list gives 0 and no error.
  EXPECT_EQ(LevelConfigData::GetPassType(77), 0);
  EXPECT_EQ(LevelConfigData::GetAllPassTypes()->size(), 3u);

  struct Broken {
    std::string text, message;
  };
  // An entry without a level is named by its position, counted from 1, and the others by their
  // level. The third text is used again below through its index, so the order matters.
  const Broken broken[] = {
      {"<allPassType><passType level=\"1\">0</passType><passType>1</passType></allPassType>",
       "entry 2 has no level attribute"},
      {"<allPassType><passType level=\"4\">one</passType></allPassType>", "level 4: pass type \"one\""},
      {"<allPassType><passType level=\"4\">1</passType><passType level=\"4\">2</passType></allPassType>",
       "level 4 is listed twice"},
  };
  for (const Broken& b : broken) {
    try {
      LevelConfigData::ParsePassTypes(b.text, "LevelData/passType");
      ADD_FAILURE() << "no error for " << b.text;
    } catch (const LevelDataError& e) {
      EXPECT_NE(std::string(e.what()).find("LevelData/passType"), std::string::npos);
      EXPECT_NE(std::string(e.what()).find(b.message), std::string::npos) << e.what();
    }
  }

  // A broken table file leaves no half-read table behind.
  LevelConfigData::Reset();
  fs::create_directories(dir / "LevelData");
  // The stream is a temporary and closes at the end of this statement, so the file is complete
  // before it is loaded.
  std::ofstream(dir / "LevelData" / "passType.xml") << broken[2].text;
  // This root goes in front of the test data root, so the broken table is found before the good
  // one.
  eng::AssetPaths::AddRootFront(dir.string());
  EXPECT_NE(LevelConfigData::LoadPassTypes().find("listed twice"), std::string::npos);
  EXPECT_FALSE(LevelConfigData::GetAllPassTypes().has_value());
  // The broken text gives level 4 the value 1 before repeating it, so a half-read table would
  // answer 1 here.
  EXPECT_EQ(LevelConfigData::GetPassType(4), 0);
}

TEST_F(LevelConfigDataTest, SavingWritesThePassTypesFirstAndKeepsOneEntryPerLevel) {
  LevelConfig cfg;
  cfg.level = 5;
  cfg.passType = 1;
  cfg.bubbleInfos = {{1, 2}};
  cfg.chainInfos = {{0, 1000}};
  LevelConfigData::SaveLevelData(cfg);
  // The same level is saved again with another pass type. The entry must be replaced, because a
  // second one would make the table unreadable as "listed twice".
  cfg.passType = 2;
  LevelConfigData::SaveLevelData(cfg);
  auto table = LevelConfigData::ParsePassTypes(
      LevelConfigData::FileToString((dir / "LevelData" / "passType.xml").string()), "written");
  EXPECT_EQ(table, (LevelConfigData::PassTypes{{5, 2}}));

  // When the layout cannot be written, the pass-type table has been already.
  fs::create_directories(dir / "LevelData" / "guanqiaTable_6.xml" / "blocker");
  cfg.level = 6;
  // A directory with something in it now stands at the layout's path, so the file cannot take its
  // place and the save throws. The table below already holds level 6, which proves the order of
  // the two writes.
  EXPECT_ANY_THROW(LevelConfigData::SaveLevelData(cfg));
  table = LevelConfigData::ParsePassTypes(LevelConfigData::FileToString((dir / "LevelData" / "passType.xml").string()),
                                          "written");
  EXPECT_EQ(table, (LevelConfigData::PassTypes{{5, 2}, {6, 2}}));
  EXPECT_FALSE(fs::exists(dir / "LevelData" / "guanqiaTable_6.xml.tmp"));
}

// Hands the request out before suspending on it, so the caller can look at it as soon as the
// coroutine has started. The reference has to outlive the coroutine.
eng::Routine LoadLevel(int level, std::shared_ptr<LevelDataRequest>& out) {
  out = LevelConfigData::GetLevelDataAsync(level);
  co_await out;
}

TEST_F(LevelConfigDataTest, RequestsCompleteOnALaterFrameWithALayoutOrAnError) {
  eng::App app;
  eng::AssetPaths::AddRootFront(BUBBLES_TEST_DATA_DIR);
  eng::GameObject* host = eng::GameObject::Create("Loader");
  std::shared_ptr<LevelDataRequest> good, missing;
  host->transform().StartCoroutine(LoadLevel(5, good));
  host->transform().StartCoroutine(LoadLevel(404, missing));
  // Reading the request here relies on StartCoroutine running the body up to its first co_await.
  // The request exists by then but must not be complete before the next frame.
  EXPECT_FALSE(good->IsDone());
  app.Step();
  ASSERT_TRUE(good->IsDone());
  ASSERT_TRUE(good->Result());
  EXPECT_EQ(good->Result()->fireBubbleCount, 25);
  // A failed request carries no layout, only an error text that names the file. Nothing is thrown
  // into the waiting coroutine's caller.
  EXPECT_FALSE(missing->Result());
  EXPECT_NE(missing->error().find("guanqiaTable_404"), std::string::npos);

  // The pass-type table loads once through the loaders' routine.
  eng::Routine init = LevelConfigData::Init();
  host->transform().StartCoroutine(std::move(init));
  app.Step();
  EXPECT_EQ(LevelConfigData::GetPassType(2), 2);
}

TEST_F(LevelConfigDataTest, FileHelpersRefuseAnEmptyName) {
  try {
    LevelConfigData::StringToFile("x", "");
    FAIL();
  } catch (const std::invalid_argument& e) {
    // The exact wording is compared, so changing the message breaks this test.
    EXPECT_STREQ(e.what(), "filename Can not be null or Empty!");
  }
  EXPECT_THROW(LevelConfigData::FileToString(""), std::invalid_argument);
}

}  // namespace
