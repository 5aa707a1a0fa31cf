/*
 * Turns script text into a list of lines and plays them from two hooks in the frame loop. LoadText
 * fills m_lines and Attach adds the hooks; from then on OnInput runs lines back to back within a
 * frame until one sets m_busy, which holds the script for later frames. RunInstant handles the
 * built-in commands itself and looks other names up in the registry. Failures go through Fail,
 * which ends the run, and OnFrameEnd writes the screenshot that a line asked for.
 */
#include "engine/script/ScriptDriver.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "engine/core/App.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

namespace eng {

namespace {
// The map is built on first use, so Register works from static initialisers in other files,
// whatever order they run in.
std::map<std::string, ScriptDriver::Command>& Registry() {
  static std::map<std::string, ScriptDriver::Command> r;
  return r;
}

// Quotes group words only where they open a token: "a b" c gives two tokens, but x"a b" is split
// at the space. An unclosed quote runs to the end of the text, and a pair with nothing between
// gives an empty token.
std::vector<std::string> Tokenize(const std::string& s) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && isspace(static_cast<unsigned char>(s[i]))) ++i;
    if (i >= s.size()) break;
    if (s[i] == '"') {
      size_t j = s.find('"', i + 1);
      if (j == std::string::npos) j = s.size();
      out.push_back(s.substr(i + 1, j - i - 1));
      i = j + 1;
    } else {
      size_t j = i;
      while (j < s.size() && !isspace(static_cast<unsigned char>(s[j]))) ++j;
      out.push_back(s.substr(i, j - i));
      i = j;
    }
  }
  return out;
}

bool ToFloat(const std::string& s, float& out) {
  try {
    size_t used = 0;
    out = std::stof(s, &used);
    // stof stops at the first character it can't use: "1.5s" reads 1.5 with 3 of 4 characters
    // used, and is refused here.
    return used == s.size();
  } catch (const std::logic_error&) {  // not a number, or out of range
    return false;
  }
}

// Walks depth first, indenting two spaces per level; DumpTree starts roots at depth 1 so they sit
// under their scene's line.
void DumpObject(const GameObject& g, int depth, std::ostringstream& os) {
  os << std::string(static_cast<size_t>(depth) * 2, ' ') << (g.activeSelf() ? "" : "(inactive) ") << g.name();
  os << " [";
  bool first = true;
  for (auto& c : g.components()) {
    if (!first) os << ", ";
    os << c->TypeName();
    first = false;
  }
  os << "]\n";
  for (auto& ch : g.children()) DumpObject(*ch, depth + 1, os);
}
}  // namespace

// Registering a name again replaces the earlier command.
void ScriptDriver::Register(const std::string& name, Command command) { Registry()[name] = std::move(command); }

bool ScriptDriver::LoadFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    std::cerr << "script '" << path << "' couldn't be opened\n";
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return LoadText(ss.str(), path);
}

bool ScriptDriver::LoadText(const std::string& text, const std::string& sourceName) {
  m_source = sourceName;
  m_lines.clear();
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    // Blank and comment lines count too, so the number in a failure message matches the line in
    // the script file.
    ++number;
    std::string s = raw;
    // A '#' starts a comment unless it is inside quotes.
    bool quoted = false;
    for (size_t i = 0; i < s.size(); ++i) {
      if (s[i] == '"') quoted = !quoted;
      if (s[i] == '#' && !quoted) {
        s.resize(i);
        break;
      }
    }
    auto tokens = Tokenize(s);
    if (tokens.empty()) continue;
    Line line{number, tokens[0], {tokens.begin() + 1, tokens.end()}, raw};
    m_lines.push_back(std::move(line));
  }
  m_next = 0;
  return true;
}

// The hooks capture this, so the driver must stay alive and in place for as long as the app can
// call them.
void ScriptDriver::Attach(App& app, std::string shotsDir) {
  m_app = &app;
  m_shotsDir = std::move(shotsDir);
  std::error_code ec;
  std::filesystem::create_directories(m_shotsDir, ec);
  app.AddHook(
      Phase::Input, [this] { OnInput(); }, -1000);
  app.AddHook(
      Phase::FrameEnd, [this] { OnFrameEnd(); }, 1000);
}

// Scales each axis on its own and flips y, which grows downward in the design and upward on
// screen. On a 1500 x 2668 screen, (375, 900) becomes (750, 2668 - 1800 = 868).
Vector2 ScriptDriver::DesignToScreen(float x, float y) {
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  return {x * w / 750.0f, h - y * h / 1334.0f};
}

// Only presses; OnInput releases at m_from on the next frame, so the game sees the pointer held
// down in between.
void ScriptDriver::Tap(Vector2 screen) {
  m_busy = Busy::Tap;
  m_step = 0;
  m_from = screen;
  Input::PointerMove(screen);
  Input::PointerDown(screen);
}

void ScriptDriver::Drag(Vector2 from, Vector2 to, float seconds) {
  m_busy = Busy::Drag;
  m_from = from;
  m_to = to;
  m_step = 0;
  // Rounds to whole frames, at least two: 0.3 s gives 18 moves, and the release follows on the
  // 19th frame.
  m_steps = std::max(2, static_cast<int>(seconds * 60.0f + 0.5f));
  Input::PointerMove(from);
  Input::PointerDown(from);
}

void ScriptDriver::Fail(const Line& line, const std::string& message) {
  std::cerr << m_source << ":" << line.number << ": " << line.text << "\n  " << message << "\n";
  m_failed = true;
  // Stops the loop in OnInput as well as all later frames, so no line runs after a failed one.
  m_done = true;
  if (m_app) m_app->Quit(1);
}

std::string ScriptDriver::DumpTree() {
  std::ostringstream os;
  for (auto& s : App::Current().scenes()) {
    os << "scene " << s->name() << "\n";
    for (auto& r : s->roots()) DumpObject(*r, 1, os);
  }
  return os.str();
}

// Returns false only after calling Fail. True means the line was accepted, and m_busy then tells
// whether it still needs frames. A pending line comes through here again on each frame.
bool ScriptDriver::RunInstant(const Line& line) {
  const std::string& c = line.command;
  auto need = [&](size_t n) {
    if (line.args.size() < n) {
      Fail(line, Format("expected {0} arguments, found {1}", n, line.args.size()));
      return false;
    }
    return true;
  };
  std::vector<float> f;
  auto numbers = [&](size_t n) {
    if (!need(n)) return false;
    f.assign(n, 0);
    for (size_t i = 0; i < n; ++i)
      if (!ToFloat(line.args[i], f[i])) {
        Fail(line, "expected a number, found '" + line.args[i] + "'");
        return false;
      }
    return true;
  };
  if (c == "wait") {
    if (!numbers(1)) return false;
    m_busy = Busy::Frames;
    // 1.5 s gives 90 frames. The countdown starts at the next OnInput, so a count of 1 resumes the
    // script there.
    m_framesLeft = std::max(1, static_cast<int>(f[0] * 60.0f + 0.5f));
  } else if (c == "frames") {
    if (!numbers(1)) return false;
    m_busy = Busy::Frames;
    m_framesLeft = std::max(1, static_cast<int>(f[0]));
  } else if (c == "tap-at") {
    if (!numbers(2)) return false;
    Tap(DesignToScreen(f[0], f[1]));
  } else if (c == "drag") {
    if (!numbers(5)) return false;
    Drag(DesignToScreen(f[0], f[1]), DesignToScreen(f[2], f[3]), f[4]);
  } else if (c == "key") {
    if (!need(1)) return false;
    if (line.args[0] != "back") {
      Fail(line, "unknown key '" + line.args[0] + "'");
      return false;
    }
    Input::KeyDown(KeyCode::Escape);
    m_busy = Busy::Tap;  // release on the next frame
    // -1 tells OnInput to release the key instead of the pointer; Tap sets 0.
    m_step = -1;
  } else if (c == "screenshot") {
    if (!need(1)) return false;
    if (!m_app || !m_app->renderer()) {
      Fail(line, "screenshot needs a renderer");
      return false;
    }
    // OnFrameEnd saves under this path and clears it before the script resumes, so a following
    // screenshot line can't overwrite it.
    m_pendingShot = (std::filesystem::path(m_shotsDir) / (line.args[0] + ".png")).string();
    m_app->renderer()->RequestCapture();
    m_busy = Busy::Frames;  // the frame being drawn now is the one saved
    m_framesLeft = 1;
  } else if (c == "dump") {
    std::cout << DumpTree() << std::flush;
  } else {
    auto it = Registry().find(c);
    std::string err;
    if (it == Registry().end()) {
      // The game assembly registers its commands when it loads, a few frames in.
      err = Pending("unknown command '" + c + "'");
    } else {
      try {
        err = it->second(line, *this);
      } catch (const std::exception& e) {
        err = e.what();
      }
    }
    if (err.rfind(kPending, 0) == 0) {
      // The clocks start at the first pending answer only; restarting them on each retry would
      // make the wait endless.
      if (m_busy != Busy::Retry) {
        m_busy = Busy::Retry;
        // Points into m_lines, so the list must not be reloaded while a retry is pending.
        m_retry = &line;
        m_framesLeft = static_cast<int>(kWaitSeconds * 60.0f);
        m_retryStarted = std::chrono::steady_clock::now();
      }
      // Game time runs fast on the manual clock while files load in real time: the wait
      // ends only when both its game time and as much real time have passed.
      bool realTimeLeft =
          std::chrono::steady_clock::now() - m_retryStarted < std::chrono::duration<double>(s_realTimeWait);
      // The decrement comes first so that game time is counted on each retry, even while real time
      // is what holds the wait open.
      if (--m_framesLeft > 0 || realTimeLeft) return true;
      m_busy = Busy::None;
      std::string why = err.substr(std::string(kPending).size());
      Fail(line, "timed out: " + (why.empty() ? std::string("condition never held") : why));
      return false;
    }
    // Clears only Retry: the command may have started a tap or drag through the driver, and that
    // must still play out.
    if (m_busy == Busy::Retry) m_busy = Busy::None;
    if (!err.empty()) {
      Fail(line, err);
      return false;
    }
  }
  return true;
}

// First finishes what the last line left going. A break carries on with further lines in this same
// frame, a return leaves them for a later one.
void ScriptDriver::OnInput() {
  if (m_done) return;
  switch (m_busy) {
    case Busy::Frames:
      if (--m_framesLeft > 0) return;
      m_busy = Busy::None;
      break;
    case Busy::Tap:
      if (m_step == -1) {
        Input::KeyUp(KeyCode::Escape);
        m_busy = Busy::None;
        break;
      }
      Input::PointerUp(m_from);
      m_busy = Busy::None;
      return;  // the release takes this frame
    case Busy::Drag: {
      ++m_step;
      float t = std::min(1.0f, static_cast<float>(m_step) / static_cast<float>(m_steps));
      Vector2 p = Vector2::Lerp(m_from, m_to, t);
      // Step m_steps has already moved the pointer onto the target, so the game sees it there for
      // a frame before the release.
      if (m_step >= m_steps + 1) {
        Input::PointerUp(m_to);
        m_busy = Busy::None;
        return;
      }
      Input::PointerMove(p);
      return;
    }
    case Busy::Retry:
      if (!RunInstant(*m_retry) || m_busy == Busy::Retry) return;
      break;
    case Busy::None: break;
  }
  while (m_busy == Busy::None && !m_done) {
    if (m_next >= m_lines.size()) {
      m_done = true;
      if (m_app) m_app->Quit(m_failed ? 1 : 0);
      return;
    }
    // Advances before running the line, because a retry goes through m_retry and not m_next.
    const Line& line = m_lines[m_next++];
    if (!RunInstant(line)) return;
  }
}

void ScriptDriver::OnFrameEnd() {
  if (m_pendingShot.empty() || !m_app || !m_app->renderer()) return;
  if (m_app->renderer()->SaveScreenshot(m_pendingShot))
    std::cout << "screenshot " << m_pendingShot << "\n" << std::flush;
  // Cleared even when saving failed, so the same shot isn't tried again on the next frame.
  m_pendingShot.clear();
}

}  // namespace eng
