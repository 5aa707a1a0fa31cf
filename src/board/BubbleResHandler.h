#pragma once
// Turns the points of a plain colour bubble into that colour's in-level resource.
#include "board/BoardResourceSink.h"

namespace Game {

class Bubble;

class BubbleResHandler {
 public:
  // The current level data that receives the credit; none means no credit.
  static void SetSink(BoardResourceSink* sink) { s_sink = sink; }
  static BoardResourceSink* sink() { return s_sink; }
  // The resource id of a plain colour bubble's class, 0 for any other bubble.
  static int ResourceOf(const Bubble* bubble);
  static void Handle(const Bubble* bubble, int score);

 private:
  static inline BoardResourceSink* s_sink = nullptr;
};

}  // namespace Game
