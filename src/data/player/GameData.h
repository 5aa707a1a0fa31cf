#pragma once
// The blackboard of the level being chosen and played: its layout, running score and goal,
// the flags the level screens and level play hand each other across module loads, and the
// resources collected before they are paid. Only the skill-bubble stock and the chosen
// skill bubble are stored; the rest starts afresh at each application start. While a level
// is test-played from the editor (isEditorModel) the stock read and changed is a test
// stock, refilled to each skill bubble's cap, so test play never touches the player's.
#include <array>
#include <unordered_map>
#include <vector>

#include "board/LevelConfig.h"
#include "data/config/BubbleSkillConfigItem.h"
#include "data/player/BubbleSkillInfo.h"
#include "framework/core/Singleton.h"
#include "framework/storage/StorageData.h"

namespace Game {

class GameData : public Framework::Singleton<GameData> {
 public:
  static constexpr int kStartSkillCount = 3;

  // Needs the configuration tables.
  GameData();

  bool isPassCurrentLast = false;
  bool isWin = false;
  int level = 1;
  bool isEditorModel = false;
  Framework::StorageData<int> bubbleSkillId{"bubbleSkillId", 1};
  std::vector<BubbleSkillInfo> m_BubbleSkillList;
  std::vector<BubbleSkillInfo> m_TestSkillList;
  bool inFight = false;
  std::array<int, 5> m_ResIdArr{100000, 100005, 100008, 100007, 100004};
  std::unordered_map<int, int> m_ResDict;
  std::unordered_map<int, int> m_ResDictPlus;
  bool hasEmitted = false;
  bool isChooseAdd5 = false;
  bool isUseAd = false;
  bool newRecord = false;
  // Lives the last win gave back: lifeBack, or none with infinite lives or in an editor test play.
  int lifeGranted = 0;
  int score = 0;
  int levelProcessCount = 0;
  int allLevelProcessCount = 0;
  LevelConfig levelData;

  // Stars of the score: strictly above a threshold earns it.
  int starCount() const;
  int lifeBack() const;
  float starProcess() const;
  float star1Process() const;
  float star2Process() const;
  // Every fight slot holds a pet.
  bool isChooseSuperEmit() const;

  // Stores the player's stock; the test stock is never stored.
  void Save() const;
  // The stock record in use (the test stock while isEditorModel), or null.
  BubbleSkillInfo* GetBubbleSkill(int id);
  // 0 without a record.
  int GetBubbleSkillCount(int id);
  // Adds to the stock in use, making the record {id, count} when there is none, and saves.
  void AddBubbleSkill(int id, int count);
  // Every skill bubble of the test stock back to its cap.
  void RefillTestSkills();
  const cfg::BubbleSkillConfigItem* GetBubbleSkillCfg(int bubbleType) const;
  const cfg::BubbleSkillConfigItem* GetBubbleSkillCfgByLevel(int level) const;
  void ResetFightData();

  const std::array<int, 5>& GetGameResIds() const { return m_ResIdArr; }
  std::unordered_map<int, int>& GetGameResDict() { return m_ResDict; }
  std::unordered_map<int, int>& GetGameResPlusDict() { return m_ResDictPlus; }
  int GetGameRes(int resId) const;
  int GetGameResPlus(int resId) const;
  void AddGameRes(int resId, int count) { m_ResDict[resId] += count; }
  void AddGameResPlus(int resId, int count) { m_ResDictPlus[resId] += count; }
  // 1 for levels 1..10, 2 for 11..20 and so on, whatever the resource.
  int GetResAdd(int resId) const;
  // The fight line-up's bonus for one resource.
  int GetResAddCount(int resId) const;
  int GetResAddPlus(int resId) const { return GetResAddCount(resId); }
};

}  // namespace Game
