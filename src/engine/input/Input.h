#pragma once
// Pointer and key input of the current frame. Positions are screen pixels with the origin
// at the bottom left. The frame loop feeds it from SDL events; the script driver and tests
// feed it directly.
#include "engine/core/Math.h"

namespace eng {

enum class KeyCode { None, Escape, Return, Space, Backspace, Left, Right, Up, Down, Count };

struct InputState {
  bool down = false, held = false, up = false;
  Vector2 position{}, lastPosition{};
  bool keyDown[static_cast<int>(KeyCode::Count)] = {};
  bool keyHeld[static_cast<int>(KeyCode::Count)] = {};
  bool keyUp[static_cast<int>(KeyCode::Count)] = {};
  char text[64] = {};
  Vector2 scroll{};  // wheel steps this frame, y up
};

class Input {
 public:
  static bool GetMouseButtonDown(int button) { return button == 0 && s.down; }
  static bool GetMouseButton(int button) { return button == 0 && s.held; }
  static bool GetMouseButtonUp(int button) { return button == 0 && s.up; }
  static Vector2 mousePosition() { return s.position; }
  static Vector2 mouseDelta() { return s.position - s.lastPosition; }
  static bool GetKeyDown(KeyCode k) { return s.keyDown[static_cast<int>(k)]; }
  static bool GetKey(KeyCode k) { return s.keyHeld[static_cast<int>(k)]; }
  static bool GetKeyUp(KeyCode k) { return s.keyUp[static_cast<int>(k)]; }
  // Text typed this frame (UTF-8), for input fields.
  static const char* inputString() { return s.text; }
  // Mouse-wheel steps this frame (y positive when the wheel turns away from the player).
  static Vector2 mouseScrollDelta() { return s.scroll; }

  // Feeding.
  static void BeginFrame();
  static void PointerDown(Vector2 screen);
  static void PointerMove(Vector2 screen);
  static void PointerUp(Vector2 screen);
  static void KeyDown(KeyCode k);
  static void KeyUp(KeyCode k);
  static void AddText(const char* utf8);
  static void AddScroll(Vector2 steps);
  static void Reset();

 private:
  static InputState s;
};

}  // namespace eng
