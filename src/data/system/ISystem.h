#pragma once
// A feature system that lives with the hall: loaded at every hall load, unloaded at every
// hall unload (its red-dot check is registered and cleared there).

namespace Game {

class ISystem {
 public:
  virtual ~ISystem() = default;
  virtual void OnLoad() = 0;
  virtual void OnUnload() = 0;
};

}  // namespace Game
