/*
 * Turns one JSON object of "petconfig" into a typed record. The factory hands the node to the JSON
 * constructor, which pulls each field out by its key, while the second constructor takes ready
 * values and skips JSON altogether. Both fill the same members, which ToString later prints in
 * declaration order.
 */
#include "data/config/PetConfigItem.h"

// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.

#include <nlohmann/json.hpp>

#include "data/config/ConfigReader.h"

namespace cfg {

// The keys are case-sensitive JSON names such as "bigIcon", so renaming one here without changing
// the data makes the read fail. Members initialise in the order the class declares them, so with
// several bad keys the earliest declared one throws.
PetConfigItem::PetConfigItem(const nlohmann::json& node)
    : m_Id(ConfigReader::ReadInt(node, "id")),
      m_Type(ConfigReader::ReadInt(node, "type")),
      m_Name(ConfigReader::ReadString(node, "name")),
      m_BigIcon(ConfigReader::ReadString(node, "bigIcon")),
      m_SmallIcon(ConfigReader::ReadString(node, "smallIcon")),
      m_FullIcon(ConfigReader::ReadString(node, "fullIcon")),
      m_Energy(ConfigReader::ReadInt(node, "energy")),
      m_Skill(ConfigReader::ReadInt(node, "skill")),
      m_RewardItems(ConfigReader::ReadIntArray(node, "rewardItems")),
      m_RewardCounts(ConfigReader::ReadIntArray(node, "rewardCounts")),
      m_Level(ConfigReader::ReadInt(node, "level")) {}

// Strings and lists come in by value and are moved into place, so a caller passing temporaries
// pays for no deep copy.
PetConfigItem::PetConfigItem(int32_t id, int32_t type, std::string name, std::string bigIcon, std::string smallIcon,
                             std::string fullIcon, int32_t energy, int32_t skill, std::vector<int32_t> rewardItems,
                             std::vector<int32_t> rewardCounts, int32_t level)
    : m_Id(id),
      m_Type(type),
      m_Name(std::move(name)),
      m_BigIcon(std::move(bigIcon)),
      m_SmallIcon(std::move(smallIcon)),
      m_FullIcon(std::move(fullIcon)),
      m_Energy(energy),
      m_Skill(skill),
      m_RewardItems(std::move(rewardItems)),
      m_RewardCounts(std::move(rewardCounts)),
      m_Level(level) {}

std::unique_ptr<PetConfigItem> PetConfigItem::DeserializePetConfigItem(const nlohmann::json& node) {
  return std::make_unique<PetConfigItem>(node);
}

// Strings go in raw, without quotes or escapes, so a comma inside a name looks just like a field
// separator.
std::string PetConfigItem::ToString() const {
  std::string s = "{ ";
  s += "Id:";
  s += std::to_string(m_Id);
  s += ',';
  s += "Type:";
  s += std::to_string(m_Type);
  s += ',';
  s += "Name:";
  s += m_Name;
  s += ',';
  s += "BigIcon:";
  s += m_BigIcon;
  s += ',';
  s += "SmallIcon:";
  s += m_SmallIcon;
  s += ',';
  s += "FullIcon:";
  s += m_FullIcon;
  s += ',';
  s += "Energy:";
  s += std::to_string(m_Energy);
  s += ',';
  s += "Skill:";
  s += std::to_string(m_Skill);
  s += ',';
  s += "RewardItems:";
  // std::to_string has no overload for vectors, so lists go through ConfigReader::Text.
  s += ConfigReader::Text(m_RewardItems);
  s += ',';
  s += "RewardCounts:";
  s += ConfigReader::Text(m_RewardCounts);
  s += ',';
  s += "Level:";
  s += std::to_string(m_Level);
  s += ',';
  s += '}';
  return s;
}

}  // namespace cfg
