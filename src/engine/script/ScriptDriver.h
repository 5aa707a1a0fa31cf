#pragma once
// Drives the game from a script on the manual clock (60 frames per second):
//   wait 1.5 | frames 10 | tap-at 375 900 | drag 375 1150 200 400 0.3 | key back
//   screenshot hall | dump
// Coordinates are design coordinates (750 x 1334, origin top left). Other subsystems add
// commands (tap by view path, expectations) with Register. A failed command prints what
// was expected and found and ends the run with exit code 1.
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class App;

class ScriptDriver {
 public:
  struct Line {
    int number = 0;
    std::string command;
    std::vector<std::string> args;
    std::string text;
  };
  // A command: returns an empty string on success, else the failure message. A command
  // that returns kPending is asked again each frame until it answers or its time is up
  // (kWaitSeconds of game time), when its last failure message is reported.
  using Command = std::function<std::string(const Line& line, ScriptDriver& driver)>;
  static constexpr const char* kPending = "\x01pending";
  static constexpr float kWaitSeconds = 10.0f;
  // A pending answer that carries the message to report if the wait runs out.
  static std::string Pending(const std::string& messageIfTimedOut) { return kPending + messageIfTimedOut; }
  // The real time a wait lasts at least (tests of the driver itself shorten it).
  static void SetRealTimeWait(double seconds) { s_realTimeWait = seconds; }
  static void Register(const std::string& name, Command command);

  // Reads a script; false (with a message on stderr) when a line cannot be parsed.
  bool LoadFile(const std::string& path);
  bool LoadText(const std::string& text, const std::string& sourceName = "script");
  // Hooks the driver into the frame loop; the app quits when the script ends.
  void Attach(App& app, std::string shotsDir);

  // Input helpers used by commands.
  static Vector2 DesignToScreen(float x, float y);
  void Tap(Vector2 screen);
  void Drag(Vector2 from, Vector2 to, float seconds);
  bool failed() const { return m_failed; }
  const std::string& shotsDir() const { return m_shotsDir; }
  // Prints the loaded scenes' object tree.
  static std::string DumpTree();

 private:
  void OnInput();
  void OnFrameEnd();
  bool RunInstant(const Line& line);
  void Fail(const Line& line, const std::string& message);

  enum class Busy { None, Frames, Tap, Drag, Retry };
  std::string m_source;
  std::vector<Line> m_lines;
  size_t m_next = 0;
  Busy m_busy = Busy::None;
  int m_framesLeft = 0;
  const Line* m_retry = nullptr;
  std::chrono::steady_clock::time_point m_retryStarted;
  // Three times the game time: a sanitizer build on a machine busy with a whole test suite
  // may need that long to read what a module loads on its workers.
  static inline double s_realTimeWait = 3 * kWaitSeconds;
  int m_step = 0, m_steps = 0;
  Vector2 m_from, m_to;
  std::string m_pendingShot;
  bool m_failed = false;
  bool m_done = false;
  App* m_app = nullptr;
  std::string m_shotsDir = ".";
};

}  // namespace eng
