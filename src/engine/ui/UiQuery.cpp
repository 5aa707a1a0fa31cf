/*
 * Finds active nodes by walking each scene's roots depth first, and registers two script commands
 * on top of that search. A command returns an empty string on success and a message that says what
 * went wrong otherwise.
 */
#include "engine/ui/UiQuery.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/script/ScriptDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {

GameObject* Search(GameObject& g, std::string_view path) {
  // An inactive node ends the search of its whole subtree.
  if (!g.activeInHierarchy()) return nullptr;
  std::string full = g.transform().Path();
  // A tail must start right after a slash. For "View/Content/BtnStart" (21 characters) and
  // "Content/BtnStart" (16), the character at 21 - 16 - 1 = 4 is the slash, so they match; "Start"
  // fails, as an "n" stands before it.
  if (full == path || (full.size() > path.size() && full.ends_with(path) && full[full.size() - path.size() - 1] == '/'))
    return &g;
  for (auto& ch : g.children())
    if (GameObject* found = Search(*ch, path)) return found;
  return nullptr;
}

// The variable exists for its initializer, which registers the commands during static
// initialization.
[[maybe_unused]] const bool s_commands = [] {
  ScriptDriver::Register("tap", [](const ScriptDriver::Line& line, ScriptDriver& driver) -> std::string {
    if (line.args.size() != 1) return "tap takes one node path";
    GameObject* g = UiQuery::FindShown(line.args[0]);
    if (!g) return "no shown node at '" + line.args[0] + "'";
    driver.Tap(UiQuery::ScreenCenter(*g));
    return {};
  });
  ScriptDriver::Register("expect-text", [](const ScriptDriver::Line& line, ScriptDriver&) -> std::string {
    if (line.args.size() != 2) return "expect-text takes a node path and a text";
    GameObject* g = UiQuery::FindShown(line.args[0]);
    if (!g) return "no shown node at '" + line.args[0] + "'";
    auto* text = g->GetComponent<Text>();
    if (!text) return "node '" + line.args[0] + "' has no Text";
    if (text->text() != line.args[1]) return "expected \"" + line.args[1] + "\", found \"" + text->text() + "\"";
    return {};
  });
  return true;
}();

}  // namespace

GameObject* UiQuery::FindShown(std::string_view path) {
  for (int i = 0; i < SceneManager::sceneCount(); ++i)
    for (auto& root : SceneManager::GetSceneAt(i)->roots())
      if (GameObject* g = Search(*root, path)) return g;
  return nullptr;
}

Vector2 UiQuery::ScreenCenter(const GameObject& g) {
  if (auto* rt = dynamic_cast<const RectTransform*>(&g.transform())) return rt->WorldRect().center();
  return g.transform().position();
}

}  // namespace eng
