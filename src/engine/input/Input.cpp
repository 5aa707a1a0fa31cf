/*
 * Keeps one shared input state that the feeding calls write and the getters read. BeginFrame has
 * to run before a frame's events are fed, since it clears the one-frame flags, text and scroll
 * while held flags and the position carry over.
 */
#include "engine/input/Input.h"

#include <cstring>

namespace eng {

InputState Input::s;

void Input::BeginFrame() {
  s.down = s.up = false;
  s.lastPosition = s.position;
  for (int i = 0; i < static_cast<int>(KeyCode::Count); ++i) s.keyDown[i] = s.keyUp[i] = false;
  s.text[0] = 0;
  s.scroll = {};
}

void Input::PointerDown(Vector2 screen) {
  s.position = screen;
  s.down = true;
  s.held = true;
}

void Input::PointerMove(Vector2 screen) { s.position = screen; }

void Input::PointerUp(Vector2 screen) {
  s.position = screen;
  // A release without a press reports nothing; a press and release within one frame leave both
  // down and up set.
  if (s.held) s.up = true;
  s.held = false;
}

void Input::KeyDown(KeyCode k) {
  int i = static_cast<int>(k);
  // A repeated key event while the key is held makes no new keyDown.
  if (!s.keyHeld[i]) s.keyDown[i] = true;
  s.keyHeld[i] = true;
}

void Input::KeyUp(KeyCode k) {
  int i = static_cast<int>(k);
  if (s.keyHeld[i]) s.keyUp[i] = true;
  s.keyHeld[i] = false;
}

void Input::AddText(const char* utf8) {
  size_t have = std::strlen(s.text), add = std::strlen(utf8);
  // Text that would not fit with its terminator is dropped whole, so no UTF-8 character is cut in
  // half.
  if (have + add + 1 > sizeof s.text) return;
  std::memcpy(s.text + have, utf8, add + 1);
}

void Input::AddScroll(Vector2 steps) { s.scroll = s.scroll + steps; }

void Input::Reset() { s = InputState{}; }

}  // namespace eng
