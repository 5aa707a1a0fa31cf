/*
 * Runs short text scripts through ScriptDriver against a real App and checks both the input they
 * produce and how the run ends. A script is loaded, the driver is attached to the app, and the app
 * is stepped until something asks it to quit. PointerLog sits in the scene as an ordinary
 * component, so it sees the scripted input through the same Input calls that game code uses.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/script/ScriptDriver.h"

using namespace eng;

namespace {

class PointerLog : public Component {
  ENG_COMPONENT(PointerLog)
 public:
  std::vector<char> events;
  Vector2 lastDown;

 protected:
  void Update() override {
    if (Input::GetMouseButtonDown(0)) {
      events.push_back('d');
      lastDown = Input::mousePosition();
    }
    if (Input::GetMouseButtonUp(0)) events.push_back('u');
    if (Input::GetKeyDown(KeyCode::Escape)) events.push_back('b');
  }
};

TEST(ScriptDriver, DrivesPointerAndKeysThenQuits) {
  App app;
  auto* log = GameObject::Create("log")->AddComponent<PointerLog>();
  ScriptDriver driver;
  // The tap is written as 375, 667 but is expected to reach Input near 360, 640: script
  // coordinates are not the app's own pixels.
  ASSERT_TRUE(driver.LoadText("frames 2\ntap-at 375 667  # centre\nkey back\nwait 0.1\n"));
  driver.Attach(app, testing::TempDir());
  int frames = 0;
  // The limit of 100 frames ends the loop even if the script never asks to quit.
  while (!app.quitRequested() && frames < 100) {
    app.Step();
    ++frames;
  }
  EXPECT_EQ(app.exitCode(), 0);
  EXPECT_EQ(log->events, (std::vector<char>{'d', 'u', 'b'}));
  EXPECT_NEAR(log->lastDown.x, 360, 0.5);
  EXPECT_NEAR(log->lastDown.y, 640, 0.5);
}

TEST(ScriptDriver, UnknownCommandAndBadNumberFailTheRun) {
  // The wait setting is static and shared by every driver, so it is put back after the loop.
  ScriptDriver::SetRealTimeWait(0);
  for (const char* text : {"jump 3\n", "wait soon\n"}) {
    App app;
    ScriptDriver driver;
    // The result is not checked here, because the failure is expected to show as exit code 1.
    driver.LoadText(text);
    driver.Attach(app, testing::TempDir());
    for (int i = 0; i < 1000 && !app.quitRequested(); ++i) app.Step();
    EXPECT_TRUE(app.quitRequested());
    EXPECT_EQ(app.exitCode(), 1) << text;
  }
  ScriptDriver::SetRealTimeWait(ScriptDriver::kWaitSeconds);
}

}  // namespace
