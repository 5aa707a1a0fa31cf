/*
 * Maps bubble type ids to the handlers that resolve their shots. RegisterLevelHandlers fills the
 * map from one ShotContext, and GetBubbleAdapter looks a type up.
 */
#include "play/BubbleEmitHandlerManager.h"

#include "play/BombBubbleEmitHandler.h"
#include "play/FireBubbleEmitHandler.h"
#include "play/LightningBubbleEmitHandler.h"
#include "play/NormalBubbleEmitHandler.h"
#include "play/RainbowBubbleEmitHandler.h"

namespace Game {

void BubbleEmitHandlerManager::AddFireBubbleAdapter(int type, std::shared_ptr<BubbleEmitHandler> handler) {
  // An id already present keeps its handler, so registering a level twice keeps the first set.
  m_adapterDict.emplace(type, std::move(handler));
}

// Returns nullptr for an unregistered type. The pointer is borrowed: the map entry keeps the
// handler alive.
BubbleEmitHandler* BubbleEmitHandlerManager::GetBubbleAdapter(int type) const {
  auto it = m_adapterDict.find(type);
  return it == m_adapterDict.end() ? nullptr : it->second.get();
}

void BubbleEmitHandlerManager::RegisterLevelHandlers(ShotContext& context) {
  auto normal = std::make_shared<NormalBubbleEmitHandler>(context);
  for (int type : {1, 3, 2, 4, 5}) AddFireBubbleAdapter(type, normal);
  AddFireBubbleAdapter(24, std::make_shared<RainbowBubbleEmitHandler>(context));
  AddFireBubbleAdapter(25, std::make_shared<FireBubbleEmitHandler>(context));
  AddFireBubbleAdapter(13, std::make_shared<LightningBubbleEmitHandler>(context));
  AddFireBubbleAdapter(22, std::make_shared<BombBubbleEmitHandler>(context));
}

}  // namespace Game
