/*
 * Checks that CSV tables turn into C++ records and back without loss, and that bad input fails in
 * the expected way. Tables come in by three routes: built in memory through Table, read by file
 * path from a temporary folder, or found by name under an asset root. Lookups are tested on Csv
 * itself, filling and saving records through CsvUtility. A Python script serves as a second reader
 * and writer, so a mistake made alike in both C++ directions still shows. Csv and Save report
 * failures by throwing, while the file loaders return null and log the error.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <limits>

#include "engine/core/AssetPaths.h"
#include "support/TempDir.h"
#include "utilities/support/UtilityTest.h"
#include "utilities/csv/Csv.h"
#include "utilities/csv/CsvUtility.h"

namespace Game::Utilities {
namespace {

// The expected rows below fill this struct by position, so the field order must match their
// initialisers.
struct PetRow {
  std::string id;
  int level = 0;
  float speed = 0;
  double weight = 0;
  bool wild = false;
  std::string name;
};
// The order given here is the column order of a saved table. Counted from zero, name is column 5,
// the number expected in the error from Save.
GAME_CSV_RECORD(PetRow, id, level, speed, weight, wild, name)

bool operator==(const PetRow& a, const PetRow& b) {
  // Floating-point fields are compared exactly, because a tolerance would hide digits lost on the
  // way through text.
  return a.id == b.id && a.level == b.level && a.speed == b.speed && a.weight == b.weight && a.wild == b.wild &&
         a.name == b.name;
}

// The tables passed in here end their lines with a bare \n, which SplitRows accepts in this mode.
Csv Table(const std::string& text) { return Csv(CsvUtility::SplitRows(text, false)); }

// Each row sets up a case: p1 has a padded upper-case bool, p2 a level that is no number and an
// empty note, p3 ends before the note column, and the last row repeats the id p1. The weird column
// has a type name that lookups don't know.
const char* kPets =
    "id,level,speed,flag,note,weird\n"
    "string,int,float,bool,string,long\n"
    "p1,3,1.5, TRUE ,hello,1\n"
    "p2,x,2,False,,2\n"
    "p3,4,2,yes\n"
    "p1,9,9,false,dup,3\n";

TEST(Csv, ReadsTablesWrittenByPythonWithAnyLineEnd) {
  test::TempDir dir;
  for (const char* ends : {"crlf", "lf", "cr"}) {
    SCOPED_TRACE(ends);
    const std::string path = dir.str() + "/pets_" + ends + ".csv";
    ASSERT_EQ(utest::Run(utest::Python("csv_peer.py") + " write " + path + " " + ends), 0);
    auto csv = CsvUtility::GetCsvInStreaming(path);
    ASSERT_TRUE(csv);
    auto list = CsvUtility::GetList<PetRow>(csv.get());
    ASSERT_TRUE(list);
    // 0.1 and 1e-300 need the full precision and range of a double, and the last name checks that
    // UTF-8 text passes unchanged.
    const std::vector<PetRow> want = {{"p1", 3, 1.5f, 0.1, true, "Kit"},
                                      {"p2", -7, 2250.f, 12345.6789, false, ""},
                                      {"p3", 12, 0.1f, 1e-300, true, "\u6c34\u6bcd"}};
    EXPECT_EQ(*list, want);
  }
}

TEST(Csv, SavedTablesReadBackInPythonAndHereInAnyLocale) {
  test::TempDir dir;
  const std::string path = dir.str() + "/saved.csv";
  // Save needs a file that already exists. Its old text must vanish completely, or the Python
  // check would find it.
  utest::WriteFile(path, "old content that must go\r\n");
  const std::vector<PetRow> rows = {
      {"a", 1, 0.5f, 0.1, true, "Kit"},
      {"b", std::numeric_limits<int>::min(), std::numeric_limits<float>::max(), 1e-300, false, ""},
      {"c", std::numeric_limits<int>::max(), 0.1f, 12345.6789, true, "\u6c34\u6bcd"}};
  // A locale with a decimal comma must not leak into the file; C.UTF-8 is the only other
  // one some machines have, so the check is as strong as the machine allows.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  // setlocale returns null and changes nothing when a locale isn't installed, so the second name
  // is tried just in that case.
  std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "C.UTF-8");
  // This is EXPECT rather than ASSERT because a fatal failure would return here and leave the
  // process in the foreign locale.
  EXPECT_TRUE(CsvUtility::Save(path, rows));
  auto csv = CsvUtility::GetCsvInStreaming(path);
  // The old name was copied into a string, since a later setlocale call may overwrite the text it
  // returned.
  std::setlocale(LC_ALL, before.c_str());
  EXPECT_EQ(utest::Run(utest::Python("csv_peer.py") + " check " + path), 0);
  ASSERT_TRUE(csv);
  EXPECT_EQ(*CsvUtility::GetList<PetRow>(csv.get()), rows);
}

TEST(Csv, LookupsCheckIdNameAndTypeInOrder) {
  const Csv csv = Table(kPets);
  EXPECT_EQ(csv.Get<int>("p1", "level"), 3);
  EXPECT_FLOAT_EQ(csv.Get<float>("p1", "speed"), 1.5f);
  EXPECT_TRUE(csv.Get<bool>("p1", "flag"));
  EXPECT_FALSE(csv.Get<bool>("p2", "flag"));
  EXPECT_EQ(csv.Get<std::string>("p2", "note"), "");
  EXPECT_EQ(csv.Get<int>("p1", "level"), 3) << "the first of two rows with one id wins";
  // Header rows are rows too: their first cells are ids.
  EXPECT_EQ(csv.Get<std::string>("string", "note"), "string");

  struct Case {
    std::function<void()> call;
    std::string message;
  };
  // The cases follow the order of the checks: id, column name, known type name, matching type,
  // then the value. Asking for weird as int therefore reports the unknown type long and not a
  // mismatch. Rows and columns count from zero with the headers included, so the flag of p3 is at
  // row 4, column 3.
  const Case cases[] = {
      {[&] { csv.Get<int>("p9", "level"); }, "id:p9 is not exist!"},
      {[&] { csv.Get<int>("p1", "Level"); }, "name:Level is not exist!"},
      {[&] { csv.Get<int>("p1", "weird"); }, "typename:long typename is not exist!"},
      {[&] { csv.Get<float>("p1", "level"); }, "name:level type is not correct!"},
      {[&] { csv.Get<bool>("p3", "flag"); }, "value: yes,row:4,col3 toLower not equal ture or false"},
      {[&] { csv.Get<int>("p2", "level"); }, "value: x is not a Int32 number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    try {
      c.call();
      ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
  EXPECT_THROW(csv.Get<std::string>("p3", "note"), std::out_of_range) << "row p3 ends before the column";
  // 99999999999 is a well-formed number but exceeds the int maximum of 2147483647, so it counts as
  // out of range and not as invalid text.
  EXPECT_THROW(Table("id,a\nstring,int\nx,99999999999\n").Get<int>("x", "a"), std::out_of_range);
}

TEST(Csv, MalformedTablesAreRefused) {
  // A table needs both header rows, and the type row needs a first cell, which the next case
  // leaves out.
  EXPECT_THROW(Table("id,a\n"), std::out_of_range);
  EXPECT_THROW(Csv({{"id"}, {}}), std::out_of_range);
  try {
    Table("id,a\n int ,int\n");
    ADD_FAILURE();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "ids isn't string");
  }
  // The spaces around the type are ignored, so the refusal above comes from int and not from the
  // padding.
  EXPECT_NO_THROW(Table("id,a\n string ,int\n"));

  test::TempDir dir;
  utest::LogCapture log;
  const std::string path = dir.str() + "/bad.csv";
  utest::WriteFile(path, "id,a\nint,int\n");
  EXPECT_FALSE(CsvUtility::GetCsvInStreaming(path));
  // The path is joined to the message with nothing in between.
  EXPECT_TRUE(log.HasError(path + "Unknown Exception :ids isn't string"));
  EXPECT_FALSE(CsvUtility::GetCsvInStreaming(dir.str() + "/none.csv"));
  EXPECT_TRUE(log.HasError("File not exist!"));
  EXPECT_FALSE(CsvUtility::GetCsvInStreaming(""));
  EXPECT_TRUE(log.HasError("Filename can't be null or empty!"));
  EXPECT_FALSE(CsvUtility::GetList<PetRow>(nullptr));
}

TEST(Csv, ResourceTablesNeedCrLfLines) {
  test::TempDir dir;
  // The temporary folder becomes an asset root so that Tables/crlf can be found by name. The root
  // list outlives the test, hence the removal at the end.
  eng::AssetPaths::AddRootFront(dir.str());
  std::filesystem::create_directories(dir.path() / "Tables");
  utest::WriteFile(dir.str() + "/Tables/crlf.csv", "id,level\r\nstring,int\r\n\r\np1,3\r\n");
  utest::WriteFile(dir.str() + "/Tables/lf.csv", "id,level\nstring,int\np1,3\n");
  utest::LogCapture log;
  auto crlf = CsvUtility::GetCsvInResource("Tables/crlf");
  ASSERT_TRUE(crlf);
  EXPECT_EQ(crlf->Get<int>("p1", "level"), 3);
  // The blank line in the file gives no key, and the keys keep the order of the rows.
  EXPECT_EQ(crlf->keys(), (std::vector<std::string>{"id", "string", "p1"}));
  EXPECT_FALSE(CsvUtility::GetCsvInResource("Tables/lf"));
  EXPECT_TRUE(log.HasError("Tables/lfUnknown ExceptionNot a valid csv file!"));
  // The same file loads by path, so the need for \r\n belongs to the resource route.
  EXPECT_TRUE(CsvUtility::GetCsvInStreaming(dir.str() + "/Tables/lf.csv"));
  EXPECT_FALSE(CsvUtility::GetCsvInResource("Tables/none"));
  EXPECT_TRUE(log.HasError("Tables/noneUnknown ExceptionFilepath error!"));
  eng::AssetPaths::RemoveRoot(dir.str());
}

struct Partial {
  std::string id;
  int level = 0;
  float speed = 0;  // typed int in the table below: filling stops here
  std::string note = "kept default";
};
GAME_CSV_RECORD(Partial, id, level, speed, note)

struct WithOther {
  std::string id;
  // The default is 5 so that a field cleared to 0 can be told from one left alone.
  long other = 5;
  int level = 0;
};
GAME_CSV_RECORD(WithOther, id, other, level)

TEST(Csv, RecordsFillFieldsInOrderUntilTheFirstFailure) {
  const Csv csv = Table("id,level,speed,note\nstring,int,int,string\nr1,4,5,n\nr1,6,7,m\n");
  utest::LogCapture log;
  // GetObject logs the failure and returns what it has filled so far. speed asks for a float where
  // the column says int, so note is not reached although its cell holds n.
  const Partial p = CsvUtility::GetObject<Partial>(csv, "r1");
  EXPECT_EQ(p.id, "r1");
  EXPECT_EQ(p.level, 4);
  EXPECT_EQ(p.note, "kept default");
  EXPECT_TRUE(log.HasError("name:speed type is not correct!"));

  auto list = CsvUtility::GetList<Partial>(&csv);
  ASSERT_EQ(list->size(), 2u) << "one record per data row, never for the header rows";
  EXPECT_EQ((*list)[1].level, 4) << "rows with the same id are both filled from the first";

  // A field of a type no column holds is cleared and saved under its type name.
  const WithOther w = CsvUtility::GetObject<WithOther>(Table("id,level\nstring,int\nx,2\n"), "x");
  // The table has no column called other, yet level after it is still filled: a field of this type
  // doesn't stop the record.
  EXPECT_EQ(w.other, 0);
  EXPECT_EQ(w.level, 2);
}

TEST(Csv, SaveRefusesWhatItCannotWriteAndKeepsTheOldFile) {
  test::TempDir dir;
  const std::string missing = dir.str() + "/missing.csv";
  try {
    CsvUtility::Save<PetRow>(missing, {});
    ADD_FAILURE();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "File not exist!");
  }
  EXPECT_FALSE(std::filesystem::exists(missing));
  EXPECT_THROW(CsvUtility::Save<PetRow>("", {}), std::invalid_argument);

  const std::string path = dir.str() + "/pets.csv";
  utest::WriteFile(path, "old");
  // These characters end a cell or a row, so written as they are they would change the shape of
  // the table.
  for (const std::string bad : {"a,b", "a\nb", "a\rb"}) {
    try {
      // The good record comes first to show that nothing is written before the bad one is found.
      // With the header rows as 0 and 1, the bad record is row 3.
      CsvUtility::Save<PetRow>(path, {{"ok", 1, 1, 1, true, "fine"}, {"x", 1, 1, 1, true, bad}});
      ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find("row:3,col:5 (name)"), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(utest::ReadFile(path), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary file is left";

  CsvUtility::Save<WithOther>(path, {{"x", 9, 2}});
  // The value 9 is dropped: the type row says long, but the cell stays empty.
  EXPECT_EQ(utest::ReadFile(path), "id,other,level\r\nstring,long,int\r\nx,,2\r\n");
}

}  // namespace
}  // namespace Game::Utilities
