#pragma once
// What the data layer asks of the layers above it: opening a view (the view manager) and
// the text of a localisation key. Those layers install their handlers at start-up; until
// then a view request is logged and dropped, and a key reads as itself.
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

  static void SetShowView(ShowViewHandler handler);
  static void SetText(TextHandler handler);

  static void ShowView(const std::string& viewName, Framework::BundlePtr bundle);
  static std::optional<std::string> GetValue(const std::string& key);
};

}  // namespace Game
