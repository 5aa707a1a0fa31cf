/*
 * Checks that preferences reach disk whole and come back: across a reopen, at frame end and on
 * pause, through journal folding, after the writing process is killed, and when the stored data is
 * damaged. PlayerPrefs is used through static calls, so a test opens it on a temporary folder and
 * closes it before opening it again. To see what is really stored, the tests go around it with a
 * second PrefsStore or a raw SQLite connection. The damage tests also use such a connection, or a
 * plain file write, to plant bad data while the store is closed.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "support/TempDir.h"

namespace {

using eng::PlayerPrefs;

// Reads the store through a connection of its own, as another process would see it.
std::unique_ptr<eng::PrefsStore> Stored(const std::string& folder) {
  // Each call opens the file afresh, so the result shows committed data and not values still
  // pending in PlayerPrefs.
  return std::make_unique<eng::PrefsStore>(PlayerPrefs::StoreFile(folder));
}

std::string IntegrityCheck(const std::string& folder) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(PlayerPrefs::StoreFile(folder).c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* s = nullptr;
  std::string out = "<none>";
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
    out = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
  // The column text belongs to the statement, so it has to be copied into out before this call.
  sqlite3_finalize(s);
  sqlite3_close(db);
  return out;
}

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override { PlayerPrefs::Open(m_dir.str()); }
  void TearDown() override { PlayerPrefs::Close(); }
  // Forces later reads to come from the file. No Save is needed first: the tests rely on Close
  // writing pending changes.
  void Reopen() {
    PlayerPrefs::Close();
    PlayerPrefs::Open(m_dir.str());
  }
  test::TempDir m_dir;
};

TEST_F(PlayerPrefsTest, ValuesSurviveReopenWithTheirKinds) {
  PlayerPrefs::SetInt("life", -25);
  PlayerPrefs::SetFloat("sfx", 0.5f);
  // This number is above 2^53, so a trip through a double would change its last digits; as a
  // string it must come back exactly.
  PlayerPrefs::SetString("ticks", "638400000000000001");
  PlayerPrefs::SetString("empty", "");
  PlayerPrefs::SetString("zh", "\xe4\xbd\xa0\xe5\xa5\xbd");
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("life"), -25);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("sfx"), 0.5f);
  EXPECT_EQ(PlayerPrefs::GetString("ticks"), "638400000000000001");
  EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
  EXPECT_EQ(PlayerPrefs::GetString("empty", "d"), "");
  EXPECT_EQ(PlayerPrefs::GetString("zh"), "\xe4\xbd\xa0\xe5\xa5\xbd");
  // A key read as another kind, or missing, gives the default.
  EXPECT_EQ(PlayerPrefs::GetInt("sfx", 7), 7);
  EXPECT_EQ(PlayerPrefs::GetString("life", "d"), "d");
  EXPECT_EQ(PlayerPrefs::GetInt("missing", 5), 5);
  EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllAreStoredToo) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 2);
  // Puts "a" on disk first, so the delete below has to be stored as a change and cannot merely
  // cancel a pending set.
  PlayerPrefs::Save();
  PlayerPrefs::DeleteKey("a");
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  Reopen();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
  PlayerPrefs::DeleteAll();
  // Set after DeleteAll in the same batch, so order counts: "c" must survive while "b" goes.
  PlayerPrefs::SetInt("c", 3);
  Reopen();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  EXPECT_EQ(PlayerPrefs::GetInt("c"), 3);
}

TEST_F(PlayerPrefsTest, SetsOfAFrameCommitTogetherAtFrameEndAndOnPause) {
  eng::App app;
  PlayerPrefs::SetInt("x", 1);
  PlayerPrefs::SetInt("y", 2);
  EXPECT_EQ(Stored(m_dir.str())->size(), 0u) << "nothing is written before the frame ends";
  app.Step();
  EXPECT_EQ(Stored(m_dir.str())->size(), 2u);
  EXPECT_EQ(PlayerPrefs::pendingCount(), 0);

  PlayerPrefs::SetInt("x", 3);
  // No frame is stepped here, so the pause alone has to commit the change.
  app.NotifyPause(true);
  // The temporary store lives until the end of the full expression, so what Find returns is still
  // valid when compared.
  EXPECT_EQ(std::get<int>(*Stored(m_dir.str())->Find("x")), 3);
}

// The journal of frames is folded into the table now and then; folding by one connection
// keeps what another committed after it opened.
TEST_F(PlayerPrefsTest, FoldingKeepsEveryCommittedFrame) {
  std::unique_ptr<eng::PrefsStore> other;
  // Saves one batch per pass, enough to go past the folding threshold twice.
  for (int frame = 0; frame < eng::PrefsStore::kJournalRowsBeforeFold * 2 + 5; ++frame) {
    PlayerPrefs::SetInt("frame", frame);
    PlayerPrefs::SetString("k" + std::to_string(frame % 7), std::to_string(frame));
    // Runs after this frame's sets, so it wipes them too; later frames fill the keys again.
    if (frame == 10) PlayerPrefs::DeleteAll();
    // Frame 20 has just set k6 (20 % 7 = 6), so a set and a delete of one key share a batch. Frame
    // 27 sets it again.
    if (frame == 20) PlayerPrefs::DeleteKey("k6");
    PlayerPrefs::Save();
    if (frame == eng::PrefsStore::kJournalRowsBeforeFold + 30) other = Stored(m_dir.str());
  }
  other.reset();  // folds the journal as stored, frames it never saw included
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("frame"), eng::PrefsStore::kJournalRowsBeforeFold * 2 + 4);
  // Holds only while the threshold leaves remainder 1 when divided by 7. With 64, for example, the
  // last frame is 132, which writes k6, and k0 was last written at 126.
  EXPECT_EQ(PlayerPrefs::GetString("k0"), std::to_string(eng::PrefsStore::kJournalRowsBeforeFold * 2 + 4 - 6));
  EXPECT_TRUE(PlayerPrefs::HasKey("k6"));
}

// A child writes three keys a frame (each frame's keys equal its frame number) and is
// killed mid-run; the store must hold one whole frame, no later than one frame before the
// last frame the child reported as ended.
TEST(PlayerPrefsCrash, KilledWriterLosesAtMostItsLastFrame) {
  test::TempDir dir;
  int pipeFd[2];
  ASSERT_EQ(pipe(pipeFd), 0);
  // The parent opens the store only after the child is dead, since an SQLite connection must not
  // be carried across a fork.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeFd[0]);
    PlayerPrefs::Open(dir.str());
    eng::App app;
    for (int frame = 1;; ++frame) {
      for (const char* key : {"a", "b", "c"}) PlayerPrefs::SetInt(key, frame);
      PlayerPrefs::SetString("s", std::to_string(frame) + std::string(200, 'x'));
      app.Step();
      // Reports the frame only after Step has returned, so a number in the pipe stands for a
      // finished frame. On failure _exit skips destructors, which would otherwise run on the
      // parent's temporary folder as well.
      if (write(pipeFd[1], &frame, sizeof frame) != sizeof frame) _exit(1);
    }
  }
  // Without this the parent would hold a write end itself, and the read loop would never see end
  // of file if the child died early.
  close(pipeFd[1]);
  int reported = 0;
  while (reported < 200 && read(pipeFd[0], &reported, sizeof reported) == sizeof reported) {}
  kill(child, SIGKILL);
  int status = 0;
  // Waits until the child is really gone, so it can no longer write when the store is opened
  // below.
  waitpid(child, &status, 0);
  close(pipeFd[0]);
  // Fails if the child ended by itself, for example through _exit(1), instead of being killed.
  ASSERT_TRUE(WIFSIGNALED(status));

  EXPECT_EQ(IntegrityCheck(dir.str()), "ok");
  PlayerPrefs::Open(dir.str());
  int a = PlayerPrefs::GetInt("a", -1);
  // The child may run on after the last number read: with reported at 200, a stored 203 is fine
  // but 199 is a lost frame.
  EXPECT_GE(a, reported);
  // Different numbers, such as 201 and 200, would mean that a frame was stored in part.
  EXPECT_EQ(PlayerPrefs::GetInt("b", -1), a);
  EXPECT_EQ(PlayerPrefs::GetInt("c", -1), a);
  EXPECT_EQ(PlayerPrefs::GetString("s"), std::to_string(a) + std::string(200, 'x'));
  PlayerPrefs::Close();
}

// A journal row as the store writes one: (kind, key length, key, value) per change.
std::string Row(std::initializer_list<std::tuple<char, std::string, std::string>> changes) {
  std::string row;
  // Appends the four bytes in the machine's own byte order.
  auto u32 = [&](std::uint32_t v) { row.append(reinterpret_cast<const char*>(&v), 4); };
  for (const auto& [kind, key, value] : changes) {
    row += kind;
    u32(static_cast<std::uint32_t>(key.size()));
    row += key;
    // The value has a length in front as well, so {2, "half", "v"} takes 1 + 4 + 4 + 4 + 1 = 14
    // bytes.
    u32(static_cast<std::uint32_t>(value.size()));
    row += value;
  }
  return row;
}

void AddJournalRow(const std::string& folder, const std::string& row) {
  sqlite3* db = nullptr;
  sqlite3_open(PlayerPrefs::StoreFile(folder).c_str(), &db);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO journal(changes) VALUES(?1)", -1, &s, nullptr);
  // Bound as a blob with its size because the length fields contain zero bytes, which would end a
  // C string.
  sqlite3_bind_blob(s, 1, row.data(), static_cast<int>(row.size()), SQLITE_TRANSIENT);
  EXPECT_EQ(sqlite3_step(s), SQLITE_DONE);
  sqlite3_finalize(s);
  sqlite3_close(db);
}

int CountRows(const std::string& folder, const char* table) {
  sqlite3* db = nullptr;
  sqlite3_open(PlayerPrefs::StoreFile(folder).c_str(), &db);
  sqlite3_stmt* s = nullptr;
  // Stays -1 when the query fails, for instance because the table does not exist, so that differs
  // from an empty table.
  int n = -1;
  // SQLite cannot bind a table name as a parameter, so it is joined into the text; callers pass
  // literals.
  if (sqlite3_prepare_v2(db, (std::string("SELECT count(*) FROM ") + table).c_str(), -1, &s, nullptr) == SQLITE_OK &&
      sqlite3_step(s) == SQLITE_ROW)
    n = sqlite3_column_int(s, 0);
  sqlite3_finalize(s);
  sqlite3_close(db);
  return n;
}

// Collects log text for as long as it lives, then puts the previous sink back. The sink captures
// this, so it must not stay installed after the object is gone.
class LogLines {
 public:
  LogLines() {
    m_previous = eng::Log::SetSink([this](eng::LogLevel, const std::string& t) { text += t + "\n"; });
  }
  ~LogLines() { eng::Log::SetSink(m_previous); }
  std::string text;

 private:
  eng::Log::Sink m_previous;
};

TEST_F(PlayerPrefsTest, ADamagedJournalRowIsKeptAsideAndTheOthersStillApply) {
  struct Case {
    const char* what;
    std::string row;
    const char* reason;
  };
  // This row is 19 bytes long; cutting two leaves a value that claims four bytes but has two.
  std::string good = Row({{2, "before", "kept"}});
  const Case cases[] = {
      {"cut", good.substr(0, good.size() - 2), "truncated"},
      {"unknown kind", Row({{9, "x", "y"}}), "unknown change kind 9"},
      // An unknown kind whose length field is absurd still names the kind, not the length.
      {"unknown kind, no length", std::string(1, '\x07'), "unknown change kind 7"},
      {"readable change then a cut one", Row({{2, "half", "v"}}) + std::string("\x02\xff\xff", 3), "truncated"},
  };
  for (const Case& c : cases) {
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("table", 1);
    PlayerPrefs::Close();
    AddJournalRow(m_dir.str(), Row({{2, "before", "kept"}}));
    // Placed between two good rows, to show that reading neither stops at the bad row nor drops
    // what came before it.
    AddJournalRow(m_dir.str(), c.row);
    AddJournalRow(m_dir.str(), Row({{2, "after", "kept"}}));
    // Has to exist before Open, which is when the damaged row is read and reported.
    LogLines log;
    PlayerPrefs::Open(m_dir.str());
    EXPECT_EQ(PlayerPrefs::GetInt("table"), 1) << c.what;
    EXPECT_EQ(PlayerPrefs::GetString("before"), "kept") << c.what;
    EXPECT_EQ(PlayerPrefs::GetString("after"), "kept") << c.what;
    EXPECT_FALSE(PlayerPrefs::HasKey("half")) << c.what << ": a row applies whole or not at all";
    EXPECT_NE(log.text.find("journal row"), std::string::npos) << c.what;
    EXPECT_NE(log.text.find(c.reason), std::string::npos) << c.what << ": " << log.text;
    PlayerPrefs::Close();
    EXPECT_GE(CountRows(m_dir.str(), "journal_unreadable"), 1) << c.what;
    // Empties the side table, or the next case's count could be satisfied by this case's row.
    sqlite3* db = nullptr;
    sqlite3_open(PlayerPrefs::StoreFile(m_dir.str()).c_str(), &db);
    sqlite3_exec(db, "DELETE FROM journal_unreadable", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    // The next pass and TearDown both expect an open store.
    PlayerPrefs::Open(m_dir.str());
  }
}

TEST_F(PlayerPrefsTest, AFileThatIsNotADatabaseIsMovedAsideAndANewStoreStarts) {
  PlayerPrefs::Close();
  std::string file = PlayerPrefs::StoreFile(m_dir.str());
  // Leftover write-ahead files belong to the old database and must not be combined with the junk
  // written below.
  std::filesystem::remove(file + "-wal");
  std::filesystem::remove(file + "-shm");
  const std::string junk = "these are not the stored preferences you are looking for";
  { std::ofstream(file, std::ios::binary | std::ios::trunc) << junk; }
  LogLines log;
  PlayerPrefs::Open(m_dir.str());
  PlayerPrefs::SetInt("fresh", 3);
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 3);
  std::vector<std::filesystem::path> aside;
  for (const auto& e : std::filesystem::directory_iterator(m_dir.path()))
    if (e.path().filename().string().starts_with("prefs.sqlite3.unreadable-") && e.path().extension() != ".wal" &&
        !e.path().string().ends_with("-wal") && !e.path().string().ends_with("-shm"))
      aside.push_back(e.path());
  // Stops the test here if nothing was found, as aside[0] is read next. Exactly one also means
  // that Reopen accepted the new store and did not move it aside too.
  ASSERT_EQ(aside.size(), 1u);
  std::ifstream in(aside[0], std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), junk);
  EXPECT_NE(log.text.find(aside[0].filename().string()), std::string::npos) << log.text;
}

}  // namespace
