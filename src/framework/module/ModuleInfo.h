#pragma once
// One row of the module registry.
#include <functional>
#include <memory>
#include <string>

namespace Game::Framework {

class BaseModule;

// The module class of a row: its name and a maker with the parameterless constructor.
// A maker that gives no module stands for a class that is not a module.
struct ModuleType {
  std::string name;
  std::function<std::unique_ptr<BaseModule>()> create;
};

struct ModuleInfo {
  std::string name;
  ModuleType type;
  bool persistent = false;
};

using ModuleInfoPtr = std::shared_ptr<const ModuleInfo>;

template <class T>
ModuleType ModuleTypeOf(std::string name) {
  return {std::move(name), [] { return std::unique_ptr<BaseModule>(std::make_unique<T>()); }};
}

}  // namespace Game::Framework
