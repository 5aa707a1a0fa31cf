#pragma once
// A feature system that lives with the hall: loaded at every hall load, unloaded at every
// hall unload (its red-dot check is registered and cleared there).

namespace Game {

class ISystem {
 public:
  virtual ~ISystem() = default;
  // At every hall load: listen for events and register the red-dot checks.
  virtual void OnLoad() = 0;
  // At every hall unload: undo all of OnLoad.
  virtual void OnUnload() = 0;
};

}  // namespace Game
