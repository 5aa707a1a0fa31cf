/*
 * Turns a content group into a list of rewards or refuses the group as a whole. The checks run
 * before the first draw, so a refusal never leaves a partly filled list. A plain group needs only
 * item and count lists of equal length, while a random one also needs usable weights and a draw
 * count.
 */
#include "screens/gift/GiftContent.h"

#include <cstdint>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/core/RandomSource.h"

namespace Game {

namespace {

std::optional<std::vector<RewardInfo>> Refuse(const cfg::ItemGroupConfigItem& group, const char* why) {
  eng::Log::Warning(eng::Format("gift content group {0} {1}; the box stays closed", group.Id(), why));
  return std::nullopt;
}

RewardInfo Line(int id, int count) { return RewardInfo{Enum::RewardType::Goods, id, Enum::GoodsType::Normal, count}; }

}  // namespace

std::optional<std::vector<RewardInfo>> GiftContent::Draw(const cfg::ItemGroupConfigItem& group) {
  const auto& ids = group.ItemIds();
  const auto& counts = group.ItemCounts();
  if (ids.size() != counts.size()) return Refuse(group, "lists a different number of items and counts");
  std::vector<RewardInfo> out;
  if (!group.Random()) {
    for (size_t i = 0; i < ids.size(); ++i) out.push_back(Line(ids[i], counts[i]));
    return out;
  }
  const auto& weights = group.Randoms();
  if (weights.size() != ids.size()) return Refuse(group, "lists a different number of items and weights");
  int64_t total = 0;
  for (int w : weights) {
    if (w < 0) return Refuse(group, "has a negative weight");
    total += w;
  }
  // The sum is kept in 64 bits, and this cap makes the later cast to int lossless.
  if (total <= 0 || total > INT32_MAX) return Refuse(group, "has weights that do not sum to a positive number");
  if (group.RandomCount() < 1) return Refuse(group, "draws nothing");
  for (int n = 0; n < group.RandomCount(); ++n) {
    int roll = Framework::RandomSource::Range(0, static_cast<int>(total));
    // With weights 2, 0, 3 a roll of 2 becomes 0, steps over the zero weight and lands on item 2.
    size_t i = 0;
    while (roll >= weights[i]) roll -= weights[i++];
    out.push_back(Line(ids[i], counts[i]));
  }
  return out;
}

}  // namespace Game
