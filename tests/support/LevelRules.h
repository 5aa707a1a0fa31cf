/*
 * Turns a level configuration into a list of rule violations without changing it. Check first
 * copies the non-zero cells into two ordered maps, bubbles and chains, and its later passes read
 * those instead of the grids. Chains are walked from their locks before unreached links are
 * reported, and boss bodies are added to a separate map before the two hanging passes walk it. The
 * small predicates and tables above Check supply the geometry, the kind sets and the per-level
 * expectations. A violation never ends the run, so one bad cell can yield several errors.
 */
#pragma once
// The content rules every level layout keeps: kinds only from the level they come into play,
// goals that match the layout, rising star thresholds, a boss clear of its six cells, chains
// opened by a lock, and every bubble hanging. Check returns each broken rule as
// "rule: detail". The one copy of these rules: the level content test, the level benchmark
// and the level tool (tools/levels, which the generator asks) all use it.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/BubbleType.h"
#include "board/LevelConfig.h"
#include "framework/constant/LevelConst.h"

namespace level_rules {

using Cell = std::pair<int, int>;

inline constexpr int kRows = 100;
inline constexpr int kCols = 12;
inline constexpr int kChainLevel = Game::Framework::LevelConst::CHAIN;
inline constexpr int kGuideVisibleRows = 8;

// Odd rows are one cell shorter, so (14, 11) is on the board and (15, 11) is not.
inline bool OnBoard(int r, int c) { return r >= 0 && r < kRows && c >= 0 && c < (r % 2 ? kCols - 1 : kCols); }

// The six cells around (r, c) in the board's order.
inline std::vector<Cell> Neighbours(int r, int c) {
  // The right-hand of the two columns touched in the rows above and below. For (2, 5) it is 5,
  // giving columns 4 and 5; for (3, 5) it is 6, giving 5 and 6.
  const int a = c + r % 2;
  const Cell all[6] = {{r + 1, a - 1}, {r + 1, a}, {r, c - 1}, {r, c + 1}, {r - 1, a - 1}, {r - 1, a}};
  std::vector<Cell> out;
  // Border cells get fewer than six neighbours: (0, 0) keeps only (1, 0) and (0, 1).
  for (const Cell& n : all)
    if (OnBoard(n.first, n.second)) out.push_back(n);
  return out;
}

// The level from which a bubble kind may stand in a layout.
inline int FeatureLevel(int kind) {
  using namespace Game::BubbleType;
  using L = Game::Framework::LevelConst;
  switch (kind) {
    case BUBBLE_BOMB: return L::BOMB;
    case BUBBLE_TRANSPARENT: return L::TRANSPARENT;
    case BUBBLE_LIGHTNING: return L::LIGHTNING;
    case BUBBLE_ICE: return L::ICE;
    case BUBBLE_JIANTOU_RIGHT:
    case BUBBLE_JIANTOU_LEFT:
    case BUBBLE_JIANTOU_RIGHTUP:
    case BUBBLE_JIANTOU_LEFTUP: return L::ARROW;
    case BUBBLE_CLOUD: return L::CLOUD;
    case BUBBLE_STONE: return L::STONE;
    case BUBBLE_SPINE: return L::SPINE;
    case BUBBLE_JIA_RED: return L::ADD;
    case BUBBLE_JIAN_PURPLE: return L::DEL;
    case BUBBLE_RANDOM: return L::RANDOM;
    case BUBBLE_REBOUND_H:
    case BUBBLE_REBOUND_LU:
    case BUBBLE_REBOUND_RU: return L::REBOUND;
    case BUBBLE_BOSS: return L::BOSS;
    // Kinds without a case pass from level 1, even ones that no layout may hold, so Check asks
    // IsLayoutKind first.
    default: return 1;
  }
}

// 28 is left out because Check itself places it around a boss; a layout that spells it out fails.
inline bool IsLayoutKind(int kind) {
  return (kind >= 1 && kind <= 22) || kind == 26 || kind == 27 || (kind >= 29 && kind <= 32);
}
inline bool IsDragon(int kind) { return kind >= 6 && kind <= 10; }
inline bool IsUnbreakable(int kind) {
  return kind == 20 || kind == 21 || kind == 27 || kind == 28 || (kind >= 29 && kind <= 31);
}
inline bool IsLock(int chain) { return chain >= 1000 && chain <= 2000; }

// Cells an unlocking chain opens next.
inline std::vector<Cell> ChainSteps(int chain, int r, int c) {
  // Diagonal steps shift with the row's parity: from (4, 3) the upper two are (3, 2) and (3, 3),
  // from (5, 3) they are (4, 3) and (4, 4). Results may lie off the board; the caller follows only
  // cells that carry a chain.
  const int p = r % 2;
  const Cell l{r, c - 1}, rt{r, c + 1}, lu{r - 1, c - 1 + p}, ld{r + 1, c - 1 + p}, ru{r - 1, c + p}, rd{r + 1, c + p};
  switch (chain) {
    case 1000:
    case 2100: return {l, rt};
    case 1100:
    case 2200: return {lu, rd};
    case 1200:
    case 2300: return {ld, ru};
    case 1300: return {l};
    case 1400: return {rt};
    case 1500: return {lu};
    case 1600: return {ru};
    case 1700: return {ld};
    case 1800: return {rd};
    case 1900: return {lu, ru};
    case 2000: return {ld, rd};
    // Such a chain can be opened but passes nothing on, so the walk ends there.
    default: return {};
  }
}

struct Guide {
  std::set<int> kinds;  // empty: the cells carry chains
  std::vector<int> points;
};

// In-level guides by level: the cells they highlight (row x 100 + column).
inline const std::map<int, Guide>& Guides() {
  // Built once, on the first call, so the returned reference stays valid for later callers.
  static const std::map<int, Guide> guides = {
      {6, {{22}, {2505}}},
      {11, {{32}, {2205, 2206}}},
      {16, {{13}, {2305}}},
      {21, {{18}, {1005, 1006, 1104, 1106}}},
      {31, {{14, 15, 16, 17}, {2504, 2506, 2405, 2406}}},
      {41, {{26}, {3305}}},
      {56, {{20}, {1702, 1703, 1704, 1706, 1707, 1708}}},
      {71, {{21}, {1404, 1407}}},
      {91, {{11}, {1305}}},
      {101, {{12}, {2505}}},
      {121, {{19}, {1501, 1503, 1505, 1507, 1509, 1511}}},
      {151, {{}, {1205, 1206, 1106, 1006}}},
      {181, {{29, 30, 31}, {2309, 2209, 2108, 2008}}},
  };
  return guides;
}

// Preset first bubbles by level.
inline const std::map<int, std::vector<int>>& Presets() {
  // Repeats are checked one by one: if colour 5 is absent, level 1 reports it twice.
  static const std::map<int, std::vector<int>> presets = {
      {1, {5, 1, 3, 5}}, {2, {5, 1, 3, 1}}, {3, {3, 3, 5}}, {4, {3, 5, 4, 1}}, {5, {5, 3, 5}},
      {11, {5}},         {21, {5}},         {56, {3}},      {121, {3}},        {71, {4}},
      {151, {4}},        {91, {1}},         {181, {3, 5}},  {191, {2}}};
  return presets;
}

inline std::string CellText(Cell c) {
  std::string s(1, '(');
  s.append(std::to_string(c.first)).append(", ").append(std::to_string(c.second)).push_back(')');
  return s;
}

inline std::vector<std::string> Check(const Game::LevelConfig& cfg) {
  std::vector<std::string> errors;
  auto fail = [&](std::string rule, std::string detail) {
    errors.push_back(std::move(rule) + ": " + std::move(detail));
  };
  // Sorted by row, then column, which fixes the order of the errors and lets the last key give the
  // lowest occupied row.
  std::map<Cell, int> bubbles, chains;
  for (size_t r = 0; r < cfg.bubbleInfos.size(); ++r)
    for (size_t c = 0; c < cfg.bubbleInfos[r].size(); ++c) {
      const Cell cell{static_cast<int>(r), static_cast<int>(c)};
      const int kind = cfg.bubbleInfos[r][c];
      // A chain grid with fewer or shorter rows is accepted; the absent entries count as no chain.
      const int chain = r < cfg.chainInfos.size() && c < cfg.chainInfos[r].size() ? cfg.chainInfos[r][c] : 0;
      // Zeros off the board pass, so odd rows may be stored twelve wide.
      if (!OnBoard(cell.first, cell.second) && (kind || chain)) fail("size", CellText(cell) + " lies off the board");
      if (kind) bubbles[cell] = kind;
      if (chain) chains[cell] = chain;
    }
  // Also catches surplus rows of zeros, which the cell test lets through.
  if (cfg.bubbleInfos.size() > static_cast<size_t>(kRows)) fail("size", "more than 100 rows");

  int dragons = 0;
  std::vector<Cell> bosses;
  bool random = false;
  std::set<int> colours;
  for (auto& [cell, kind] : bubbles) {
    if (!IsLayoutKind(kind)) fail("kind", std::to_string(kind) + " at " + CellText(cell) + " never stands in a layout");
    else if (cfg.level < FeatureLevel(kind))
      fail("feature level", "kind " + std::to_string(kind) + " at " + CellText(cell) + " comes into play at level " +
                                std::to_string(FeatureLevel(kind)));
    dragons += IsDragon(kind);
    if (kind == 27) bosses.push_back(cell);
    random = random || kind == 19;
    // Dragons count as their plain colour, 7 as 2 for example, so a dragon alone can satisfy a
    // preset.
    if (kind >= 1 && kind <= 10) colours.insert(kind > 5 ? kind - 5 : kind);
  }
  if (cfg.level == 81 && random) fail("feature level", "level 81 holds no random bubble");
  // Dragons do not count here: a layout of 19 and 7 alone fails, although colours then holds 2.
  if (random && !std::any_of(bubbles.begin(), bubbles.end(), [](auto& b) { return b.second >= 1 && b.second <= 5; }))
    fail("random", "random bubbles need a plain bubble to take colours from");

  if (!chains.empty() && cfg.level < kChainLevel) fail("feature level", "chains come into play at level 151");
  std::set<Cell> opened;
  for (auto& [cell, chain] : chains) {
    if (chain < 1000 || chain > 2900) fail("chain", "unknown chain " + std::to_string(chain) + " at " + CellText(cell));
    // The count must come first, since indexing an absent cell would insert a kind 0 bubble that
    // later passes would see.
    if (!bubbles.count(cell) || bubbles[cell] == 27)
      fail("chain", "chain at " + CellText(cell) + " lies over no bubble it can hold");
    if (!IsLock(chain) || opened.count(cell)) continue;
    std::vector<Cell> stack{cell};
    opened.insert(cell);
    while (!stack.empty()) {
      Cell x = stack.back();
      stack.pop_back();
      // A lock of 1400 at (4, 3) opens (4, 4); a 2100 there leads on to (4, 5) and back to (4, 3).
      // The insert result stops that return from looping forever.
      for (Cell n : ChainSteps(chains[x], x.first, x.second))
        if (chains.count(n) && opened.insert(n).second) stack.push_back(n);
    }
  }
  // Needs its own pass, because a link can sort before its lock: 1300 at (4, 5) opens (4, 4),
  // which the map visits first.
  for (auto& [cell, chain] : chains)
    if (!opened.count(cell))
      fail("chain", "link " + std::to_string(chain) + " at " + CellText(cell) + " is opened by no lock");

  // No goal accepts a dragon together with a boss.
  switch (cfg.passType) {
    case 0:
      if (!dragons || !bosses.empty()) fail("goal", "save the dragons needs a dragon and no boss");
      break;
    case 1:
      if (dragons || !bosses.empty()) fail("goal", "clear all holds neither dragon nor boss");
      break;
    case 2:
      if (bosses.empty() || dragons) fail("goal", "kill the boss needs a boss and no dragon");
      break;
    default: fail("goal", "unknown pass type " + std::to_string(cfg.passType));
  }
  if (cfg.fireBubbleCount < 1) fail("shots", "at least one shot");
  // Equal thresholds fail too, such as 100, 100, 300.
  if (!(1 <= cfg.scoreLevel1 && cfg.scoreLevel1 < cfg.scoreLevel2 && cfg.scoreLevel2 < cfg.scoreLevel3))
    fail("stars", "thresholds must rise from 1");

  // A copy, so that the added bodies never count as layout bubbles in the guide check.
  std::map<Cell, int> built = bubbles;  // with the bodies the board puts around a boss
  for (Cell b : bosses) {
    // Rows 2 to 98 are accepted, which keeps the bodies within rows 1 to 99.
    const bool edge = b.second == 0 || b.second == (b.first % 2 ? 10 : 11);
    if (b.first < 2 || edge || b.first > kRows - 2)
      fail("boss", "boss at " + CellText(b) + " stands on an edge or above row 2");
    for (Cell n : Neighbours(b.first, b.second)) {
      if (bubbles.count(n)) fail("boss", "cell " + CellText(n) + " next to the boss is not empty");
      // An occupied cell keeps its own kind, so the hanging passes still see the layout's bubble.
      built.emplace(n, 28);
    }
  }
  std::set<Cell> seen;
  for (auto& [start, kind] : built) {
    if (seen.count(start)) continue;
    std::vector<Cell> group, stack{start};
    seen.insert(start);
    bool anchored = false, solid = false;
    while (!stack.empty()) {
      Cell x = stack.back();
      stack.pop_back();
      group.push_back(x);
      // A 26 holds its group up from whatever row it is in, but a group made only of 26 fails,
      // even in row 0.
      anchored = anchored || x.first == 0 || built[x] == 26;
      solid = solid || built[x] != 26;
      for (Cell n : Neighbours(x.first, x.second))
        if (built.count(n) && seen.insert(n).second) stack.push_back(n);
    }
    if (!(anchored && solid))
      for (Cell x : group)
        fail("hanging", "bubble " + std::to_string(built[x]) + " at " + CellText(x) + " hangs from nothing");
  }
  // Follows unbreakable kinds down from row 0. With 20 at (0, 4) and 21 at (1, 4) both are stuck;
  // an unbreakable joined to row 0 only through breakable bubbles is not.
  std::set<Cell> stuck;
  std::vector<Cell> stack;
  for (auto& [cell, kind] : built)
    if (cell.first == 0 && IsUnbreakable(kind) && stuck.insert(cell).second) stack.push_back(cell);
  while (!stack.empty()) {
    Cell x = stack.back();
    stack.pop_back();
    for (Cell n : Neighbours(x.first, x.second))
      if (built.count(n) && IsUnbreakable(built[n]) && stuck.insert(n).second) stack.push_back(n);
  }
  for (Cell x : stuck) fail("hanging", "unbreakable at " + CellText(x) + " can never leave the board");

  // Boss bodies are not counted. With the lowest bubble in row 30, a guide cell in row 22 is in
  // view and one in row 21 is not.
  const int last = bubbles.empty() ? -1 : bubbles.rbegin()->first.first;
  if (auto g = Guides().find(cfg.level); g != Guides().end())
    for (int p : g->second.points) {
      const Cell cell{p / 100, p % 100};
      if (!OnBoard(cell.first, cell.second)) continue;  // (15, 11) of the random guide is no cell
      // A guide without kinds needs a chain and a bubble in the cell; otherwise one of its listed
      // kinds is enough.
      const bool ok = g->second.kinds.empty() ? chains.count(cell) && bubbles.count(cell)
                                              : bubbles.count(cell) && g->second.kinds.count(bubbles[cell]);
      if (!ok) fail("guide", "cell " + CellText(cell) + " does not hold what the guide points at");
      else if (cell.first < last - kGuideVisibleRows) fail("guide", "cell " + CellText(cell) + " is out of view");
    }
  if (auto p = Presets().find(cfg.level); p != Presets().end())
    for (int colour : p->second)
      if (!colours.count(colour))
        fail("preset", "first bubble colour " + std::to_string(colour) + " is not on the board");
  return errors;
}

}  // namespace level_rules
