#pragma once
// One report of the content update. The catalogue update reuses one object for all its
// reports: a listener that needs the values later copies them.
#include <cstdint>
#include <string>

#include "framework/core/AssetEvent.h"

namespace Game::Framework {

struct AssetEventData {
  AssetEvent eventType = AssetEvent::ErrorNoLocalManifest;
  float progress = 0;
  int32_t totalFileCount = 0;
  int32_t currentFileCount = 0;
  int32_t currentFileName = 0;
  std::string message;
};

}  // namespace Game::Framework
