#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/core/App.h"
#include "engine/support/TempDir.h"

namespace {

using eng::PlayerPrefs;

// Reads the store through a connection of its own, as another process would see it.
std::unique_ptr<eng::PrefsStore> Stored(const std::string& folder) {
  return std::make_unique<eng::PrefsStore>(PlayerPrefs::StoreFile(folder));
}

std::string IntegrityCheck(const std::string& folder) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(PlayerPrefs::StoreFile(folder).c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* s = nullptr;
  std::string out = "<none>";
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
    out = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
  sqlite3_finalize(s);
  sqlite3_close(db);
  return out;
}

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override { PlayerPrefs::Open(m_dir.str()); }
  void TearDown() override { PlayerPrefs::Close(); }
  void Reopen() { PlayerPrefs::Close(); PlayerPrefs::Open(m_dir.str()); }
  test::TempDir m_dir;
};

TEST_F(PlayerPrefsTest, ValuesSurviveReopenWithTheirKinds) {
  PlayerPrefs::SetInt("life", -25);
  PlayerPrefs::SetFloat("sfx", 0.5f);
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
  PlayerPrefs::Save();
  PlayerPrefs::DeleteKey("a");
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  Reopen();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
  PlayerPrefs::DeleteAll();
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
  app.NotifyPause(true);
  EXPECT_EQ(std::get<int>(*Stored(m_dir.str())->Find("x")), 3);
}

// The journal of frames is folded into the table now and then; folding by one connection
// keeps what another committed after it opened.
TEST_F(PlayerPrefsTest, FoldingKeepsEveryCommittedFrame) {
  std::unique_ptr<eng::PrefsStore> other;
  for (int frame = 0; frame < eng::PrefsStore::kJournalRowsBeforeFold * 2 + 5; ++frame) {
    PlayerPrefs::SetInt("frame", frame);
    PlayerPrefs::SetString("k" + std::to_string(frame % 7), std::to_string(frame));
    if (frame == 10) PlayerPrefs::DeleteAll();
    if (frame == 20) PlayerPrefs::DeleteKey("k6");
    PlayerPrefs::Save();
    if (frame == eng::PrefsStore::kJournalRowsBeforeFold + 30) other = Stored(m_dir.str());
  }
  other.reset();  // folds the journal as stored, frames it never saw included
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("frame"), eng::PrefsStore::kJournalRowsBeforeFold * 2 + 4);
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
      if (write(pipeFd[1], &frame, sizeof frame) != sizeof frame) _exit(1);
    }
  }
  close(pipeFd[1]);
  int reported = 0;
  while (reported < 200 && read(pipeFd[0], &reported, sizeof reported) == sizeof reported) {
  }
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(pipeFd[0]);
  ASSERT_TRUE(WIFSIGNALED(status));

  EXPECT_EQ(IntegrityCheck(dir.str()), "ok");
  PlayerPrefs::Open(dir.str());
  int a = PlayerPrefs::GetInt("a", -1);
  EXPECT_GE(a, reported);
  EXPECT_EQ(PlayerPrefs::GetInt("b", -1), a);
  EXPECT_EQ(PlayerPrefs::GetInt("c", -1), a);
  EXPECT_EQ(PlayerPrefs::GetString("s"), std::to_string(a) + std::string(200, 'x'));
  PlayerPrefs::Close();
}

}  // namespace
