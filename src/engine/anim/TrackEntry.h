#pragma once
// One animation playing (or queued) on a track of a SkeletonAnimation. Callbacks run on the
// main thread during the component's update: complete at the end of every cycle, end when
// the entry is replaced or cleared, event for each named event passed.
#include <functional>
#include <string>

#include "engine/anim/SkeletonData.h"

namespace eng {

class TrackEntry {
 public:
  const SkeletonAnimationData* animation = nullptr;
  int trackIndex = 0;
  bool loop = false;
  float delay = 0;      // of a queued entry, after the previous one completes
  float trackTime = 0;  // seconds since this entry started
  float timeScale = 1;

  std::function<void(TrackEntry&)> complete;
  std::function<void(TrackEntry&)> end;
  std::function<void(TrackEntry&, const std::string&)> event;

  const std::string& animationName() const;
  float duration() const { return animation ? animation->duration : 0; }
  bool IsComplete() const { return !loop && trackTime >= duration(); }
  // Over: completed without a loop, replaced or cleared. A routine may co_await it.
  bool IsDone() const { return ended || IsComplete(); }
  bool ended = false;
};

}  // namespace eng
