#pragma once
// The shot handlers of a level by bubble type id; the first registration of a type wins.
#include <map>
#include <memory>
#include <vector>

#include "play/BubbleEmitHandler.h"

namespace Game {

class BubbleEmitHandlerManager {
 public:
  void AddFireBubbleAdapter(int bubbleType, std::shared_ptr<BubbleEmitHandler> bubbleAdapter);
  BubbleEmitHandler* GetBubbleAdapter(int bubbleType) const;
  // The level's registry: the five colours share one normal handler; 24, 25, 13, 22.
  void RegisterLevelHandlers(ShotContext& context);

  std::map<int, std::shared_ptr<BubbleEmitHandler>> m_adapterDict;
};

}  // namespace Game
