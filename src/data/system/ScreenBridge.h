#pragma once
// What the data layer asks of the layers above it: opening a view (the view manager),
// whether a view is on screen, and the text of a localisation key. Those layers install
// their handlers at start-up; until then a view request is logged and dropped, no view
// counts as shown, and a key reads as itself.
#include <functional>
#include <optional>
#include <string>

#include "framework/event/Bundle.h"

namespace Game {

class ScreenBridge {
 public:
  using ShowViewHandler = std::function<void(const std::string& viewName, Framework::BundlePtr bundle)>;
  // None for a key the language table lacks.
  using TextHandler = std::function<std::optional<std::string>(const std::string& key)>;
  using ViewShownHandler = std::function<bool(const std::string& viewName)>;

  static void SetShowView(ShowViewHandler handler);
  static void SetText(TextHandler handler);
  static void SetViewShown(ViewShownHandler handler);

  static void ShowView(const std::string& viewName, Framework::BundlePtr bundle);
  static std::optional<std::string> GetValue(const std::string& key);
  // True while the view is shown, or on its way to being shown.
  static bool IsViewShown(const std::string& viewName);
};

}  // namespace Game
