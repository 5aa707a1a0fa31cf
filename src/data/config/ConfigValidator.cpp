/*
 * Checks the built tables against each other and against the rules of the game, and separately
 * gathers the texts that need a translation. Validate runs one check function per area over a
 * shared Checker, which collects messages instead of throwing, so one run reports the faults of
 * all areas. The check functions only read the tables and do not rely on an earlier one having
 * passed, so a row missing in one place is skipped there and the rest is still checked. The number
 * of levels comes from the caller, not from LevelConfig.
 */
#include "data/config/ConfigValidator.h"

#include <map>

#include "data/config/AchievementType.h"
#include "data/config/BubbleSkillId.h"
#include "data/config/ExchangeType.h"
#include "data/config/GuideId.h"
#include "data/config/ItemId.h"
#include "data/config/ItemType.h"
#include "data/config/PetType.h"

namespace cfg {

namespace {

using Game::Enum::ItemId;
using Game::Enum::ItemType;

// Brings an enum value to int, because the records hold types and ids as plain integers.
constexpr int Int(auto e) { return static_cast<int>(e); }

// Collects the problems and offers the checks that several areas share. It refers to the tables
// without owning them, so they must outlive it.
class Checker {
 public:
  explicit Checker(const Tables& t) : m_t(t) {}

  void Fail(const std::string& where, const std::string& what) { m_problems.push_back(where + ": " + what); }

  // Reports a missing item itself and returns null, so a caller only has to skip its further tests
  // and must not report the item again.
  const ItemConfigItem* Item(const std::string& where, int id) {
    const auto* row = m_t.ItemConfig().GetOrDefault(id);
    if (!row) Fail(where, "item " + std::to_string(id) + " is not in ItemConfig");
    return row;
  }
  // A missing item gives just the message from Item; the type is tested only on a row that exists.
  void Resource(const std::string& where, int id) {
    if (const auto* row = Item(where, id); row && row->Type() != Int(ItemType::Currency))
      Fail(where, "item " + std::to_string(id) + " is not a resource (type 1)");
  }
  // Checks a list of items with its parallel list of counts. The tests are independent, so one
  // pair of arrays can give several messages: ids [] with counts [0] reports no items, differing
  // lengths and a count that is not positive.
  void Pairs(const std::string& where, const std::vector<int32_t>& ids, const std::vector<int32_t>& counts,
             bool resources) {
    if (ids.empty()) Fail(where, "no items");
    if (ids.size() != counts.size()) Fail(where, "item and count arrays differ in length");
    // The cast to void gives both arms of the conditional the same type, as Resource returns
    // nothing.
    for (int id : ids) resources ? Resource(where, id) : (void)Item(where, id);
    for (int c : counts)
      if (c <= 0) Fail(where, "a count is not positive");
  }
  // Ids 1, 2, 3 ... in file order.
  template <class Table>
  void ChainFromOne(const char* name, const Table& table) {
    int expected = 1;
    for (const auto* row : table.DataList()) {
      // Only the first break is reported, since the rows after it would usually be off as well:
      // ids 1, 2, 4, 5 give one message, "id 4 where 3 was expected".
      if (row->Id() != expected) {
        Fail(name, "id " + std::to_string(row->Id()) + " where " + std::to_string(expected) + " was expected");
        return;
      }
      ++expected;
    }
    // Still 1 here means the loop never ran, because a wrong first row has already returned.
    if (expected == 1) Fail(name, "no rows");
  }

  std::vector<std::string> m_problems;
  const Tables& m_t;
};

std::string At(const char* table, int id) { return std::string(table) + " " + std::to_string(id); }

// Checks the items known by id first, then the rules that hold for each row of the table, then the
// item groups.
void CheckItems(Checker& c, const Tables& t) {
  // Walks the numeric range, so each number from Coin to AdTicket needs a currency row. Giving an
  // id in between to another kind of item breaks this check.
  for (int id = Int(ItemId::Coin); id <= Int(ItemId::AdTicket); ++id) c.Resource("ItemConfig", id);
  for (auto id : {ItemId::FoodPiece, ItemId::LightningBubble, ItemId::FireBubble, ItemId::RainbowBubble})
    c.Item("ItemConfig", Int(id));
  const std::map<ItemId, Game::Enum::BubbleSkillId> skills{
      {ItemId::LightningBubble, Game::Enum::BubbleSkillId::Lightning},
      {ItemId::FireBubble, Game::Enum::BubbleSkillId::Fire},
      {ItemId::RainbowBubble, Game::Enum::BubbleSkillId::Rainbow}};
  for (auto [item, skill] : skills) {
    const auto* row = t.ItemConfig().GetOrDefault(Int(item));
    // A missing row was already reported by the loop over the named items, so it is passed over
    // here.
    if (row && (row->Type() != Int(ItemType::SkillBubble) || row->Param() != Int(skill)))
      c.Fail(At("ItemConfig", row->Id()), "must be a skill bubble (type 5) of skill " + std::to_string(Int(skill)));
  }
  const int gifts[] = {Int(ItemId::SmallGift), Int(ItemId::NormalGift), Int(ItemId::GradeGift),
                       Int(ItemId::PerfectGift)};
  // The gifts form an upgrade chain in array order. For i = 0 to 2 the param must be exactly the
  // next gift's id; the last gift, i = 3, has no successor, so there any id found in ItemConfig
  // passes.
  for (size_t i = 0; i < std::size(gifts); ++i) {
    const auto* row = c.Item("gifts", gifts[i]);
    if (!row) continue;
    int next = i + 1 < std::size(gifts) ? gifts[i + 1] : gifts[i];
    if (i + 1 < std::size(gifts) ? row->Param() != next : !t.ItemConfig().GetOrDefault(row->Param()))
      c.Fail(At("ItemConfig", row->Id()), "upgrade (param) must name " + std::to_string(next));
    if (row->Param1() <= 0) c.Fail(At("ItemConfig", row->Id()), "unlock minutes (param1) must be above 0");
    if (!t.ItemGroupConfig().GetOrDefault(row->ItemGroup()))
      c.Fail(At("ItemConfig", row->Id()),
             "item group " + std::to_string(row->ItemGroup()) + " is not in ItemGroupConfig");
  }
  for (const auto* row : t.ItemConfig().DataList()) {
    // Takes the item types as one unbroken range from Currency to SkillBubble; a new type beyond
    // either end has to be added here.
    if (row->Type() < Int(ItemType::Currency) || row->Type() > Int(ItemType::SkillBubble))
      c.Fail(At("ItemConfig", row->Id()), "unknown item type " + std::to_string(row->Type()));
    if (row->Type() == Int(ItemType::SkillBubble) && !t.BubbleSkillConfig().GetOrDefault(row->Param()))
      c.Fail(At("ItemConfig", row->Id()), "skill " + std::to_string(row->Param()) + " is not in BubbleSkillConfig");
    // Param 0 is accepted too; CheckPets leaves such eggs out when it looks for a species that can
    // hatch.
    if (row->Type() == Int(ItemType::Ege) && (row->Param() < 0 || row->Param() > 5))
      c.Fail(At("ItemConfig", row->Id()), "egg of unknown pet type " + std::to_string(row->Param()));
    // A pet's id is also the id of its piece item, which must be of type 4, so an egg cannot share
    // it.
    if (row->Type() == Int(ItemType::Ege) && t.PetConfig().GetOrDefault(row->Id()))
      c.Fail(At("ItemConfig", row->Id()), "an egg id is also a pet id");
  }
  // Groups may hold items of any type, hence no resource check.
  for (const auto* g : t.ItemGroupConfig().DataList())
    c.Pairs(At("ItemGroupConfig", g->Id()), g->ItemIds(), g->ItemCounts(), false);
}

void CheckShops(Checker& c, const Tables& t) {
  if (t.ShopConfig().DataList().empty()) c.Fail("ShopConfig", "no sale rows");
  for (const auto* row : t.ShopConfig().DataList()) {
    auto where = At("ShopConfig", row->Id());
    if (row->BuyItem().empty()) c.Fail(where, "no item to sell");
    for (int id : row->BuyItem()) c.Item(where, id);
    c.Item(where, row->CostItem());
    if (row->BuyCount() <= 0 || row->CostCount() <= 0) c.Fail(where, "amount and price must be above 0");
  }
  // Gathered over the whole table and tested after the loop: one free row anywhere is enough.
  bool free = false;
  for (const auto* row : t.ShopExchangeConfig().DataList()) {
    auto where = At("ShopExchangeConfig", row->Id());
    free = free || row->Type() == Int(Game::Enum::ExchangeType::Free);
    if (row->Type() < 0 || row->Type() > Int(Game::Enum::ExchangeType::Free)) c.Fail(where, "unknown exchange type");
    if (row->BuyCount().empty() || row->BuyCount().size() != row->CostCount().size())
      c.Fail(where, "amounts and prices must be non-empty and of equal length");
    c.Item(where, row->BuyItem());
    c.Item(where, row->CostItem());
    if (row->LimitCount() <= 0) c.Fail(where, "daily limit must be above 0");
  }
  if (!free) c.Fail("ShopExchangeConfig", "no free row");
  for (const auto* row : t.ShopDiamondConfig().DataList())
    if (row->Diamond() <= 0 || row->ProductId().empty())
      c.Fail(At("ShopDiamondConfig", row->Id()), "needs a product and diamonds");
}

// Compares the skill table with a fixed list. The size test and the lookups work together: with
// rows 1 to 5 each lookup succeeds and only the size shows the extra row.
void CheckSkills(Checker& c, const Tables& t, int levelCount) {
  struct Expected {
    int id, bubbleType, guide;
  };
  // Id, bubble type and guide of each skill; the ids are those of BubbleSkillId, so a change there
  // has to be repeated here.
  const Expected expected[] = {{1, 22, Int(Game::Enum::GuideId::SkillBubbleBomb)},
                               {2, 25, Int(Game::Enum::GuideId::SkillBubbleFire)},
                               {3, 24, Int(Game::Enum::GuideId::SkillBubbleRainbow)},
                               {4, 13, Int(Game::Enum::GuideId::SkillBubbleLightning)}};
  if (t.BubbleSkillConfig().DataList().size() != std::size(expected))
    c.Fail("BubbleSkillConfig", "must hold exactly the four skill bubbles");
  std::set<int> levels;
  for (const auto& e : expected) {
    const auto* row = t.BubbleSkillConfig().GetOrDefault(e.id);
    if (!row) {
      c.Fail("BubbleSkillConfig", "skill " + std::to_string(e.id) + " is missing");
      continue;
    }
    auto where = At("BubbleSkillConfig", e.id);
    if (row->BubbleType() != e.bubbleType) c.Fail(where, "bubble type must be " + std::to_string(e.bubbleType));
    if (row->GuideId() != e.guide) c.Fail(where, "guide must be " + std::to_string(e.guide));
    // insert returns false in `second` when the level is already in the set, so the later skill in
    // this list is the one reported.
    if (!levels.insert(row->Level()).second) c.Fail(where, "another skill is introduced at the same level");
    if (row->Level() < 1 || row->Level() > levelCount) c.Fail(where, "introduced outside the levels");
    if (row->Max() <= 0) c.Fail(where, "stock cap must be above 0");
    c.Pairs(where, row->ExchangeItems(), row->ExchangeCounts(), false);
  }
}

// Checks the chapters and the star rewards, both against the number of levels.
void CheckMap(Checker& c, const Tables& t, int levelCount) {
  c.ChainFromOne("MapConfig", t.MapConfig());
  int sum = 0;
  for (const auto* row : t.MapConfig().DataList()) {
    auto where = At("MapConfig", row->Id());
    if (row->Level() <= 0) c.Fail(where, "a chapter needs levels");
    // Chapter sizes must add up exactly: chapters of 10, 15 and 20 levels need a levelCount of 45.
    sum += row->Level();
    c.Resource(where, row->UnlockItem());
  }
  if (sum != levelCount)
    c.Fail("MapConfig", "chapters hold " + std::to_string(sum) + " levels, not " + std::to_string(levelCount));
  // Only the count must be 0; the unlock item of the first chapter must still be a resource, as
  // the loop above tests it for each row.
  if (const auto* first = t.MapConfig().GetOrDefault(1); first && first->UnlockItemCount() != 0)
    c.Fail("MapConfig 1", "the first chapter must start unlocked");

  c.ChainFromOne("LevelStarConfig", t.LevelStarConfig());
  // Starting at 0 makes the first row need at least one star.
  int star = 0;
  for (const auto* row : t.LevelStarConfig().DataList()) {
    auto where = At("LevelStarConfig", row->Id());
    if (row->Star() <= star) c.Fail(where, "stars must grow from row to row");
    // A level gives at most three stars, so 45 levels allow a row to ask for 135 but not 136.
    if (row->Star() > 3 * levelCount) c.Fail(where, "more stars than the levels give");
    star = row->Star();
    c.Pairs(where, row->RewardItems(), row->RewardCounts(), false);
  }
}

// Checks achievements, online rewards and red dots. The achievements take two passes, because the
// second needs the total that the first one counts.
void CheckFeatures(Checker& c, const Tables& t, int levelCount) {
  c.ChainFromOne("AchievementConfig", t.AchievementConfig());
  std::set<int> seenTypes;
  int previousType = 0, step = 0, counted = 0;
  for (const auto* row : t.AchievementConfig().DataList()) {
    auto where = At("AchievementConfig", row->Id());
    if (row->Type() != previousType) {
      // The rows of one type must stand together. For types 1, 1, 2, 1 the fourth row starts a new
      // run, but 1 is already in the set, so it is reported.
      if (!seenTypes.insert(row->Type()).second)
        c.Fail(where, "type " + std::to_string(row->Type()) + " has a second run");
      previousType = row->Type();
      step = 0;
    }
    // The step advances even when the row is wrong, so the numbering stays tied to the row's
    // position in its run and the message shows the expected value.
    if (row->Level() != ++step) c.Fail(where, "step number must be " + std::to_string(step));
    if (row->Type() < Int(Game::Enum::AchievementType::PetBorn) ||
        row->Type() > Int(Game::Enum::AchievementType::BuyCount))
      c.Fail(where, "unknown achievement type");
    // Achievements that count achievements are left out of the total, so their targets must be
    // reachable through the other types alone.
    if (row->Type() != Int(Game::Enum::AchievementType::AchievementCount)) ++counted;
    c.Pairs(where, row->RewardItem(), row->RewardCount(), true);
  }
  // Targets the player can reach, growing along a chain (the pet chains step by
  // count and threshold together, so only their bounds are checked).
  using Game::Enum::AchievementType;
  const auto& levels = t.PetLevelConfig().DataList();
  // The last row's id is the highest level only if the ids run upward from 1, which CheckPets
  // verifies for this table.
  const int maxPetLevel = levels.empty() ? 0 : levels.back()->Id();
  const int species = static_cast<int>(t.PetConfig().DataList().size());
  int previousValue = 0;
  for (const auto* row : t.AchievementConfig().DataList()) {
    auto where = At("AchievementConfig", row->Id());
    const auto type = static_cast<AchievementType>(row->Type());
    // For these two types the value is a number of pets and the param is the threshold those pets
    // must reach.
    const bool petThreshold = type == AchievementType::PetLevel || type == AchievementType::PetQuality;
    if (row->Value() <= 0) c.Fail(where, "target must be above 0");
    if (type == AchievementType::AchievementCount && row->Value() > counted)
      c.Fail(where, "needs more achievements than exist");
    if (type == AchievementType::Level && row->Value() > levelCount) c.Fail(where, "needs more levels than exist");
    if ((type == AchievementType::PetCount || petThreshold) && row->Value() > species)
      c.Fail(where, "needs more pets than species exist");
    if (type == AchievementType::PetLevel && (row->Param() < 1 || row->Param() > maxPetLevel))
      c.Fail(where, "pet level threshold outside the pet levels");
    if (type == AchievementType::PetQuality && (row->Param() < 1 || row->Param() > 5))
      c.Fail(where, "quality threshold outside 1 to 5");
    // Step 1 is not compared, since previousValue then still holds the last target of the previous
    // chain: after targets 5 and 10, a new chain may start at 1.
    if (!petThreshold && row->Level() > 1 && row->Value() <= previousValue)
      c.Fail(where, "target must grow along the chain");
    previousValue = row->Value();
  }

  c.ChainFromOne("OnlineConfig", t.OnlineConfig());
  // Starting at 0 forces the first time to be positive.
  int time = 0;
  for (const auto* row : t.OnlineConfig().DataList()) {
    auto where = At("OnlineConfig", row->Id());
    if (row->Time() <= time) c.Fail(where, "time must grow from row to row");
    time = row->Time();
    c.Item(where, row->Reward());
    if (row->RewardCount() <= 0) c.Fail(where, "reward count must be above 0");
  }

  std::set<RedDotType> placed;
  for (const auto* row : t.RedDotConfig().DataList()) {
    auto where = At("RedDotConfig", row->Id());
    if (row->Type() == RedDotType::None) c.Fail(where, "type is None");
    if (!placed.insert(row->Type()).second) c.Fail(where, "type " + RedDotTypeName(row->Type()) + " is placed twice");
  }
}

// Checks skills, species, eggs and the two level tables. The skill and species loops fill sets
// that the later loops read, so they must stay ahead of them.
void CheckPets(Checker& c, const Tables& t, int levelCount) {
  const std::map<int, int> resourceOf{{Int(Game::Enum::PetType::Coin), Int(ItemId::Coin)},
                                      {Int(Game::Enum::PetType::Diamond), Int(ItemId::DiamondPiece)},
                                      {Int(Game::Enum::PetType::SmallFood), Int(ItemId::SmallFood)},
                                      {Int(Game::Enum::PetType::Energy), Int(ItemId::Energy)},
                                      {Int(Game::Enum::PetType::Time), Int(ItemId::Time)}};
  std::set<int> firstSkill;
  for (const auto* s : t.PetSkillConfig().DataList()) {
    c.Resource(At("PetSkillConfig", s->Id()), s->ItemId());
    // Only the first skill of a type in file order is held to the type's resource; later skills of
    // that type may add another one. Reordering the rows can therefore change the result.
    if (!firstSkill.insert(s->Type()).second) continue;
    auto it = resourceOf.find(s->Type());
    if (it != resourceOf.end() && s->ItemId() != it->second)
      c.Fail(At("PetSkillConfig", s->Id()), "the first skill of pet type " + std::to_string(s->Type()) +
                                                " must add item " + std::to_string(it->second));
  }
  std::set<int> unlockedAtOne;
  for (const auto* p : t.PetConfig().DataList()) {
    auto where = At("PetConfig", p->Id());
    if (!resourceOf.contains(p->Type())) c.Fail(where, "unknown pet type");
    if (!t.PetSkillConfig().GetOrDefault(p->Skill()))
      c.Fail(where, "skill " + std::to_string(p->Skill()) + " is not in PetSkillConfig");
    // Species with a level of 1 or less are the ones a new player can hatch.
    if (p->Level() <= 1) unlockedAtOne.insert(p->Type());
    if (p->Level() > levelCount) c.Fail(where, "hatches only after the last level");
    // The pet's own id is looked up as an item, because it doubles as the id of its piece.
    const auto* piece = c.Item(where, p->Id());
    if (piece && piece->Type() != Int(ItemType::Piece)) c.Fail(where, "its piece item must be of type 4");
    c.Pairs(where, p->RewardItems(), p->RewardCounts(), false);
    // Row 1 is the first quality step; a pet whose hatching energy exceeds that row's cap is
    // reported. Without the row the test is skipped, and the chain check below reports the gap.
    if (const auto* q1 = t.PetQualityLevelConfig().GetOrDefault(1); q1 && p->Energy() > q1->Energy())
      c.Fail(where, "hatching energy above the first energy cap");
  }
  // An egg of one pet type needs a species of that type in the set, otherwise a player at level 1
  // would have nothing to hatch from it. Param 0 names no single type here and is exempt.
  for (const auto* egg : t.ItemConfig().DataList())
    if (egg->Type() == Int(ItemType::Ege) && egg->Param() != 0 && !unlockedAtOne.contains(egg->Param()))
      c.Fail(At("ItemConfig", egg->Id()), "no species of its pet type hatches from level 1");
  for (auto [type, item] : resourceOf) {
    (void)item;
    if (!unlockedAtOne.contains(type))
      c.Fail("PetConfig", "no species of pet type " + std::to_string(type) + " hatches from level 1");
    if (!firstSkill.contains(type)) c.Fail("PetSkillConfig", "no skill of pet type " + std::to_string(type));
  }

  c.ChainFromOne("PetLevelConfig", t.PetLevelConfig());
  const auto& levels = t.PetLevelConfig().DataList();
  int maxLevel = levels.empty() ? 0 : levels.back()->Id();
  c.ChainFromOne("PetQualityLevelConfig", t.PetQualityLevelConfig());
  int previousCap = 0;
  std::map<int, int> stepsOfQuality;
  for (const auto* q : t.PetQualityLevelConfig().DataList()) {
    auto where = At("PetQualityLevelConfig", q->Id());
    if (q->Quality() < 0 || q->Quality() > 5) c.Fail(where, "quality outside 0 to 5");
    // Integer division puts ten ids in each quality: 1 to 10 give 0, 11 to 20 give 1, and 51 to 60
    // give 5.
    int expectedQuality = (q->Id() - 1) / 10;
    if (q->Quality() != expectedQuality)
      c.Fail(where, "quality must be " + std::to_string(expectedQuality) + " (ten steps per quality)");
    ++stepsOfQuality[q->Quality()];
    // Equal caps on neighbouring rows pass; only a drop is a fault.
    if (q->Level() < previousCap || q->Level() > maxLevel)
      c.Fail(where, "level cap must grow and stay within the pet levels");
    if (q->NeedLevel() > q->Level()) c.Fail(where, "needs a level above its own cap");
    if (q->Piece() <= 0) c.Fail(where, "awakening needs at least one piece");
    previousCap = q->Level();
  }
  for (int quality = 0; quality <= 5; ++quality)
    if (stepsOfQuality[quality] != 10)
      c.Fail("PetQualityLevelConfig", "quality " + std::to_string(quality) + " needs ten steps");
  // Otherwise the top pet levels could not be reached under any cap.
  if (previousCap != maxLevel) c.Fail("PetQualityLevelConfig", "the last cap must be the highest pet level");
}

// Nothing reads these tables, but the ids they name must still be items.
void CheckUnread(Checker& c, const Tables& t) {
  for (const auto* r : t.SignConfig().DataList()) c.Item(At("SignConfig", r->Day()), r->RewardId());
  for (const auto* r : t.TaskConfig().DataList())
    c.Pairs(At("TaskConfig", r->Id()), r->RewardItem(), r->RewardCount(), false);
  for (const auto* r : t.LevelConfig().DataList()) c.Item(At("LevelConfig", r->Level()), r->Gift());
  for (const auto* r : t.PetSkillExchangeConfig().DataList()) {
    auto where = At("PetSkillExchangeConfig", r->Id());
    c.Pairs(where, r->ExchangeItemIds(), r->ExchangeCounts(), false);
    c.Item(where, r->GetItemId());
  }
}

// Skips empty texts, which have nothing to translate; the set merges keys used by several records.
void Keys(std::set<std::string>& keys, const std::string& key) {
  if (!key.empty()) keys.insert(key);
}

}  // namespace

// Messages come in the order of these calls, and an empty result means that no rule was broken.
std::vector<std::string> ConfigValidator::Validate(const Tables& tables, int levelCount) {
  Checker c(tables);
  CheckItems(c, tables);
  CheckShops(c, tables);
  CheckSkills(c, tables, levelCount);
  CheckMap(c, tables, levelCount);
  CheckFeatures(c, tables, levelCount);
  CheckPets(c, tables, levelCount);
  CheckUnread(c, tables);
  // A member of a local object is not moved implicitly on return, so without std::move the list
  // would be copied.
  return std::move(c.m_problems);
}

std::set<std::string> ConfigValidator::LocalisationKeys(const Tables& t) {
  std::set<std::string> keys;
  for (const auto* r : t.ItemConfig().DataList()) Keys(keys, r->Name());
  for (const auto* r : t.MapConfig().DataList()) Keys(keys, r->Name());
  // The comma operator keeps both calls inside the loop body, which has no braces.
  for (const auto* r : t.AchievementConfig().DataList()) Keys(keys, r->Name()), Keys(keys, r->Des());
  for (const auto* r : t.BubbleSkillConfig().DataList()) Keys(keys, r->Name()), Keys(keys, r->Des());
  for (const auto* r : t.PetSkillConfig().DataList()) Keys(keys, r->Des());
  for (const auto* r : t.PetConfig().DataList()) Keys(keys, r->Name());
  return keys;
}

}  // namespace cfg
