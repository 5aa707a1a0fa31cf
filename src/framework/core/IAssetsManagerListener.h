#pragma once
#include "framework/core/AssetEventData.h"

namespace Game::Framework {

class IAssetsManagerListener {
 public:
  virtual ~IAssetsManagerListener() = default;
  // On the main thread; may clear the manager's listener (itself included).
  virtual void OnUpdateCallback(const AssetEventData& eventData) = 0;
};

}  // namespace Game::Framework
