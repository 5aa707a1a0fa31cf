/*
 * Adds view-aware commands to the script driver. Those in the static initialiser register at
 * program start, while Install adds tap and expect-text, which locate their node through Find. A
 * handler returns an empty string on success, a Pending message when the condition may still come
 * true, and plain text when waiting would not help, such as a wrong argument count.
 */
#include "framework/ui/ViewScriptCommands.h"

#include <climits>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/script/ScriptDriver.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "framework/ui/UIManager.h"

namespace Game::Framework {

using Line = eng::ScriptDriver::Line;

// For ShopView/Panel/Buy the view name is ShopView and the search below its root uses Panel/Buy; a
// path without a slash means the view's root itself. If the view is not shown, or the node is
// absent or inactive, the whole path goes to the toolkit's search instead.
eng::GameObject* ViewScriptCommands::Find(std::string_view path) {
  // Ask HasInstance first, because instance() would create the manager as a side effect of a mere
  // lookup.
  if (UIManager::HasInstance()) {
    auto slash = path.find('/');
    std::string_view viewName = path.substr(0, slash);
    UIView* view = UIManager::instance()->FindView(viewName);
    if (view && view->transform() && UIManager::instance()->IsViewActive(viewName)) {
      eng::Transform* node =
          slash == std::string_view::npos ? view->transform() : view->transform()->Find(path.substr(slash + 1));
      if (node && node->gameObject().activeInHierarchy()) return &node->gameObject();
    }
  }
  return eng::UiQuery::FindShown(path);
}

namespace {

// Compares a stored preference with the wanted text without knowing its type: it tries string,
// then int, then float, using defaults that stand for no such value. Returns an empty string on a
// match, else a message.
std::string ExpectPref(const std::string& key, const std::string& want) {
  if (!eng::PlayerPrefs::HasKey(key)) return "no stored preference '" + key + "'";
  // The leading control character keeps this default from being mistaken for ordinary stored text.
  const std::string none = "\x01none";
  std::string s = eng::PlayerPrefs::GetString(key, none);
  std::string found;
  if (s != none) {
    found = s;
  } else if (int i = eng::PlayerPrefs::GetInt(key, INT_MIN); i != INT_MIN) {
    found = std::to_string(i);
  } else {
    float f = eng::PlayerPrefs::GetFloat(key, 0);
    found = std::to_string(f);
    char* end = nullptr;
    float w = std::strtof(want.c_str(), &end);
    // Floats compare as numbers, since to_string turns 0.5 into 0.500000, which would not equal
    // the wanted 0.5 as text. The end check requires all of want to be a number: 0.5x stops at x
    // and falls through to the text comparison.
    if (!want.empty() && end && *end == '\0' && w == f) return {};
  }
  if (found == want) return {};
  return "preference " + key + ": expected " + want + ", found " + found;
}

}  // namespace

namespace {
// The commands no other layer defines are there from the start; show-view makes the view
// manager, whose start installs tap and expect-text over the toolkit's.
[[maybe_unused]] const bool s_registered = [] {
  using eng::ScriptDriver;
  ScriptDriver::Register("expect-shown", [](const Line& line, ScriptDriver&) -> std::string {
    if (line.args.size() != 1) return "expect-shown takes a view name";
    if (UIManager::HasInstance() && UIManager::instance()->IsViewActive(line.args[0])) return {};
    return ScriptDriver::Pending("view " + line.args[0] + " is not shown");
  });
  ScriptDriver::Register("expect-hidden", [](const Line& line, ScriptDriver&) -> std::string {
    if (line.args.size() != 1) return "expect-hidden takes a view name";
    // With no manager yet, no view can be shown, so the check passes without creating one.
    if (!UIManager::HasInstance() || !UIManager::instance()->IsViewActive(line.args[0])) return {};
    return ScriptDriver::Pending("view " + line.args[0] + " is still shown");
  });
  // Waits for the value: stored values that answers from another thread change (purchases,
  // adverts) arrive a few frames later.
  ScriptDriver::Register("expect-pref", [](const Line& line, ScriptDriver&) -> std::string {
    if (line.args.size() != 2) return "expect-pref takes a key and a value";
    std::string failure = ExpectPref(line.args[0], line.args[1]);
    return failure.empty() ? failure : ScriptDriver::Pending(failure);
  });
  ScriptDriver::Register("show-view", [](const Line& line, ScriptDriver&) -> std::string {
    if (line.args.empty()) return "show-view takes a view name";
    // Success means only that the show was requested; a scenario that needs the view on screen
    // should follow with expect-shown.
    UIManager::instance()->Show(line.args[0]);
    return {};
  });
  ScriptDriver::Register("hide-view", [](const Line& line, ScriptDriver&) -> std::string {
    if (line.args.empty()) return "hide-view takes a view name";
    UIManager::instance()->Hide(line.args[0]);
    return {};
  });
  return true;
}();
}  // namespace

void ViewScriptCommands::Install() {
  using eng::ScriptDriver;
  ScriptDriver::Register("tap", [](const Line& line, ScriptDriver& driver) -> std::string {
    if (line.args.size() != 1) return "tap takes one node path";
    eng::GameObject* g = Find(line.args[0]);
    if (!g) return ScriptDriver::Pending("no shown node at '" + line.args[0] + "'");
    driver.Tap(eng::UiQuery::ScreenCenter(*g));
    return {};
  });
  ScriptDriver::Register("expect-text", [](const Line& line, ScriptDriver&) -> std::string {
    if (line.args.size() != 2) return "expect-text takes a node path and a text";
    eng::GameObject* g = Find(line.args[0]);
    if (!g) return ScriptDriver::Pending("no shown node at '" + line.args[0] + "'");
    auto* text = g->GetComponent<eng::Text>();
    // A node without a Text fails at once, whereas a missing node or a different text is pending.
    if (!text) return "node '" + line.args[0] + "' has no Text";
    if (text->text() != line.args[1])
      return ScriptDriver::Pending("expected \"" + line.args[1] + "\", found \"" + text->text() + "\"");
    return {};
  });
}

}  // namespace Game::Framework
