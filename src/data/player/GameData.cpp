/*
 * Holds the state of the level being played and turns it into stars, bar fractions and resource
 * bonuses. The constructor squares the stored skill-bubble stock with the configuration table and
 * writes it back. Lookups and additions go through GetBubbleSkill(), which picks the player's or
 * the test stock by isEditorModel, so callers need not know which is in use. The fight line-up
 * comes from PetData.
 */
#include "data/player/GameData.h"

#include <algorithm>
#include <unordered_set>

#include "data/config/ConfigDataManager.h"
#include "data/player/PetData.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Game {

namespace {
const cfg::BubbleSkillConfig& SkillTable() {
  return Framework::ConfigDataManager::Instance().tables->BubbleSkillConfig();
}
}  // namespace

GameData::GameData() {
  const auto& table = SkillTable();
  auto stored = StoredList::Read<std::vector<BubbleSkillInfo>>("m_BubbleSkillList");
  std::unordered_set<int> have;
  if (stored) {
    for (const BubbleSkillInfo& info : *stored) {
      // Since have holds the ids kept so far, a repeated id is dropped like an unknown one and the
      // first record wins. KeepStale() runs before the Save() below overwrites the key.
      if (!table.GetOrDefault(info.id) || have.count(info.id)) {
        StoredList::KeepStale("m_BubbleSkillList");
        eng::Log::Warning(
            eng::Format("stored skill-bubble stock {0} is not in the skill-bubble table; skipped", info.id));
        continue;
      }
      have.insert(info.id);
      m_BubbleSkillList.push_back(info);
    }
  }
  // A fresh store, or a skill bubble added to the table since the stock was stored.
  for (const auto* row : table.DataList())
    if (!have.count(row->Id())) m_BubbleSkillList.push_back({row->Id(), kStartSkillCount});
  Save();
}

int GameData::starCount() const {
  if (score > levelData.scoreLevel3) return 3;
  if (score > levelData.scoreLevel2) return 2;
  if (score > levelData.scoreLevel1) return 1;
  return 0;
}

// 5 lives for a three-star score and 2 for any other, by the same strict comparison as
// starCount().
int GameData::lifeBack() const { return score > levelData.scoreLevel3 ? 5 : 2; }

float GameData::starProcess() const {
  if (levelData.scoreLevel3 == 0) return 0;
  return std::min(1.0f, static_cast<float>(score) / static_cast<float>(levelData.scoreLevel3));
}

// Place of the first star on the bar that starProcess() fills: with thresholds 1000, 2000 and 4000
// it is 0.25, the second star is at 0.5, and a score of 3000 fills 0.75.
float GameData::star1Process() const {
  if (levelData.scoreLevel3 == 0) return 0;
  return static_cast<float>(levelData.scoreLevel1) / static_cast<float>(levelData.scoreLevel3);
}

float GameData::star2Process() const {
  if (levelData.scoreLevel3 == 0) return 0;
  return static_cast<float>(levelData.scoreLevel2) / static_cast<float>(levelData.scoreLevel3);
}

bool GameData::isChooseSuperEmit() const {
  const auto& slots = PetData::instance()->m_PetFightList;
  // An id below 1 counts as an empty slot; with no slots at all the result is true.
  return std::all_of(slots.begin(), slots.end(), [](int id) { return id >= 1; });
}

void GameData::Save() const { StoredList::Write("m_BubbleSkillList", m_BubbleSkillList); }

// The result points into the list itself, so adding a record or refilling the test stock can leave
// it dangling. The test stock is filled on the first lookup and then keeps its changed counts
// until RefillTestSkills().
BubbleSkillInfo* GameData::GetBubbleSkill(int id) {
  if (isEditorModel && m_TestSkillList.empty()) RefillTestSkills();
  for (BubbleSkillInfo& info : isEditorModel ? m_TestSkillList : m_BubbleSkillList)
    if (info.id == id) return &info;
  return nullptr;
}

int GameData::GetBubbleSkillCount(int id) {
  const BubbleSkillInfo* info = GetBubbleSkill(id);
  return info ? info->count : 0;
}

void GameData::AddBubbleSkill(int id, int count) {
  // The lookup fills an empty test stock first, so the count comes on top of the cap: a cap of 10
  // and a count of 1 give 11.
  if (BubbleSkillInfo* info = GetBubbleSkill(id)) info->count += count;
  else (isEditorModel ? m_TestSkillList : m_BubbleSkillList).push_back({id, count});
  if (!isEditorModel) Save();
}

void GameData::RefillTestSkills() {
  m_TestSkillList.clear();
  for (const auto* row : SkillTable().DataList()) m_TestSkillList.push_back({row->Id(), row->Max()});
}

const cfg::BubbleSkillConfigItem* GameData::GetBubbleSkillCfg(int bubbleType) const {
  for (const auto* row : SkillTable().DataList())
    if (row->BubbleType() == bubbleType) return row;
  return nullptr;
}

const cfg::BubbleSkillConfigItem* GameData::GetBubbleSkillCfgByLevel(int lv) const {
  for (const auto* row : SkillTable().DataList())
    if (row->Level() == lv) return row;
  return nullptr;
}

// Clears only the running values; level, levelData, isWin and choices such as isChooseAdd5 keep
// theirs.
void GameData::ResetFightData() {
  hasEmitted = false;
  score = 0;
  levelProcessCount = 0;
  allLevelProcessCount = 0;
  m_ResDict.clear();
  m_ResDictPlus.clear();
}

int GameData::GetGameRes(int resId) const {
  // Uses find() rather than [], so asking for a resource does not create a 0 entry in the
  // dictionary that GetGameResDict() hands out.
  auto it = m_ResDict.find(resId);
  return it == m_ResDict.end() ? 0 : it->second;
}

int GameData::GetGameResPlus(int resId) const {
  auto it = m_ResDictPlus.find(resId);
  return it == m_ResDictPlus.end() ? 0 : it->second;
}

// Whole-number division: level 25 gives 24 / 10 = 2, plus 1 makes 3.
int GameData::GetResAdd(int) const { return (level - 1) / 10 + 1; }

int GameData::GetResAddCount(int resId) const {
  PetData* pets = PetData::instance();
  const auto& petTable = Framework::ConfigDataManager::Instance().tables->PetConfig();
  int sum = 0;
  for (int id : pets->m_PetFightList) {
    PetInfo* pet = pets->GetPetById(id);
    // A slot id without a pet, or a pet for which IsEge() holds, adds nothing; pets whose type
    // leads to the same item add up.
    if (!pet || pet->IsEge()) continue;
    if (pets->GetSkillItemId(petTable.Get(pet->baseId).Type()) == resId) sum += pets->GetSkillSpeed(*pet);
  }
  return sum;
}

}  // namespace Game
