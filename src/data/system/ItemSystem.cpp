/*
 * Grants an item by the type in its table row. The row is looked up first, so an unknown id throws
 * before any store is touched; the popup comes last, after the store has been updated. Of the four
 * branches, the skill-bubble and bag ones save here.
 */
#include "data/system/ItemSystem.h"

#include <vector>

#include "data/config/ConfigDataManager.h"
#include "data/config/ItemType.h"
#include "data/player/GameData.h"
#include "data/player/GoodsData.h"
#include "data/player/PetData.h"
#include "data/player/RewardInfo.h"
#include "data/player/UserData.h"
#include "data/system/ScreenBridge.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Game {

void ItemSystem::AddItem(int itemId, int count, bool effect, eng::Vector3 position) {
  const auto& row = Framework::ConfigDataManager::Instance().tables->ItemConfig().Get(itemId);
  auto type = static_cast<Enum::ItemType>(row.Type());
  switch (type) {
    case Enum::ItemType::SkillBubble: {
      GameData* game = GameData::instance();
      // The row's parameter, not the item id, names the skill bubble whose stock grows.
      if (BubbleSkillInfo* stock = game->GetBubbleSkill(row.Param())) {
        stock->count += count;
        game->Save();
      } else {
        eng::Log::Warning(
            eng::Format("item {0} names skill bubble {1}, which has no stock; not granted", itemId, row.Param()));
      }
      break;
    }
    case Enum::ItemType::Ege: PetData::instance()->AddEge(itemId, count); break;
    case Enum::ItemType::Currency: UserData::instance()->addRes(itemId, count, effect, position); break;
    // A type without its own case lands in the bag, including one added to the enum later.
    default: {
      GoodsData* goods = GoodsData::instance();
      goods->addGoods(itemId, count, Enum::GoodsType::Normal);
      goods->save();
      break;
    }
  }
  if (effect && type != Enum::ItemType::Currency) {
    auto bundle = std::make_shared<Framework::Bundle>();
    RewardInfo reward;
    reward.id = itemId;
    reward.count = count;
    // The popup is handed a list even for a single item.
    bundle->objectValue = std::vector<RewardInfo>{reward};
    ScreenBridge::ShowView("RewardView", bundle);
  }
}

}  // namespace Game
