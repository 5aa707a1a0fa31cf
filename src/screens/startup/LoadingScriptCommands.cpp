// Scenario command driving a loaded loading screen the way a module switch does:
//   loading-view NAME show | progress P | hide | expect-covered
#include <cstdlib>
#include <string>

#include "engine/script/ScriptDriver.h"
#include "framework/ui/ILoadingView.h"
#include "framework/ui/UIManager.h"

namespace Game {

namespace {
// The lambda runs while statics are initialised, so no other code has to call anything to make the
// command known.
[[maybe_unused]] const bool s_registered = [] {
  using eng::ScriptDriver;
  ScriptDriver::Register("loading-view", [](const ScriptDriver::Line& line, ScriptDriver&) -> std::string {
    if (line.args.size() < 2) return "expected: loading-view NAME show|progress P|hide|expect-covered";
    if (!Framework::UIManager::HasInstance()) return "no view manager";
    // The cast yields null for a missing view as well as for one without the ILoadingView
    // interface, so both end in the same message.
    auto* view = dynamic_cast<Framework::ILoadingView*>(Framework::UIManager::instance()->FindView(line.args[0]));
    if (!view) return "no loaded loading view " + line.args[0];
    const std::string& what = line.args[1];
    // A "progress" without its P matches no branch and comes back as an unknown step, while a P
    // that is not a number counts as 0.
    if (what == "show") view->Show();
    else if (what == "hide") view->Hide();
    else if (what == "progress" && line.args.size() > 2) view->OnProgress(std::strtof(line.args[2].c_str(), nullptr));
    else if (what == "expect-covered") {
      // Pending instead of an error text, since closing clouds report 0 until their animation
      // ends.
      if (view->GetViewShowProgress() < 1)
        return ScriptDriver::Pending(line.args[0] + " does not cover the screen yet");
    } else return "unknown loading-view step " + what;
    return {};
  });
  return true;
}();
}  // namespace

}  // namespace Game
