// Scenario commands for marks that come and go inside a shown view (badges, sold-out
// states):
//   expect-node-shown PATH     the node at "View/child/path" is shown
//   expect-node-hidden PATH    it is not (or not there)
#include <string>

#include "engine/script/ScriptDriver.h"
#include "framework/ui/ViewScriptCommands.h"

namespace Game {
namespace {

using eng::ScriptDriver;

[[maybe_unused]] const bool s_registered = [] {
  ScriptDriver::Register("expect-node-shown", [](const ScriptDriver::Line& line, ScriptDriver&) -> std::string {
    if (line.args.size() != 1) return "expect-node-shown takes a node path";
    if (Framework::ViewScriptCommands::Find(line.args[0])) return {};
    return ScriptDriver::Pending("no shown node at '" + line.args[0] + "'");
  });
  ScriptDriver::Register("expect-node-hidden", [](const ScriptDriver::Line& line, ScriptDriver&) -> std::string {
    if (line.args.size() != 1) return "expect-node-hidden takes a node path";
    if (!Framework::ViewScriptCommands::Find(line.args[0])) return {};
    return ScriptDriver::Pending("the node at '" + line.args[0] + "' is still shown");
  });
  return true;
}();

}  // namespace
}  // namespace Game
