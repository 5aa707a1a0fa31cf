/*
 * Loads all configuration tables through one loader, then links them to each other. Construction
 * has two passes: the first builds each table and enters its address in a shared map, the second
 * hands the full map to each table's Resolve. Translation is a separate step that the owner starts
 * later. Format errors met while a table is built leave here carrying the name of its file.
 */
#include "data/config/Tables.h"

// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.

#include "data/config/ConfigFormatError.h"

namespace cfg {

namespace {

// Loads and parses one table, enters it in the map under the given name and returns ownership to
// the caller. The map key is the class-style name, such as "SignConfig", while the loader gets the
// file name, "signconfig".
template <class T>
std::unique_ptr<T> BuildTable(const Tables::Loader& loader, TableMap& map, const char* name) {
  try {
    auto table = std::make_unique<T>(loader(T::FILE_NAME));
    // The map only borrows the pointer. It stays valid after the return because moving a
    // unique_ptr does not move the table itself.
    map[name] = table.get();
    return table;
  } catch (ConfigFormatError& e) {
    // The exception is caught by reference, so the bare throw below passes on the same object with
    // the file name added.
    e.SetFile(T::FILE_NAME);
    throw;
  } catch (const nlohmann::json::exception& e) {
    // JSON library errors are turned into the same error type, so callers need to catch only one
    // kind for both.
    ConfigFormatError error("", e.what());
    error.SetFile(T::FILE_NAME);
    throw error;
  }
}

}  // namespace

// If a build throws, the members already set are destroyed and the exception reaches the caller.
// The map is local, so nothing may keep a reference to it after construction.
Tables::Tables(const Loader& loader) {
  TableMap map;
  m_AchievementConfig = BuildTable<cfg::AchievementConfig>(loader, map, "AchievementConfig");
  m_BoxConfig = BuildTable<cfg::BoxConfig>(loader, map, "BoxConfig");
  m_FuncConfig = BuildTable<cfg::FuncConfig>(loader, map, "FuncConfig");
  m_GuideConfig = BuildTable<cfg::GuideConfig>(loader, map, "GuideConfig");
  m_LevelConfig = BuildTable<cfg::LevelConfig>(loader, map, "LevelConfig");
  m_LevelStarConfig = BuildTable<cfg::LevelStarConfig>(loader, map, "LevelStarConfig");
  m_SignConfig = BuildTable<cfg::SignConfig>(loader, map, "SignConfig");
  m_TaskConfig = BuildTable<cfg::TaskConfig>(loader, map, "TaskConfig");
  m_TaskTypeConfig = BuildTable<cfg::TaskTypeConfig>(loader, map, "TaskTypeConfig");
  m_ItemConfig = BuildTable<cfg::ItemConfig>(loader, map, "ItemConfig");
  m_ItemGroupConfig = BuildTable<cfg::ItemGroupConfig>(loader, map, "ItemGroupConfig");
  m_ShopConfig = BuildTable<cfg::ShopConfig>(loader, map, "ShopConfig");
  m_ShopExchangeConfig = BuildTable<cfg::ShopExchangeConfig>(loader, map, "ShopExchangeConfig");
  m_ShopDiamondConfig = BuildTable<cfg::ShopDiamondConfig>(loader, map, "ShopDiamondConfig");
  m_PetConfig = BuildTable<cfg::PetConfig>(loader, map, "PetConfig");
  m_PetLevelConfig = BuildTable<cfg::PetLevelConfig>(loader, map, "PetLevelConfig");
  m_PetQualityLevelConfig = BuildTable<cfg::PetQualityLevelConfig>(loader, map, "PetQualityLevelConfig");
  m_PetSkillConfig = BuildTable<cfg::PetSkillConfig>(loader, map, "PetSkillConfig");
  m_PetSkillExchangeConfig = BuildTable<cfg::PetSkillExchangeConfig>(loader, map, "PetSkillExchangeConfig");
  m_OnlineConfig = BuildTable<cfg::OnlineConfig>(loader, map, "OnlineConfig");
  m_BubbleSkillConfig = BuildTable<cfg::BubbleSkillConfig>(loader, map, "BubbleSkillConfig");
  m_MapConfig = BuildTable<cfg::MapConfig>(loader, map, "MapConfig");
  m_RedDotConfig = BuildTable<cfg::RedDotConfig>(loader, map, "RedDotConfig");
  // Resolving starts only when all 23 tables are in the map, so a table can look up one that was
  // built after it. Moving a Resolve call up among the builds would hide the later tables from it.
  m_AchievementConfig->Resolve(map);
  m_BoxConfig->Resolve(map);
  m_FuncConfig->Resolve(map);
  m_GuideConfig->Resolve(map);
  m_LevelConfig->Resolve(map);
  m_LevelStarConfig->Resolve(map);
  m_SignConfig->Resolve(map);
  m_TaskConfig->Resolve(map);
  m_TaskTypeConfig->Resolve(map);
  m_ItemConfig->Resolve(map);
  m_ItemGroupConfig->Resolve(map);
  m_ShopConfig->Resolve(map);
  m_ShopExchangeConfig->Resolve(map);
  m_ShopDiamondConfig->Resolve(map);
  m_PetConfig->Resolve(map);
  m_PetLevelConfig->Resolve(map);
  m_PetQualityLevelConfig->Resolve(map);
  m_PetSkillConfig->Resolve(map);
  m_PetSkillExchangeConfig->Resolve(map);
  m_OnlineConfig->Resolve(map);
  m_BubbleSkillConfig->Resolve(map);
  m_MapConfig->Resolve(map);
  m_RedDotConfig->Resolve(map);
}

// Passes the same translator to each table. The table pointers need no null check, since a
// constructor that returned normally has set them all.
void Tables::TranslateText(const Translator& translator) {
  m_AchievementConfig->TranslateText(translator);
  m_BoxConfig->TranslateText(translator);
  m_FuncConfig->TranslateText(translator);
  m_GuideConfig->TranslateText(translator);
  m_LevelConfig->TranslateText(translator);
  m_LevelStarConfig->TranslateText(translator);
  m_SignConfig->TranslateText(translator);
  m_TaskConfig->TranslateText(translator);
  m_TaskTypeConfig->TranslateText(translator);
  m_ItemConfig->TranslateText(translator);
  m_ItemGroupConfig->TranslateText(translator);
  m_ShopConfig->TranslateText(translator);
  m_ShopExchangeConfig->TranslateText(translator);
  m_ShopDiamondConfig->TranslateText(translator);
  m_PetConfig->TranslateText(translator);
  m_PetLevelConfig->TranslateText(translator);
  m_PetQualityLevelConfig->TranslateText(translator);
  m_PetSkillConfig->TranslateText(translator);
  m_PetSkillExchangeConfig->TranslateText(translator);
  m_OnlineConfig->TranslateText(translator);
  m_BubbleSkillConfig->TranslateText(translator);
  m_MapConfig->TranslateText(translator);
  m_RedDotConfig->TranslateText(translator);
}

}  // namespace cfg
