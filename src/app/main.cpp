// The game's executable: reads the command line, opens the window (or draws headless),
// loads scene "Main" — whose Engine component starts the game — and runs the frame loop
// until the window closes or the script ends.
#include <SDL.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/CommandLine.h"
#include "app/WindowSize.h"
#include "engine/core/App.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/native/DesktopNativeSide.h"
#include "engine/native/JavaBridge.h"
#include "engine/prefs/PrefsRequestLog.h"
#include "engine/script/ScriptDriver.h"
#include "engine/templates/Templates.h"
#include "framework/core/RandomSource.h"

int main(int argc, char** argv) {
  // Images are large blocks freed when a screen goes: a fixed threshold keeps them mapped on
  // their own, so freeing one gives its pages back instead of leaving a hole in the heap.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  app::CommandLine cl = app::CommandLine::Parse(argc, argv);
  if (cl.help) {
    std::fputs(app::CommandLine::Usage(), stdout);
    return 0;
  }
  if (!cl.error.empty()) {
    std::fprintf(stderr, "bubbles: %s\n%s", cl.error.c_str(), app::CommandLine::Usage());
    return 2;
  }
  bool noDisplay = !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
  bool headless = cl.headless || noDisplay || (!cl.script.empty() && !cl.window);
  if (headless) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  auto& launch = eng::LaunchOptions::current();
  launch.headless = headless;
  launch.scriptPath = cl.script;
  launch.dataDir = cl.dataDir;
  launch.shotsDir = cl.shots;
  launch.assemblyMode = cl.assemblyMode;
  if (cl.seed) {
    Game::Framework::RandomSource::SetLevelSeed(*cl.seed);
    Game::Framework::RandomSource::SetSeed(*cl.seed);
  }
  launch.editor = cl.editor;
  launch.debug = cl.debug;
  launch.levelDir = cl.levelDir;
  if (!cl.prefsLog.empty() && !eng::PrefsRequestLog::Open(cl.prefsLog)) {
    std::fprintf(stderr, "bubbles: cannot open %s for the --prefs-log\n", cl.prefsLog.c_str());
    return 2;
  }
  // The desktop store remembers what it sold across runs, as a phone's store does.
  if (auto desktop = std::dynamic_pointer_cast<eng::DesktopNativeSide>(eng::JavaBridge::nativeSide()))
    desktop->SetStoreFile(eng::LaunchOptions::DataDir() + "/desktop-store.txt");

  try {
    eng::AppOptions options;
    options.headless = headless;
    options.render = true;
    options.manualClock = !cl.script.empty();
    options.width = cl.width;
    options.height = cl.height;
    if (!headless && !cl.sizeGiven) {
      if (auto stored = app::WindowSize::Stored()) {
        options.width = stored->width;
        options.height = stored->height;
      } else {
        options.fitDisplay = true;
      }
    }
    eng::App application(options);
    app::WindowSize::KeepWhenResized(application);

    eng::ScriptDriver driver;
    if (!cl.script.empty()) {
      if (!driver.LoadFile(cl.script)) return 2;
      driver.Attach(application, cl.shots);
    }
    eng::Templates::InstallSceneBuilder();
    eng::SceneManager::LoadScene("Scene/Main");

    int code = 0;
    if (cl.frames > 0) {
      for (int i = 0; i < cl.frames && !application.quitRequested(); ++i) application.Step();
      code = application.exitCode();
    } else {
      code = application.Run();
    }
    return code;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bubbles: %s\n", e.what());
    return 1;
  }
}
