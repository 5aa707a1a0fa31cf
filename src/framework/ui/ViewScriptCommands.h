#pragma once
// Scenario commands that know the shown views: tap PATH and expect-text PATH "TEXT" find
// PATH's first name among the shown views first, expect-shown NAME waits for a view,
// expect-pref KEY VALUE reads a stored preference, and show-view / hide-view NAME open and
// close views for scenarios that drive the view manager directly. Installed when the view
// manager starts, over the toolkit's view-blind tap and expect-text.
#include <string_view>

namespace eng {
class GameObject;
}

namespace Game::Framework {

class ViewScriptCommands {
 public:
  static void Install();
  // The active node at "View/child/path" under a shown view, else any shown node there.
  static eng::GameObject* Find(std::string_view path);
};

}  // namespace Game::Framework
