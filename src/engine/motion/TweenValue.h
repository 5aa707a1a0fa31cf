/*
 * Supplies the interpolation and offset arithmetic that Tweener uses for its value type, with
 * special cases for Color and int.
 */
#pragma once
// The arithmetic a value tween needs of its value type: float, int (rounded, for rolling
// numbers), Vector2, Vector3, Color.
#include <cmath>

#include "engine/core/Math.h"

namespace eng {

template <class T>
struct TweenValue {
  // t is not clamped, so an ease that overshoots passes the end: 0 to 10 at 1.1 gives 11.
  static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
  static T Add(const T& a, const T& b) { return a + b; }
  static T Sub(const T& a, const T& b) { return a - b; }
  // Serves incremental loops: 0 to 10 in cycle 2 adds 20.
  static T Scale(const T& a, float s) { return a * s; }
};

template <>
struct TweenValue<Color> {
  static Color Lerp(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }
  static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
  static Color Sub(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
  static Color Scale(const Color& a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
};

template <>
struct TweenValue<int> {
  // Rounds to the nearest, so 0 to 10 at 0.19 gives 2, not 1; double keeps large numbers exact.
  static int Lerp(int a, int b, float t) { return static_cast<int>(std::lround(a + (b - a) * static_cast<double>(t))); }
  static int Add(int a, int b) { return a + b; }
  static int Sub(int a, int b) { return a - b; }
  static int Scale(int a, float s) { return static_cast<int>(std::lround(a * static_cast<double>(s))); }
};

}  // namespace eng
