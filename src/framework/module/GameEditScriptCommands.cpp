// Scenario commands of the level editor:
//   type PATH TEXT              writes TEXT into the input field at PATH (its change event runs)
//   edit-ready                  waits until the editor has built its palette
//   edit-palette ID             scrolls the palette to the kind and taps its button
//   edit-tap ROW COL            taps the centre of a board cell (twice in a row: a double click)
//   edit-wait-level             waits until the level being opened is on the board
//   expect-cell ROW COL KIND [CHAIN]   the bubble kind (0: none) and chain kind of a cell
//   expect-state KEY            the language key in the state line ("-" for none)
//   expect-edit-toast KEY       the editor's last toast was KEY ("-": none since the last check)
//   expect-level-file LEVEL FILE   the saved layout equals FILE (relative to the script)
//   expect-level-file-missing LEVEL
//   expect-saved-pass-type LEVEL N   the saved pass-type table lists the level with goal N
//   put-level-file LEVEL FILE   copies FILE (relative to the script) in as the level's layout
//   expect-board-cell ROW COL KIND  the level in play holds that bubble kind in the cell
//   prefs-snapshot              remembers every stored value
//   expect-prefs-unchanged [KEY...]  every stored value as remembered, but the keys named
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "board/LevelConfigData.h"
#include "editor/ChooseView.h"
#include "editor/GameEditView.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/script/ScriptDriver.h"
#include "engine/ui/Text.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiQuery.h"
#include "framework/module/GameEditModule.h"
#include "framework/ui/ViewScriptCommands.h"
#include "play/GameSystem.h"

namespace Game {

namespace {

using eng::ScriptDriver;
using Line = ScriptDriver::Line;

// The map is made on first use and shared by prefs-snapshot and expect-prefs-unchanged. Until a
// snapshot is taken it is empty, so the check then reports each stored value that isn't ignored as
// new.
std::map<std::string, std::string>& Snapshot() {
  static std::map<std::string, std::string> s;
  return s;
}

// Null stands both for "no editor is current" and for "the editor exists but is still setting up".
// The commands turn either into a pending result instead of a failure, so callers must test the
// pointer before using the board or view.
GameEditModule* Ready() {
  GameEditModule* m = GameEditModule::current();
  return m && m->isReady() ? m : nullptr;
}

// Leaves out untouched when the text is no whole number, so a caller's default of 0 stays. The
// commands test this together with the argument count and answer with their usage text.
bool Int(const std::string& s, int& out) {
  std::optional<int> v = GameEditView::ParseWhole(s);
  if (!v) return false;
  out = *v;
  return true;
}

// The folder is asked for on each call, so a path set at start-up through the launch options is
// respected. Level 12 gives "LevelData/guanqiaTable_12.xml" below it.
std::string SavedFile(int level) {
  return LevelConfigData::streamingAssetsPath() + "/LevelData/guanqiaTable_" + std::to_string(level) + ".xml";
}

// Joins the name to the folder of the running script: with the script "tests/edit/a.txt",
// "gold.xml" becomes "tests/edit/gold.xml". An absolute name replaces the folder, as path joining
// does in the standard library.
std::string ScriptRelative(const std::string& file) {
  std::filesystem::path script(eng::LaunchOptions::current().scriptPath);
  return (script.parent_path() / file).string();
}

// The flag exists only so that its initialiser runs during static initialisation and registers the
// commands before any script needs them. Each handler answers with an empty string for success, a
// Pending text for "not yet", or any other text for an error.
[[maybe_unused]] const bool s_registered = [] {
  ScriptDriver::Register("type", [](const Line& line, ScriptDriver&) -> std::string {
    if (line.args.empty() || line.args.size() > 2) return "type takes a node path and a text";
    eng::GameObject* g = Framework::ViewScriptCommands::Find(line.args[0]);
    // A node that is not shown may still appear, so this is pending. A node without an input field
    // is a plain error, since the path itself points at the wrong thing.
    if (!g) return ScriptDriver::Pending("no shown node at '" + line.args[0] + "'");
    auto* field = g->GetComponent<eng::InputField>();
    if (!field) return "node '" + line.args[0] + "' has no InputField";
    // A path without a text empties the field.
    field->SetText(line.args.size() == 2 ? line.args[1] : std::string());
    return {};
  });
  ScriptDriver::Register("edit-ready", [](const Line&, ScriptDriver&) -> std::string {
    return Ready() ? std::string() : ScriptDriver::Pending("the level editor is not ready");
  });
  // Reports success as soon as no level is being opened, which is also the case when none was ever
  // asked for. Use it after the step that starts the opening.
  ScriptDriver::Register("edit-wait-level", [](const Line&, ScriptDriver&) -> std::string {
    GameEditModule* m = Ready();
    if (!m || m->isLoadingLevel()) return ScriptDriver::Pending("the level is still loading");
    return {};
  });
  ScriptDriver::Register("edit-palette", [](const Line& line, ScriptDriver& driver) -> std::string {
    int id = 0;
    if (line.args.size() != 1 || !Int(line.args[0], id)) return "edit-palette takes a kind id";
    GameEditModule* m = Ready();
    if (!m) return ScriptDriver::Pending("the level editor is not ready");
    const auto& types = GameEditModule::types;
    auto it = std::find(types.begin(), types.end(), id);
    // The palette is a compile-time list, so an unknown kind can't turn up later and fails at
    // once.
    if (it == types.end()) return "kind " + line.args[0] + " is not in the palette";
    eng::Transform* list = m->view()->transform()->Find("ChooseView/ListView");
    eng::Transform* button = list ? list->Find("Content/Bubble_" + line.args[0]) : nullptr;
    if (!button) return "no palette button for kind " + line.args[0];
    // Two rows filled column by column: bring the button's column into view.
    const int columns = static_cast<int>(types.size() + 1) / 2;
    // With 48 kinds there are 24 columns, numbered 0 to 23. Kind 22 sits at index 12, so its
    // column is 6 and the scroll position 6/23, about 0.26; the last kind, 2900, has index 47,
    // column 23 and position 1.
    const int column = static_cast<int>(it - types.begin()) / 2;
    if (auto* scroll = list->gameObject().GetComponent<eng::ScrollRect>())
      scroll->SetHorizontalNormalizedPosition(static_cast<float>(column) / static_cast<float>(columns - 1));
    // The button's centre is read after the scroll, because scrolling moves the button; a position
    // taken earlier would put the tap in the wrong place.
    driver.Tap(eng::UiQuery::ScreenCenter(button->gameObject()));
    return {};
  });
  ScriptDriver::Register("edit-tap", [](const Line& line, ScriptDriver& driver) -> std::string {
    int row = 0, col = 0;
    if (line.args.size() != 2 || !Int(line.args[0], row) || !Int(line.args[1], col))
      return "edit-tap takes a row and a column";
    GameEditModule* m = Ready();
    if (!m) return ScriptDriver::Pending("the level editor is not ready");
    // The cell centre is local to the board's container, so it goes through the container's
    // transform as it stands now. The tap takes just x and y.
    eng::Vector3 world = m->board()->container()->TransformPoint(m->board()->CellCentre(row, col));
    driver.Tap({world.x, world.y});
    return {};
  });
  // Compares against the editor's board, not the level in play. A mismatch is pending, so the
  // check can follow directly on a tap whose effect comes later.
  ScriptDriver::Register("expect-cell", [](const Line& line, ScriptDriver&) -> std::string {
    int row = 0, col = 0, kind = 0, chain = 0;
    if (line.args.size() < 3 || line.args.size() > 4 || !Int(line.args[0], row) || !Int(line.args[1], col) ||
        !Int(line.args[2], kind) || (line.args.size() == 4 && !Int(line.args[3], chain)))
      return "expect-cell takes a row, a column, a bubble kind and maybe a chain kind";
    GameEditModule* m = Ready();
    if (!m) return ScriptDriver::Pending("the level editor is not ready");
    Bubble* b = m->board()->GetBubble(row, col);
    Chain* c = m->board()->GetChain(row, col);
    // An empty cell counts as kind 0 and a missing chain as chain 0, which lets a script ask for
    // emptiness with plain numbers.
    int foundKind = b ? b->m_bubbleType : 0, foundChain = c ? c->m_chainType : 0;
    // The chain matters only when a fourth argument is given: "2 5 3" accepts kind 3 under any
    // chain, while "2 5 3 0" also demands that there is none. The message below gives the found
    // chain in both cases, such as "found 3/1300".
    if (foundKind == kind && (line.args.size() == 3 || foundChain == chain)) return {};
    return ScriptDriver::Pending("cell " + line.args[0] + "," + line.args[1] + ": expected " + line.args[2] +
                                 (line.args.size() == 4 ? "/" + line.args[3] : std::string()) + ", found " +
                                 std::to_string(foundKind) + "/" + std::to_string(foundChain));
  });
  ScriptDriver::Register("expect-state", [](const Line& line, ScriptDriver&) -> std::string {
    if (line.args.size() != 1) return "expect-state takes a language key or -";
    GameEditModule* m = Ready();
    if (!m) return ScriptDriver::Pending("the level editor is not ready");
    // The dash stands in for the empty key, which is how the view reports an empty state line.
    std::string want = line.args[0] == "-" ? std::string() : line.args[0];
    if (m->view()->stateKey() == want) return {};
    return ScriptDriver::Pending("state: expected '" + want + "', found '" + m->view()->stateKey() + "'");
  });
  ScriptDriver::Register("expect-edit-toast", [](const Line& line, ScriptDriver&) -> std::string {
    if (line.args.size() != 1) return "expect-edit-toast takes a language key or -";
    GameEditModule* m = Ready();
    if (!m) return ScriptDriver::Pending("the level editor is not ready");
    std::string want = line.args[0] == "-" ? std::string() : line.args[0];
    if (m->lastToast() != want)
      return ScriptDriver::Pending("toast: expected '" + want + "', found '" + m->lastToast() + "'");
    // The toast is used up only on a match. Expecting the same key twice therefore needs two
    // toasts, while a mismatch leaves the key in place for the next comparison.
    m->ClearLastToast();
    return {};
  });
  // Unlike the board checks this one never waits, so the save must be finished before it runs.
  ScriptDriver::Register("expect-level-file", [](const Line& line, ScriptDriver&) -> std::string {
    int level = 0;
    if (line.args.size() != 2 || !Int(line.args[0], level)) return "expect-level-file takes a level and a file";
    std::optional<std::string> saved = eng::AssetPaths::ReadFile(SavedFile(level));
    if (!saved) return "no saved layout " + SavedFile(level);
    std::optional<std::string> golden = eng::AssetPaths::ReadFile(ScriptRelative(line.args[1]));
    if (!golden) return "cannot read " + ScriptRelative(line.args[1]);
    // The texts must be equal character for character; a change in spacing or attribute order
    // counts as a difference. The error carries the whole saved text so that it can be compared by
    // eye.
    if (*saved == *golden) return {};
    return "the saved layout " + SavedFile(level) + " differs from " + line.args[1] + ":\n" + *saved;
  });
  // Looks at the disk once and does not wait. A layout copied in by put-level-file counts as saved
  // too.
  ScriptDriver::Register("expect-level-file-missing", [](const Line& line, ScriptDriver&) -> std::string {
    int level = 0;
    if (line.args.size() != 1 || !Int(line.args[0], level)) return "expect-level-file-missing takes a level";
    if (!std::filesystem::exists(SavedFile(level))) return {};
    return "a layout was saved: " + SavedFile(level);
  });
  ScriptDriver::Register("expect-saved-pass-type", [](const Line& line, ScriptDriver&) -> std::string {
    int level = 0, pass = 0;
    if (line.args.size() != 2 || !Int(line.args[0], level) || !Int(line.args[1], pass))
      return "expect-saved-pass-type takes a level and a pass type";
    const std::string file = LevelConfigData::streamingAssetsPath() + "/LevelData/passType.xml";
    std::optional<std::string> text = eng::AssetPaths::ReadFile(file);
    if (!text) return "no saved pass-type table " + file;
    // The first entry with the level's number decides: a different goal there is an error, and
    // later entries for the same level are not looked at.
    for (auto& [l, p] : LevelConfigData::ParsePassTypes(*text, file))
      if (l == level)
        return p == pass ? std::string() : "level " + line.args[0] + " has pass type " + std::to_string(p);
    return "level " + line.args[0] + " is not in " + file;
  });
  ScriptDriver::Register("put-level-file", [](const Line& line, ScriptDriver&) -> std::string {
    int level = 0;
    if (line.args.size() != 2 || !Int(line.args[0], level)) return "put-level-file takes a level and a file";
    // The source is read before the target is touched, so an unreadable file leaves the level's
    // present layout as it was.
    std::optional<std::string> text = eng::AssetPaths::ReadFile(ScriptRelative(line.args[1]));
    if (!text) return "cannot read " + ScriptRelative(line.args[1]);
    LevelConfigData::GetPath();  // makes the folder
    LevelConfigData::StringToFile(*text, SavedFile(level));
    return {};
  });
  // Asks the current level controller instead of the editor, so it serves for test plays, when the
  // editor module is not needed. It stays pending until that controller has a bubble map.
  ScriptDriver::Register("expect-board-cell", [](const Line& line, ScriptDriver&) -> std::string {
    int row = 0, col = 0, kind = 0;
    if (line.args.size() != 3 || !Int(line.args[0], row) || !Int(line.args[1], col) || !Int(line.args[2], kind))
      return "expect-board-cell takes a row, a column and a bubble kind";
    GameSystem* level = GameSystem::Current();
    if (!level || !level->bubbleMap()) return ScriptDriver::Pending("no level is in play");
    Bubble* b = level->bubbleMap()->GetBubble({row, col});
    int found = b ? b->m_bubbleType : 0;
    if (found == kind) return {};
    return ScriptDriver::Pending("board cell " + line.args[0] + "," + line.args[1] + ": expected " + line.args[2] +
                                 ", found " + std::to_string(found));
  });
  ScriptDriver::Register("prefs-snapshot", [](const Line&, ScriptDriver&) -> std::string {
    eng::PlayerPrefs::Save();
    // Clearing first keeps keys of an earlier snapshot from showing up later as deleted.
    Snapshot().clear();
    // Values are held as text, so numbers and strings can be compared in the same way.
    for (const std::string& key : eng::PlayerPrefs::Keys()) Snapshot()[key] = eng::PlayerPrefs::AsText(key);
    return {};
  });
  // Compares the stored values with the snapshot in two passes and lists all differences in one
  // message. The snapshot itself is not altered, so the check can be repeated against the same
  // state.
  ScriptDriver::Register("expect-prefs-unchanged", [](const Line& line, ScriptDriver&) -> std::string {
    auto ignored = [&](const std::string& key) {
      return std::find(line.args.begin(), line.args.end(), key) != line.args.end();
    };
    std::map<std::string, std::string> now;
    for (const std::string& key : eng::PlayerPrefs::Keys()) now[key] = eng::PlayerPrefs::AsText(key);
    std::string changes;
    // This pass finds new and changed values. The count test comes before the index access because
    // indexing a map with an absent key would insert an empty entry, and the next pass would then
    // see a key that was never stored.
    for (auto& [key, value] : now)
      if (!ignored(key) && (!Snapshot().count(key) || Snapshot()[key] != value))
        changes += "\n  " + key + ": " + (Snapshot().count(key) ? Snapshot()[key] : "(none)") + " -> " + value;
    // This pass finds keys that have vanished, which the loop over the present values can't see.
    // With a=1, b=2 remembered and a=1, c=3 now, the message lists "c: (none) -> 3" and then "b: 2
    // -> (deleted)".
    for (auto& [key, value] : Snapshot())
      if (!ignored(key) && !now.count(key)) changes += "\n  " + key + ": " + value + " -> (deleted)";
    if (changes.empty()) return {};
    return "stored values changed:" + changes;
  });
  return true;
}();

}  // namespace

}  // namespace Game
