/*
 * Owns the pet and egg records, the fight line-up and the pet book, and derives lists, limits,
 * prices and progress from them and the configuration tables. The constructor loads the three
 * lists, drops entries the tables do not know and saves the result. Fight slots hold instance ids
 * and are resolved through GetPetById, so a slot may name a pet that is gone. The list getters
 * return pointers to the owned records; after editing one, a caller has to call Save. Two lookup
 * maps, by quality tier and by pet type, are filled on first use and then kept.
 */
#include "data/player/PetData.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "data/config/ConfigDataManager.h"
#include "data/config/ItemId.h"
#include "data/config/ItemType.h"
#include "data/player/GoodsData.h"
#include "data/player/LevelData.h"
#include "data/player/PetViewClass.h"
#include "data/player/UserData.h"
#include "data/system/ScreenBridge.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/core/RandomSource.h"

namespace Game {

namespace {
const cfg::Tables& Tables() { return *Framework::ConfigDataManager::Instance().tables; }
int64_t Now() { return eng::DateTime::Now().Ticks(); }

// An index outside the list gives an empty string, so the name and icon getters built on this
// accept any number.
std::string Pick(const std::vector<std::string>& texts, int index) {
  return index >= 0 && index < static_cast<int>(texts.size()) ? texts[index] : std::string();
}
std::string Localised(const std::string& key) { return ScreenBridge::GetValue(key).value_or(""); }

// A stored pet must name a pet row; an egg an egg item (or none, for a random egg).
bool KnownToTables(const PetInfo& pet) {
  if (pet.IsEge()) {
    // A random egg has baseId 0 and no item row, so it has to be accepted before the item lookup.
    if (pet.IsRandomEge()) return true;
    const auto* item = Tables().ItemConfig().GetOrDefault(pet.baseId);
    return item && item->Type() == static_cast<int>(Enum::ItemType::Ege);
  }
  return Tables().PetConfig().GetOrDefault(pet.baseId) != nullptr;
}
}  // namespace

PetData::PetData() {
  if (auto stored = StoredList::Read<std::vector<PetInfo>>(KEY_PET)) {
    for (const PetInfo& pet : *stored) {
      if (!KnownToTables(pet)) {
        // The Save at the end of the constructor writes the list without the skipped pets, so
        // KeepStale has to run before it.
        StoredList::KeepStale(KEY_PET);
        eng::Log::Warning(eng::Format("stored pet {0} (row {1}, level {2}) does not match the pet tables; skipped",
                                      pet.id, pet.baseId, pet.level));
        continue;
      }
      m_PetList.push_back(std::make_unique<PetInfo>(pet));
      // Ids stay unique even when the counter was lost.
      if (pet.id > m_PetIdAtom.value()) m_PetIdAtom = pet.id;
    }
  }
  if (auto stored = StoredList::Read<std::vector<int>>("m_PetFightList")) m_PetFightList = std::move(*stored);
  while (static_cast<int>(m_PetFightList.size()) < kFightSlots) m_PetFightList.push_back(0);
  if (auto stored = StoredList::Read<std::vector<PetBookInfo>>("m_PetBookList")) {
    for (const PetBookInfo& book : *stored) {
      if (!Tables().PetConfig().GetOrDefault(book.id)) {
        StoredList::KeepStale("m_PetBookList");
        eng::Log::Warning(eng::Format("stored pet-book entry {0} is not in the pet table; skipped", book.id));
        continue;
      }
      m_PetBookList.push_back(book);
    }
  }
  Save();
}

// Copies the records out of their unique_ptrs, since the stored form is a plain list of PetInfo.
// All three lists are written on each call, whichever of them changed.
void PetData::Save() const {
  std::vector<PetInfo> pets;
  pets.reserve(m_PetList.size());
  for (const auto& p : m_PetList) pets.push_back(*p);
  StoredList::Write(KEY_PET, pets);
  StoredList::Write("m_PetFightList", m_PetFightList);
  StoredList::Write("m_PetBookList", m_PetBookList);
}

// Raises the counter before reading it, so the first id is 1 and 0 stays free to mean an empty
// fight slot.
int PetData::GetNewPetId() {
  m_PetIdAtom = m_PetIdAtom.value() + 1;
  return m_PetIdAtom.value();
}

// Level is left at 0, which is what makes the record an egg, and createTime starts its hatch
// countdown. A batch causes one save and one event however many eggs it adds.
void PetData::AddEge(int id, int count) {
  for (int i = 0; i < count; ++i) {
    auto egg = std::make_unique<PetInfo>();
    egg->id = GetNewPetId();
    egg->baseId = id;
    egg->createTime = Now();
    m_PetList.push_back(std::move(egg));
  }
  Save();
  if (count > 0) OnPetListChange.Invoke();
}

PetInfo* PetData::AddPet(int id) {
  auto pet = std::make_unique<PetInfo>();
  pet->id = GetNewPetId();
  pet->baseId = id;
  pet->level = 1;
  pet->qualityLevel = 1;
  pet->createTime = Now();
  // Get throws for an id without a pet row. The record is not in the list yet at this point, so
  // the list stays unchanged, though the instance id has been used up.
  pet->energy = Tables().PetConfig().Get(id).Energy();
  // Taken before the move empties the unique_ptr. The record itself stays where it is on the heap,
  // even when the vector grows later.
  PetInfo* made = pet.get();
  m_PetList.push_back(std::move(pet));
  Save();
  OnPetListChange.Invoke();
  return made;
}

// Changes only the list in memory; the removal reaches storage with the next Save. Listeners run
// after the record is destroyed, so they must not use an old pointer to it. A fight slot naming
// the pet keeps its id and resolves to null from then on.
bool PetData::RemovePet(int id) {
  auto it = std::find_if(m_PetList.begin(), m_PetList.end(), [&](const auto& p) { return p->id == id; });
  if (it == m_PetList.end()) return false;
  m_PetList.erase(it);
  OnPetListChange.Invoke();
  return true;
}

PetInfo* PetData::GetPetById(int id) const {
  for (const auto& p : m_PetList)
    if (p->id == id) return p.get();
  return nullptr;
}

// Searches by baseId, not by instance id; when several records share it, the earliest in the list
// is returned.
PetInfo* PetData::GetPet(int petId) const {
  for (const auto& p : m_PetList)
    if (p->baseId == petId) return p.get();
  return nullptr;
}

namespace {
bool SortBefore(const PetInfo& a, const PetInfo& b) {
  // When exactly one of the two is an egg, the other goes first, whatever their baseIds. Otherwise
  // baseId decides, then id, which keeps pets of the same row in the order they were made.
  if (a.IsEge() != b.IsEge()) return !a.IsEge();
  if (a.baseId != b.baseId) return a.baseId < b.baseId;
  return a.id < b.id;
}
}  // namespace

void PetData::SortList(std::vector<PetInfo*>& list) const {
  std::stable_sort(list.begin(), list.end(), [](const PetInfo* a, const PetInfo* b) { return SortBefore(*a, *b); });
}

std::vector<PetInfo*> PetData::GetPetList() {
  std::vector<PetInfo*> list;
  list.reserve(m_PetList.size());
  for (const auto& p : m_PetList) list.push_back(p.get());
  SortList(list);
  return list;
}

// For hatched pets only: an egg's baseId is an item id or 0, not a pet row, so callers test IsEge
// first.
int PetData::PetType(const PetInfo& pet) const { return Tables().PetConfig().Get(pet.baseId).Type(); }

std::vector<PetInfo*> PetData::GetPetListByType(int type) const {
  std::vector<PetInfo*> list;
  for (const auto& p : m_PetList)
    if (!p->IsEge() && PetType(*p) == type) list.push_back(p.get());
  return list;
}

std::vector<PetInfo*> PetData::GetPetList(int viewClass) {
  using Enum::PetViewClass;
  std::vector<PetInfo*> list;
  // Eggs are left out before the predicate runs, because the advance and upgrade checks look up
  // rows by level and qualityLevel, which AddEge leaves at 0.
  auto hatchedWhere = [&](auto pred) {
    for (const auto& p : m_PetList)
      if (!p->IsEge() && pred(*p)) list.push_back(p.get());
  };
  switch (static_cast<PetViewClass>(viewClass)) {
    case PetViewClass::Born:
      for (const auto& p : m_PetList)
        if (p->IsEge()) list.push_back(p.get());
      break;
    case PetViewClass::Advance: hatchedWhere([&](const PetInfo& p) { return IsPetAdvanced(p); }); break;
    // The filter values differ from the pet types: Food is filter 7 but type 3, Energy is 5 but
    // type 4. GetPetViewClassName holds the reverse mapping, so the two have to change together.
    case PetViewClass::Coin: list = GetPetListByType(1); break;
    case PetViewClass::Diamond: list = GetPetListByType(2); break;
    case PetViewClass::Energy: list = GetPetListByType(4); break;
    case PetViewClass::Time: list = GetPetListByType(5); break;
    case PetViewClass::Food: list = GetPetListByType(3); break;
    case PetViewClass::Rest: hatchedWhere([&](const PetInfo& p) { return !IsInFight(p); }); break;
    case PetViewClass::Upgrade: hatchedWhere([&](const PetInfo& p) { return IsPetUpgradable(p); }); break;
    default:
      for (const auto& p : m_PetList) list.push_back(p.get());
      break;
  }
  SortList(list);
  return list;
}

int PetData::GetFightCount() const {
  return static_cast<int>(std::count_if(m_PetFightList.begin(), m_PetFightList.end(), [](int id) { return id > 0; }));
}

PetInfo* PetData::GetFightPet(int type) const {
  // Type 1 reads slot 0. A type of 0 becomes a huge index after the cast, so at() throws for it as
  // it does for one past the end.
  int slot = m_PetFightList.at(static_cast<size_t>(type - 1));
  return slot == 0 ? nullptr : GetPetById(slot);
}

bool PetData::IsInFight(const PetInfo& pet) const {
  return std::find(m_PetFightList.begin(), m_PetFightList.end(), pet.id) != m_PetFightList.end();
}

// Resolves each id, so a slot left over from a removed pet counts as empty here, whereas
// GetFightCount counts each positive id.
bool PetData::NoFightPets() const {
  return std::none_of(m_PetFightList.begin(), m_PetFightList.end(), [&](int id) { return GetPetById(id) != nullptr; });
}

void PetData::CheckFightPetEnergy() {
  for (int& slot : m_PetFightList) {
    const PetInfo* pet = GetPetById(slot);
    if (pet && pet->energy <= 0) slot = 0;
  }
  Save();
}

void PetData::UseFightPetEnergy() {
  int64_t now = Now();
  for (int slot : m_PetFightList) {
    if (PetInfo* pet = GetPetById(slot)) {
      // The energy period restarts on each use, also for a pet whose energy is already 0.
      pet->energyTime = now;
      pet->energy = std::max(0, pet->energy - 1);
    }
  }
  Save();
}

// Maps onto the type numbers that GetPetList filters by: bubble 1 gives type 2 (Diamond), 2 gives
// 5 (Time), 3 gives 3 (Food), 4 gives 4 (Energy), and the rest give 1 (Coin).
int PetData::GetPetTypeByBubbleType(int bubbleType) {
  switch (bubbleType) {
    case 1: return 2;
    case 2: return 5;
    case 3: return 3;
    case 4: return 4;
    case 5: return 1;
    default: return 1;
  }
}

const PetBookInfo* PetData::GetPetBookInfo(int id) const {
  for (const auto& b : m_PetBookList)
    if (b.id == id) return &b;
  return nullptr;
}

// Only records that the reward was taken; a repeated call adds no second entry.
void PetData::ReceiveBookReward(int id) {
  if (!GetPetBookInfo(id)) m_PetBookList.push_back({id});
  Save();
}

int PetData::GetMaxLevel() const {
  const auto& rows = Tables().PetLevelConfig().DataList();
  if (rows.empty()) throw std::out_of_range("the pet level table is empty");
  // Takes the last row's id as the highest level, which relies on the table listing its levels in
  // ascending order.
  return rows.back()->Id();
}

int PetData::GetMaxLevel(int quality) {
  if (m_QualityMaxlLevelDict.empty())
    for (const auto* row : Tables().PetQualityLevelConfig().DataList())
      m_QualityMaxlLevelDict[row->Quality()] = row->Level();
  auto it = m_QualityMaxlLevelDict.find(quality);
  if (it == m_QualityMaxlLevelDict.end())
    throw std::out_of_range(eng::Format("no quality-level row of tier {0}", quality));
  return it->second;
}

int PetData::GetQualityMaxLevel(const PetInfo& pet) const {
  return Tables().PetQualityLevelConfig().Get(pet.qualityLevel).Level();
}

// Needs enough food for the step from the present level and a level still below the cap of the
// pet's qualityLevel row. Nothing is spent here.
bool PetData::IsPetUpgradable(const PetInfo& pet) const {
  int food = UserData::instance()->GetRes(static_cast<int>(Enum::ItemId::Food));
  return food >= Tables().PetLevelConfig().Get(pet.level).Food() && pet.level < GetQualityMaxLevel(pet);
}

bool PetData::IsPetAdvanced(const PetInfo& pet) const {
  const auto& quality = Tables().PetQualityLevelConfig();
  const auto& row = quality.Get(pet.qualityLevel);
  // A pet's pieces are kept as goods under the same id as its pet row; no goods entry means it
  // cannot advance.
  const GoodsItemInfo* pieces = GoodsData::instance()->getGoods(pet.baseId);
  int coins = UserData::instance()->GetRes(static_cast<int>(Enum::ItemId::Coin));
  return pieces && pieces->count >= row.Piece() && coins >= row.Coin() && pet.level >= row.NeedLevel() &&
         quality.GetOrDefault(pet.qualityLevel + 1) != nullptr;
}

int PetData::GetMaxEnergy(const PetInfo& pet) const {
  return Tables().PetQualityLevelConfig().Get(pet.qualityLevel).Energy();
}

int PetData::GetLevelInQuality(int qualityLevel) {
  // Quality levels run in groups of ten: 11 gives 1, 19 gives 9, and 20 gives 10 instead of 0.
  int step = qualityLevel % 10;
  return step == 0 ? 10 : step;
}

int PetData::GetSkillInterval(const PetInfo& pet) const {
  return Tables().PetSkillConfig().Get(Tables().PetConfig().Get(pet.baseId).Skill()).Interval();
}

int PetData::GetSkillSpeed(const PetInfo& pet) const {
  int count = Tables().PetSkillConfig().Get(Tables().PetConfig().Get(pet.baseId).Skill()).Count();
  return count + Tables().PetLevelConfig().Get(pet.level).Attr();
}

// Reads the row after the pet's level, so at the top level the lookup throws; check IsLevelMax
// before calling.
int PetData::GetNextSkillSpeed(const PetInfo& pet) const {
  int count = Tables().PetSkillConfig().Get(Tables().PetConfig().Get(pet.baseId).Skill()).Count();
  return count + Tables().PetLevelConfig().Get(pet.level + 1).Attr();
}

int PetData::GetSkillItemId(int type) const {
  for (const auto* row : Tables().PetSkillConfig().DataList())
    if (row->Type() == type) return row->ItemId();
  return 0;
}

float PetData::GetProgress(const PetInfo& pet) const {
  return static_cast<float>(pet.level) / static_cast<float>(GetMaxLevel());
}

float PetData::GetProgress(int type) {
  const auto* rows = GetConfigList(type);
  if (!rows || rows->empty()) return 0;
  float sum = 0;
  for (const PetInfo* pet : GetPetListByType(type)) sum += GetProgress(*pet);
  // Divides by the number of table rows of the type, not by pets owned, so missing pets count as
  // 0. Two pets at 0.5 in a type of four rows give 0.25.
  return sum / static_cast<float>(rows->size());
}

float PetData::GetAllProgress() const {
  const auto& rows = Tables().PetConfig().DataList();
  if (rows.empty()) return 0;
  float sum = 0;
  for (const auto& pet : m_PetList)
    if (!pet->IsEge()) sum += GetProgress(*pet);
  return sum / static_cast<float>(rows.size());
}

const std::vector<const cfg::PetConfigItem*>* PetData::GetConfigList(int type) {
  if (type == 0) return &Tables().PetConfig().DataList();
  // Filled once and not changed afterwards, so the pointers returned from it stay valid as long as
  // this object lives.
  if (m_TypeDict.empty())
    for (const auto* row : Tables().PetConfig().DataList()) m_TypeDict[row->Type()].push_back(row);
  auto it = m_TypeDict.find(type);
  return it == m_TypeDict.end() ? nullptr : &it->second;
}

// Unlike GetConfigList, type 0 has no special meaning here and matches only rows whose own type is
// 0.
std::vector<const cfg::PetConfigItem*> PetData::GetPetConfigList(int type) const {
  std::vector<const cfg::PetConfigItem*> list;
  for (const auto* row : Tables().PetConfig().DataList())
    if (row->Type() == type) list.push_back(row);
  return list;
}

// Goes through GetConfigList, so type 0 draws on the whole table; rows above the newest level are
// left out.
std::vector<const cfg::PetConfigItem*> PetData::GetCanRandomConfigList(int type) {
  std::vector<const cfg::PetConfigItem*> list;
  const auto* rows = GetConfigList(type);
  if (!rows) return list;
  int current = LevelData::instance()->currentLevel.value();
  for (const auto* row : *rows)
    if (row->Level() <= current) list.push_back(row);
  return list;
}

std::optional<int> PetData::GetRandomPetId(int type) {
  auto rows = GetCanRandomConfigList(type);
  if (rows.empty()) return std::nullopt;
  // The size serves as an exclusive upper bound: with three rows the index runs from 0 to 2.
  return rows[Framework::RandomSource::Range(0, static_cast<int>(rows.size()))]->Id();
}

int64_t PetData::GetBornLeftTime(const PetInfo& pet) const {
  // speedUpTime counts as time already waited, so raising it shortens the countdown without
  // touching createTime.
  int64_t left = pet.createTime + kBornTicks - Now() - pet.speedUpTime;
  return left > 0 ? left : 0;
}

int PetData::GetSpeedUpDiamondCount(const PetInfo& pet) const {
  // A full countdown is half a block, and 0.5 rounds up to 1, so an unfinished egg costs 10
  // diamonds and a finished one 0. A higher price needs a createTime ahead of the clock or a
  // negative speedUpTime.
  float blocks = static_cast<float>(GetBornLeftTime(pet)) / static_cast<float>(kSpeedUpBlockTicks);
  return static_cast<int>(std::ceil(blocks)) * 10;
}

std::string PetData::GetPetClassName(int type) {
  // Pet types start at 1, the list at 0. An unknown type returns empty without a text lookup.
  std::string key = Pick({"10000", "10001", "10002", "10003", "10004"}, type - 1);
  return key.empty() ? key : Localised(key);
}

std::string PetData::GetPetClassIcon(int type) {
  return Pick({"Texture/PetDetail/class_coin", "Texture/PetDetail/class_diamond", "Texture/PetDetail/class_food",
               "Texture/PetDetail/class_energy", "Texture/PetDetail/class_time"},
              type - 1);
}

// The list order has to follow the PetViewClass values, as the filter number is the index. These
// texts are returned as they stand, without going through Localised.
std::string PetData::GetViewClassName(int type) {
  return Pick(
      {"全部", "可孵化", "可进阶", "金币加成", "钻石碎片加成", "能量加成", "沙漏加成", "食物加成", "休息中", "可升级"},
      type);
}

std::string PetData::GetViewClassIcon(int type) {
  return Pick({"Texture/PetDetail/class_all", "Texture/PetDetail/class_born", "Texture/PetDetail/class_advance",
               "Texture/PetDetail/class_coin", "Texture/PetDetail/class_diamond", "Texture/PetDetail/class_energy",
               "Texture/PetDetail/class_time", "Texture/PetDetail/class_food", "Texture/PetDetail/class_rest",
               "Texture/PetDetail/class_upgrade"},
              type);
}

std::string PetData::GetPetViewClassName(int type) {
  // Turns a pet type into its list filter: type 3 gives 7, the Food filter.
  static const int kFilter[] = {3, 4, 7, 5, 6};
  if (type < 1 || type > 5) return "";
  return GetViewClassName(kFilter[type - 1]);
}

std::string PetData::GetPetQualityName(int quality) {
  // The text itself is the lookup key, and quality counts from 0. A key without a translation
  // comes back empty.
  std::string key = Pick({"普通", "高级", "精英", "卓越", "稀世", "完美"}, quality);
  return key.empty() ? key : Localised(key);
}

std::string PetData::GetQualityIcon(int quality) { return eng::Format("Texture/PetDetail/quality_{0}", quality); }

}  // namespace Game
