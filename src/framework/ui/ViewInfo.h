#pragma once
// One row of the view registry: the name a view is opened by, its template, the class that
// drives it (by class name, made through ViewFactory), its layer and behaviour flags.
#include <string>

#include "framework/ui/ViewLayer.h"

namespace Game::Framework {

struct ViewInfo {
  std::string name;
  std::string template_;  // asset address "Prefab/View/<class>"
  std::string type;       // the UIView subclass
  bool mask = false;
  bool single = false;
  bool persistent = false;
  ViewLayer layer = ViewLayer::Default;
};

}  // namespace Game::Framework
