/*
 * Declares the single owner of the game's configuration tables. A caller supplies a function that
 * maps a file name to parsed JSON, and the constructor uses it to build and link the whole set in
 * one go. After that, code reads the tables through const references, and TranslateText is the one
 * public method that can change them. Each table appears in several parallel places: an include, a
 * file name entry, an accessor, a field, and the build, resolve and translate calls in the source
 * file. These must stay in step.
 */
#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// The registry of all configuration tables, built at once from a loader.
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "data/config/AchievementConfig.h"
#include "data/config/BoxConfig.h"
#include "data/config/FuncConfig.h"
#include "data/config/GuideConfig.h"
#include "data/config/LevelConfig.h"
#include "data/config/LevelStarConfig.h"
#include "data/config/SignConfig.h"
#include "data/config/TaskConfig.h"
#include "data/config/TaskTypeConfig.h"
#include "data/config/ItemConfig.h"
#include "data/config/ItemGroupConfig.h"
#include "data/config/ShopConfig.h"
#include "data/config/ShopExchangeConfig.h"
#include "data/config/ShopDiamondConfig.h"
#include "data/config/PetConfig.h"
#include "data/config/PetLevelConfig.h"
#include "data/config/PetQualityLevelConfig.h"
#include "data/config/PetSkillConfig.h"
#include "data/config/PetSkillExchangeConfig.h"
#include "data/config/OnlineConfig.h"
#include "data/config/BubbleSkillConfig.h"
#include "data/config/MapConfig.h"
#include "data/config/RedDotConfig.h"

namespace cfg {

// The constructor asks the loader for each table type's own FILE_NAME and does not walk the
// FILE_NAMES list below, so the two must agree in spelling and order. For example, "signconfig" is
// seventh in the list and SignConfig is the seventh table built.
class Tables {
 public:
  // A table file name ("itemconfig") to the root of its JSON tree.
  using Loader = std::function<nlohmann::json(const std::string& file)>;

  // Builds every table in load order, then resolves them. The first fault
  // raises ConfigFormatError naming the file, and no registry exists.
  explicit Tables(const Loader& loader);
  // Declaring the copy operations as deleted also stops the compiler from adding moves, so a
  // registry stays where it was created. Hold it by pointer or reference to share it.
  Tables(const Tables&) = delete;
  Tables& operator=(const Tables&) = delete;

  // The table files in load order.
  static constexpr const char* FILE_NAMES[] = {
      "achievementconfig",
      "boxconfig",
      "funcconfig",
      "guideconfig",
      "levelconfig",
      "levelstarconfig",
      "signconfig",
      "taskconfig",
      "tasktypeconfig",
      "itemconfig",
      "itemgroupconfig",
      "shopconfig",
      "shopexchangeconfig",
      "shopdiamondconfig",
      "petconfig",
      "petlevelconfig",
      "petqualitylevelconfig",
      "petskillconfig",
      "petskillexchangeconfig",
      "onlineconfig",
      "bubbleskillconfig",
      "mapconfig",
      "reddotconfig",
  };

  // Each accessor has the same name as its table type and hides that type inside this class, which
  // is why the types are written with the cfg:: prefix here. The returned references are valid
  // only as long as this object lives.
  const cfg::AchievementConfig& AchievementConfig() const { return *m_AchievementConfig; }
  const cfg::BoxConfig& BoxConfig() const { return *m_BoxConfig; }
  const cfg::FuncConfig& FuncConfig() const { return *m_FuncConfig; }
  const cfg::GuideConfig& GuideConfig() const { return *m_GuideConfig; }
  const cfg::LevelConfig& LevelConfig() const { return *m_LevelConfig; }
  const cfg::LevelStarConfig& LevelStarConfig() const { return *m_LevelStarConfig; }
  // Rows of this table use day as their key, not an id.
  const cfg::SignConfig& SignConfig() const { return *m_SignConfig; }
  const cfg::TaskConfig& TaskConfig() const { return *m_TaskConfig; }
  // Rows of this table use type as their key, not an id.
  const cfg::TaskTypeConfig& TaskTypeConfig() const { return *m_TaskTypeConfig; }
  const cfg::ItemConfig& ItemConfig() const { return *m_ItemConfig; }
  const cfg::ItemGroupConfig& ItemGroupConfig() const { return *m_ItemGroupConfig; }
  const cfg::ShopConfig& ShopConfig() const { return *m_ShopConfig; }
  const cfg::ShopExchangeConfig& ShopExchangeConfig() const { return *m_ShopExchangeConfig; }
  const cfg::ShopDiamondConfig& ShopDiamondConfig() const { return *m_ShopDiamondConfig; }
  const cfg::PetConfig& PetConfig() const { return *m_PetConfig; }
  const cfg::PetLevelConfig& PetLevelConfig() const { return *m_PetLevelConfig; }
  const cfg::PetQualityLevelConfig& PetQualityLevelConfig() const { return *m_PetQualityLevelConfig; }
  const cfg::PetSkillConfig& PetSkillConfig() const { return *m_PetSkillConfig; }
  const cfg::PetSkillExchangeConfig& PetSkillExchangeConfig() const { return *m_PetSkillExchangeConfig; }
  const cfg::OnlineConfig& OnlineConfig() const { return *m_OnlineConfig; }
  const cfg::BubbleSkillConfig& BubbleSkillConfig() const { return *m_BubbleSkillConfig; }
  const cfg::MapConfig& MapConfig() const { return *m_MapConfig; }
  const cfg::RedDotConfig& RedDotConfig() const { return *m_RedDotConfig; }

  // Not called by the constructor, so texts stay as loaded until the owner calls it. It is not
  // const, so code that holds a const Tables cannot run it.
  void TranslateText(const Translator& translator);

 private:
  // These pointers own the tables. They are empty only while the constructor runs and are not
  // reassigned afterwards, which lets the accessors dereference them without a check. Destruction
  // runs in reverse order of declaration, from m_RedDotConfig up to this one.
  std::unique_ptr<cfg::AchievementConfig> m_AchievementConfig;
  std::unique_ptr<cfg::BoxConfig> m_BoxConfig;
  std::unique_ptr<cfg::FuncConfig> m_FuncConfig;
  std::unique_ptr<cfg::GuideConfig> m_GuideConfig;
  std::unique_ptr<cfg::LevelConfig> m_LevelConfig;
  std::unique_ptr<cfg::LevelStarConfig> m_LevelStarConfig;
  std::unique_ptr<cfg::SignConfig> m_SignConfig;
  std::unique_ptr<cfg::TaskConfig> m_TaskConfig;
  std::unique_ptr<cfg::TaskTypeConfig> m_TaskTypeConfig;
  std::unique_ptr<cfg::ItemConfig> m_ItemConfig;
  std::unique_ptr<cfg::ItemGroupConfig> m_ItemGroupConfig;
  std::unique_ptr<cfg::ShopConfig> m_ShopConfig;
  std::unique_ptr<cfg::ShopExchangeConfig> m_ShopExchangeConfig;
  std::unique_ptr<cfg::ShopDiamondConfig> m_ShopDiamondConfig;
  std::unique_ptr<cfg::PetConfig> m_PetConfig;
  std::unique_ptr<cfg::PetLevelConfig> m_PetLevelConfig;
  std::unique_ptr<cfg::PetQualityLevelConfig> m_PetQualityLevelConfig;
  std::unique_ptr<cfg::PetSkillConfig> m_PetSkillConfig;
  std::unique_ptr<cfg::PetSkillExchangeConfig> m_PetSkillExchangeConfig;
  std::unique_ptr<cfg::OnlineConfig> m_OnlineConfig;
  std::unique_ptr<cfg::BubbleSkillConfig> m_BubbleSkillConfig;
  std::unique_ptr<cfg::MapConfig> m_MapConfig;
  std::unique_ptr<cfg::RedDotConfig> m_RedDotConfig;
};

}  // namespace cfg
