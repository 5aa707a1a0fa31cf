#pragma once
// The player's pets and eggs, the five fight slots and the pet book, with every question
// the pet screens, achievements and level play ask of them: filtered and sorted lists,
// upgrade and advance conditions, limits from the pet tables, hatch times and speed-up
// prices, names and icons. Lookups of rows the tables lack throw the table's error.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/config/PetConfigItem.h"
#include "data/player/PetBookInfo.h"
#include "data/player/PetInfo.h"
#include "engine/core/Delegate.h"
#include "framework/core/Singleton.h"
#include "framework/storage/StorageData.h"

namespace Game {

class PetData : public Framework::Singleton<PetData> {
 public:
  static constexpr const char* KEY_PET = "KEY_PET";
  static constexpr int kFightSlots = 5;
  static constexpr int64_t kBornTicks = 15 * 600'000'000LL;
  static constexpr int64_t kSpeedUpBlockTicks = 30 * 600'000'000LL;

  // Needs the configuration tables.
  PetData();

  std::vector<std::unique_ptr<PetInfo>> m_PetList;
  std::vector<int> m_PetFightList;
  Framework::StorageData<int> m_PetIdAtom{"m_PetIdAtom", 0};
  std::vector<PetBookInfo> m_PetBookList;

  // After every pet or egg added or removed, at once: a screen that lists the pets
  // repaints before it could touch a removed record.
  eng::Event<> OnPetListChange;

  void Save() const;
  int GetNewPetId();

  // Pets and eggs. Pointers stay valid until the pet is removed.
  void AddEge(int id, int count);
  PetInfo* AddPet(int id);
  bool RemovePet(int id);
  PetInfo* GetPetById(int id) const;
  PetInfo* GetPet(int petId) const;
  bool HasPet(int petId) const { return GetPet(petId) != nullptr; }
  // Every pet and egg, hatched pets first, then by ascending baseId, then instance id. A
  // new list each call, so a caller that keeps indices is not upset by a later sort; the
  // records are the pet data's own (screens edit them in place).
  std::vector<PetInfo*> GetPetList();
  // By PetViewClass, sorted the same way; any other value lists every pet and egg.
  std::vector<PetInfo*> GetPetList(int viewClass);
  std::vector<PetInfo*> GetPetListByType(int type) const;

  // Fight slots.
  std::vector<int>& GetPetFightList() { return m_PetFightList; }
  int GetFightCount() const;
  // Slot type - 1; throws std::out_of_range outside 1..slot count.
  PetInfo* GetFightPet(int type) const;
  bool IsInFight(const PetInfo& pet) const;
  bool NoFightPets() const;
  // Empties every slot whose pet has no energy left (0 or less).
  void CheckFightPetEnergy();
  // One point from every pet in the line-up, never below 0.
  void UseFightPetEnergy();
  static int GetPetTypeByBubbleType(int bubbleType);

  // Pet book.
  const PetBookInfo* GetPetBookInfo(int id) const;
  bool HasReceivedBookReward(int id) const { return GetPetBookInfo(id) != nullptr; }
  void ReceiveBookReward(int id);

  // Levels, quality and skill.
  int GetMaxLevel() const;
  int GetMaxLevel(int quality);
  int GetQualityMaxLevel(const PetInfo& pet) const;
  bool IsLevelMax(const PetInfo& pet) const { return pet.level >= GetMaxLevel(); }
  bool IsPetUpgradable(const PetInfo& pet) const;
  bool IsPetAdvanced(const PetInfo& pet) const;
  int GetMaxEnergy(const PetInfo& pet) const;
  int GetMaxEnergy(const PetInfo&, int) const { return 4; }
  static int GetLevelInQuality(int qualityLevel);
  int GetSkillInterval(const PetInfo& pet) const;
  int GetSkillSpeed(const PetInfo& pet) const;
  int GetNextSkillSpeed(const PetInfo& pet) const;
  int GetSkillItemId(int type) const;
  int64_t GetSkillTime(const PetInfo&) const { return 1; }

  // Progress and rows.
  float GetProgress(const PetInfo& pet) const;
  float GetProgress(int type);
  float GetAllProgress() const;
  // Type 0: the whole table; null for a type without rows.
  const std::vector<const cfg::PetConfigItem*>* GetConfigList(int type);
  std::vector<const cfg::PetConfigItem*> GetPetConfigList(int type) const;
  std::vector<const cfg::PetConfigItem*> GetCanRandomConfigList(int type);
  // None when no row of the type is open at the current level, so a caller can check
  // before it charges for a hatch.
  std::optional<int> GetRandomPetId(int type);

  // Hatching.
  int64_t GetBornLeftTime(const PetInfo& pet) const;
  int GetSpeedUpDiamondCount(const PetInfo& pet) const;

  // Names and icons.
  static std::string GetPetClassName(int type);
  static std::string GetPetClassIcon(int type);
  static std::string GetViewClassName(int type);
  static std::string GetViewClassIcon(int type);
  static std::string GetPetViewClassName(int type);
  static std::string GetPetQualityName(int quality);
  static std::string GetQualityIcon(int quality);

 private:
  void SortList(std::vector<PetInfo*>& list) const;
  int PetType(const PetInfo& pet) const;

  std::unordered_map<int, int> m_QualityMaxlLevelDict;
  std::unordered_map<int, std::vector<const cfg::PetConfigItem*>> m_TypeDict;
};

}  // namespace Game
