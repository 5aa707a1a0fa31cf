// A small game-code library for the assembly loader's tests.
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace Plugin {
class Entry {
 public:
  void Start() { eng::Log::Info("plugin entry started"); }
};
}  // namespace Plugin

namespace {
const bool s_registered = [] {
  auto& r = eng::TypeRegistry::Instance();
  r.Register<Plugin::Entry>("Plugin.Entry", BUBBLES_ASSEMBLY_NAME);
  r.RegisterMethod<Plugin::Entry>("Plugin.Entry", BUBBLES_ASSEMBLY_NAME, "Start", &Plugin::Entry::Start);
  return true;
}();
}  // namespace
