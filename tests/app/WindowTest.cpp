// The real window under a virtual X display: it opens at the largest size of the design's
// shape that fits the display, keeps the picture's shape when resized, maps a click given in
// window pixels through the letterbox, and opens at the player's last size next time.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "TestPaths.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"

namespace {

const char* kXvfb = "/usr/bin/Xvfb";

// One virtual display for the life of a test.
class VirtualDisplay {
 public:
  VirtualDisplay(int width, int height) {
    std::random_device rd;
    for (int attempt = 0; attempt < 20 && m_pid <= 0; ++attempt) {
      int n = 200 + static_cast<int>(rd() % 400);
      std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
      if (std::filesystem::exists(socket)) continue;
      std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
      pid_t pid = fork();
      if (pid == 0) {
        std::freopen("/dev/null", "w", stderr);
        execl(kXvfb, kXvfb, (":" + std::to_string(n)).c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
              static_cast<char*>(nullptr));
        _exit(127);
      }
      for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      if (std::filesystem::exists(socket)) {
        m_pid = pid;
        m_name = ":" + std::to_string(n);
      } else {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
      }
    }
  }
  ~VirtualDisplay() {
    if (m_pid <= 0) return;
    kill(m_pid, SIGTERM);
    waitpid(m_pid, nullptr, 0);
  }
  bool ok() const { return m_pid > 0; }
  const std::string& name() const { return m_name; }

 private:
  pid_t m_pid = -1;
  std::string m_name;
};

test::CommandResult RunGame(const std::string& display, const test::TempDir& dir, const std::string& script,
                            const std::string& options = {}) {
  std::filesystem::path file = dir.path() / "window.script";
  std::ofstream(file) << script;
  // The X11 and D-Bus libraries SDL loads for a window keep some allocations past exit;
  // leaks of the game's own code are checked by the headless scenarios.
  return test::RunCommand("DISPLAY=" + display + " SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " +
                          std::string(BUBBLES_BINARY) + " --window " + options + " --script " + file.string() +
                          " --data-dir " + (dir.path() / "data").string() + " --shots " + dir.str());
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kXvfb))
      GTEST_SKIP() << "Xvfb is not installed (apt-get install xvfb); the window is not tested";
  }
};

TEST_F(WindowTest, FitsAFullHdDisplayResizesWithBarsAndMapsAClick) {
  VirtualDisplay display(1920, 1080);
  ASSERT_TRUE(display.ok()) << "Xvfb did not start";
  test::TempDir dir;
  // 1080 high holds 607 x 1080 of the 750:1334 shape. Resized to 1000 x 1000, the picture is
  // 562 x 1000 with bars of 219 pixels left and right: window pixel (500, 675) is the design
  // point (375, 900).
  test::CommandResult first = RunGame(display.name(), dir,
                                      "frames 5\n"
                                      "expect-window 607 1080\n"
                                      "expect-window-fits\n"
                                      "window-size 1000 1000\n"
                                      "expect-window 1000 1000\n"
                                      "frames 3\n"
                                      "expect-window-fits\n"
                                      "click-window 500 675\n"
                                      "expect-pointer 375 900\n"
                                      "screenshot resized\n"
                                      "frames 2\n");
  EXPECT_EQ(first.status, 0) << first.output;
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "resized.png"));
  // The player's size is kept for the next start.
  test::CommandResult second = RunGame(display.name(), dir, "frames 5\nexpect-window 1000 1000\nexpect-window-fits\n");
  EXPECT_EQ(second.status, 0) << second.output;
}

TEST_F(WindowTest, TheEditorsPresetsAreNeverKeptAsThePlayersWindow) {
  VirtualDisplay display(1920, 1400);
  ASSERT_TRUE(display.ok()) << "Xvfb did not start";
  test::TempDir dir;
  test::CommandResult player = RunGame(display.name(), dir, "frames 5\nwindow-size 600 1000\nframes 3\n");
  EXPECT_EQ(player.status, 0) << player.output;
  const std::string levels = (dir.path() / "levels").string();
  test::CommandResult editor = RunGame(display.name(), dir,
                                       "expect-shown LoginView\n"
                                       "tap LoginView/Content/BtnLevelEdit\n"
                                       "edit-ready\n"
                                       "frames 3\n"
                                       "expect-window 200 200\n"
                                       "tap GameEditView/ScreenView/Content/Confirm\n"
                                       "frames 3\n"
                                       "expect-window 720 1280\n"
                                       "expect-pref KEY_SCREEN 720|1280\n",
                                       "--editor --level-dir " + levels);
  EXPECT_EQ(editor.status, 0) << editor.output;
  test::CommandResult next = RunGame(display.name(), dir, "frames 5\nexpect-window 600 1000\n");
  EXPECT_EQ(next.status, 0) << next.output;
}

TEST_F(WindowTest, FitsASmallDisplay) {
  VirtualDisplay display(1280, 720);
  ASSERT_TRUE(display.ok()) << "Xvfb did not start";
  test::TempDir dir;
  test::CommandResult run = RunGame(display.name(), dir, "frames 5\nexpect-window 404 720\nexpect-window-fits\n");
  EXPECT_EQ(run.status, 0) << run.output;
}

}  // namespace
