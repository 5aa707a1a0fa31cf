#pragma once
// The nine anchors by the names templates write them with, for the fields that take one.
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Text.h"

namespace eng {

inline const std::vector<std::pair<std::string, TextAnchor>>& TextAnchorNames() {
  static const std::vector<std::pair<std::string, TextAnchor>> names = {
      {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
      {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
      {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
      {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
      {"LowerRight", TextAnchor::LowerRight}};
  return names;
}

}  // namespace eng
