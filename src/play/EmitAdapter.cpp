/*
 * Shared colour picking for the launcher's strategies. Lists may hold a colour several times, and
 * each entry has the same weight in Pick, so frequent colours come up more often.
 */
#include "play/EmitAdapter.h"

#include <algorithm>
#include <map>

#include "board/Bubble.h"
#include "board/BubbleMap.h"
#include "play/PlayRandom.h"

namespace Game {

std::vector<int> EmitAdapter::GetPreSetBubbleTypes(int level) const {
  static const std::map<int, std::vector<int>> kPresets = {
      {1, {5, 1, 3, 5}}, {2, {5, 1, 3, 1}}, {3, {3, 3, 5}}, {4, {3, 5, 4, 1}}, {5, {5, 3, 5}},
      {11, {5}},         {21, {5}},         {56, {3}},      {121, {3}},        {71, {4}},
      {151, {4}},        {91, {1}},         {181, {3, 5}},  {191, {2}},
  };
  auto it = kPresets.find(level);
  return it == kPresets.end() ? std::vector<int>{} : it->second;
}

int EmitAdapter::RandomColor() { return PlayRandom::Range(1, 6); }

// The list must not be empty, since the drawn index is used unchecked.
int EmitAdapter::Pick(const std::vector<int>& list) {
  return list[static_cast<size_t>(PlayRandom::Range(0, static_cast<int>(list.size())))];
}

// Removes one entry per waiting bubble, not the whole colour. With {1, 1, 3}, current 1 and
// prepared 3, {1} remains, so colour 1 is still picked. If nothing remains, the full list is used
// again.
int EmitAdapter::PickAvoiding(const std::vector<int>& seen, const Bubble* current, const Bubble* prepared) {
  std::vector<int> candidates = seen;
  for (const Bubble* b : {current, prepared}) {
    if (!b) continue;
    auto it = std::find(candidates.begin(), candidates.end(), b->m_color);
    if (it != candidates.end()) candidates.erase(it);
  }
  if (candidates.empty()) candidates = seen;
  return Pick(candidates);
}

int EmitAdapter::PickAdvance(BubbleMap& map, std::vector<int> list, const Bubble* current, const Bubble* prepared) {
  if (list.size() <= 2) list = map.GetVisibleBubbleColors(12);
  if (list.empty()) list = map.m_levelAllColors;
  if (list.empty()) {
    // Kept in the board's own list, so later picks see them too.
    map.m_levelAllColors.insert(map.m_levelAllColors.end(), {1, 5, 3, 4});
    list = map.m_levelAllColors;
  }
  // Redraws make a waiting colour less likely but do not rule it out. With both bubbles there is
  // one redraw, with only the current one up to two: for {1, 3, 5} at even odds, repeating the
  // current colour falls from 1/3 to 1/27.
  int x = Pick(list);
  if (current && prepared) {
    if (x == current->m_color || x == prepared->m_color) x = Pick(list);
  } else if (current) {
    if (x == current->m_color) x = Pick(list);
    if (x == current->m_color) x = Pick(list);
  }
  return x;
}

}  // namespace Game
