#pragma once
// Runs the routines started on components, once a frame, in start order. A routine ends
// when its body returns or throws (logged), when it is stopped, or when its host's object
// is deactivated or destroyed.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {

class Component;

class RoutineScheduler {
 public:
  RoutineHandle Start(Component* host, Routine routine);
  void Stop(const RoutineHandle& h);
  void StopAll(const Component* host);
  bool IsRunning(const RoutineHandle& h) const;
  size_t count() const;
  // The live routines of one host.
  size_t CountOf(const Component* host) const;
  // One pass over the routines whose waits may be over.
  void Tick();
  // Ends every routine (the app is shutting down).
  void Clear();

 private:
  struct Entry {
    uint64_t id;
    Component* host;
    std::shared_ptr<LifeToken> hostLife;
    Routine routine;
    bool stopped = false;
  };
  void Finish(Entry& e);
  void Collect();

  std::vector<std::unique_ptr<Entry>> m_entries;
  std::unordered_map<uint64_t, Entry*> m_byId;
  bool m_dirty = false;  // some entries are stopped and wait for Collect
  uint64_t m_nextId = 1;
  int m_running = 0;  // nesting depth of Tick/Start
};

}  // namespace eng
