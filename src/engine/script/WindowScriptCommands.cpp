// Scenario commands for a real window: resize it, check that it fits the display, and click
// in window pixels, so the letterbox mapping from window to picture is what gets tested.
#include <SDL.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Format.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/script/ScriptDriver.h"

namespace eng {
namespace {

// Gives the renderer, or null with error filled, so a command can return error as it is. The error
// must be empty on entry, since it decides the result.
Renderer* Window(std::string& error) {
  Renderer* r = App::TryCurrent() ? App::Current().renderer() : nullptr;
  if (!r || r->headless()) error = "this command needs a real window (run with --window under a display)";
  return error.empty() ? r : nullptr;
}

// Reads the first n arguments into out, which must have room for n; further arguments are ignored.
bool Ints(const ScriptDriver::Line& line, int* out, size_t n, std::string& error) {
  if (line.args.size() < n) {
    error = Format("expected {0} arguments, found {1}", n, line.args.size());
    return false;
  }
  for (size_t i = 0; i < n; ++i) {
    try {
      out[i] = std::stoi(line.args[i]);
    } catch (const std::logic_error&) {
      // std::logic_error is the base of both exceptions stoi throws: for text without a number and
      // for a number beyond int.
      error = "expected a whole number, found '" + line.args[i] + "'";
      return false;
    }
  }
  return true;
}

// Queues the event as SDL would for a real mouse, so the click takes the app's usual event path
// instead of calling Input directly.
void PushButton(SDL_Window* window, Uint32 type, int x, int y) {
  SDL_Event ev{};
  ev.type = type;
  ev.button.windowID = SDL_GetWindowID(window);
  ev.button.button = SDL_BUTTON_LEFT;
  ev.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  ev.button.clicks = 1;
  ev.button.x = x;
  ev.button.y = y;
  SDL_PushEvent(&ev);
}

// Queues a motion event only; the system's cursor stays where it is.
void PushMotion(SDL_Window* window, int x, int y) {
  SDL_Event ev{};
  ev.type = SDL_MOUSEMOTION;
  ev.motion.windowID = SDL_GetWindowID(window);
  ev.motion.x = x;
  ev.motion.y = y;
  SDL_PushEvent(&ev);
}

// A click in window pixels: the press this frame, the release the next.
std::string ClickWindow(const ScriptDriver::Line& line, ScriptDriver&) {
  static int pressedLine = -1;
  std::string error;
  Renderer* r = Window(error);
  int p[2];
  if (!r || !Ints(line, p, 2, error)) return error;
  SDL_Window* window = r->window();
  if (pressedLine != line.number) {
    pressedLine = line.number;
    // The motion goes first so that the pointer is already in place when the press is handled.
    PushMotion(window, p[0], p[1]);
    PushButton(window, SDL_MOUSEBUTTONDOWN, p[0], p[1]);
    return ScriptDriver::Pending("the click was not released");
  }
  // Reset so that a later run of a line with the same number begins with a press again.
  pressedLine = -1;
  PushButton(window, SDL_MOUSEBUTTONUP, p[0], p[1]);
  return "";
}

// The constructor of s_registration adds the commands during static initialisation, so nothing has
// to call it.
struct Registration {
  Registration() {
    ScriptDriver::Register("window-size", [](const ScriptDriver::Line& line, ScriptDriver&) -> std::string {
      std::string error;
      Renderer* r = Window(error);
      int p[2];
      if (!r || !Ints(line, p, 2, error)) return error;
      // Succeeds without checking the resulting size; expect-window is the command that waits for
      // it.
      r->SetWindowSize(p[0], p[1]);
      return "";
    });
    // The window lies inside the display's usable area and shows the picture in the
    // design's shape.
    ScriptDriver::Register("expect-window-fits", [](const ScriptDriver::Line&, ScriptDriver&) -> std::string {
      std::string error;
      Renderer* r = Window(error);
      if (!r) return error;
      SDL_Window* window = r->window();
      SDL_Rect usable{};
      // SDL gives a negative index when it can't tell the display, and the first display is then
      // used.
      SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &usable);
      int x = 0, y = 0;
      SDL_GetWindowPosition(window, &x, &y);
      PixelSize size = r->windowSize();
      // The usable area may not start at 0, so far edges are compared. With 1040 usable rows from
      // y 40, a window 1000 high fits at y 80 (1080 against 1080) but not at 81.
      if (x < usable.x || y < usable.y || x + size.width > usable.x + usable.w || y + size.height > usable.y + usable.h)
        return Format("window {0}x{1} at ({2}, {3}) leaves the usable area {4}x{5} at ({6}, {7})", size.width,
                      size.height, x, y, usable.w, usable.h, usable.x, usable.y);
      Rect pic = r->pictureInWindow();
      float shape = pic.width / pic.height, design = 750.0f / 1334.0f;
      // The margin absorbs rounding to whole pixels: 450x800 gives 0.5625 against 0.5622 and
      // passes, 480x800 gives 0.6 and fails.
      if (std::fabs(shape - design) > 0.01f)
        return Format("the picture is {0}x{1}, not in the design's shape", pic.width, pic.height);
      return "";
    });
    ScriptDriver::Register("expect-window", [](const ScriptDriver::Line& line, ScriptDriver&) -> std::string {
      std::string error;
      Renderer* r = Window(error);
      int p[2];
      if (!r || !Ints(line, p, 2, error)) return error;
      PixelSize size = r->windowSize();
      if (size.width == p[0] && size.height == p[1]) return "";
      // Pending, because the window system may apply a resize some frames later; on a timeout the
      // last size found is reported.
      return ScriptDriver::Pending(
          Format("expected a {0}x{1} window, found {2}x{3}", p[0], p[1], size.width, size.height));
    });
    ScriptDriver::Register("click-window", ClickWindow);
    // Where the pointer stands, in design coordinates (750 x 1334, origin top left).
    ScriptDriver::Register("expect-pointer", [](const ScriptDriver::Line& line, ScriptDriver&) -> std::string {
      std::string error;
      int p[2];
      if (!Ints(line, p, 2, error)) return error;
      Vector2 s = Input::mousePosition();
      // The inverse of DesignToScreen: on a 1500 x 2668 screen, (750, 868) gives back (375, 900).
      float x = s.x * 750.0f / Screen::width(), y = (Screen::height() - s.y) * 1334.0f / Screen::height();
      // Three design units either way allow for pixel rounding. A miss fails at once, without a
      // retry, so the pointer must have arrived before this line runs.
      if (std::fabs(x - p[0]) <= 3 && std::fabs(y - p[1]) <= 3) return "";
      return Format("expected the pointer at ({0}, {1}), found ({2}, {3})", p[0], p[1], x, y);
    });
  }
} s_registration;

}  // namespace
}  // namespace eng
