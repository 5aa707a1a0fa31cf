/*
 * Builds a real BubbleMap from plain cell numbers and records what it calls out to, so that a test
 * can run a reaction and compare the effects, sounds, falls, scores and notifications afterwards.
 * SetUp wires factories and recorders into the map, Build or Place fills it, and the test then
 * acts on its cells. ExecuteNextEvents works out the tree of follow-up events, and PlayWaves then
 * plays that tree. End callbacks of effects wait until FinishAll, so the test decides when effects
 * are over.
 */
#pragma once
// A headless board on the manual clock with recording stand-ins for what level play
// provides (effects, launcher, falls, resources, sounds).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardResourceSink.h"
#include "support/LogCapture.h"
#include "board/BubbleEffectController.h"
#include "board/BubbleFactory.h"
#include "board/BubbleFallDriver.h"
#include "board/BubbleMap.h"
#include "board/BubbleResHandler.h"
#include "board/ChainFactory.h"
#include "board/EmitController.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace board_test {

struct RecordingEffects : Game::BubbleEffectController {
  struct Played {
    int type;
    eng::Vector3 position;
  };
  std::vector<Played> played;
  // End callbacks are stored unchecked, so an entry may be an empty function; FinishAll tests each
  // one before the call.
  std::vector<std::function<void()>> pendingEnds;
  void PlayEffect(bool, int type, eng::Vector3 p, eng::Vector3) override { played.push_back({type, p}); }
  void PlayEffect(bool, int type, eng::Vector3 p, eng::Vector3, std::function<void()> end) override {
    played.push_back({type, p});
    pendingEnds.push_back(std::move(end));
  }
  void PlayEffect(bool, int type, eng::Vector3 p, std::function<void()> mid) override {
    played.push_back({type, p});
    // Unlike an end callback, the mid callback runs at once, before PlayEffect returns.
    if (mid) mid();
  }
  void PlayEmitBubbleAddOrDelEffect(int type, eng::Vector3 p, eng::Vector3, std::function<void()> end) override {
    played.push_back({type, p});
    pendingEnds.push_back(std::move(end));
  }
  void FinishAll() {
    // The list is moved out before the calls, so a callback that plays another effect adds to a
    // fresh list and does not disturb this loop. Such a new callback waits for the next FinishAll.
    auto ends = std::move(pendingEnds);
    pendingEnds.clear();
    for (auto& e : ends)
      if (e) e();
  }
  int Count(int type) const {
    int n = 0;
    for (auto& p : played) n += p.type == type;
    return n;
  }
};

struct RecordingLauncher : Game::EmitController {
  std::vector<float> rotations;
  int hides = 0;
  // Stays null unless a test sets it; SetUp does not.
  eng::Transform* container = nullptr;
  void ShowBubbleParticle(float r) override { rotations.push_back(r); }
  void HideBubbleParticle() override { ++hides; }
  eng::Transform* GetEmitContainer() override { return container; }
};

struct RecordingFalls : Game::BubbleFallDriver {
  // Plain pointers that keep no bubble alive. Entry i belongs to entry i of forces.
  std::vector<Game::Bubble*> falling;
  std::vector<eng::Vector2> forces;
  void StartFall(Game::BubbleMap&, Game::Bubble& b, eng::Vector2 f) override {
    falling.push_back(&b);
    forces.push_back(f);
  }
  void StopFall(Game::Bubble&) override {}
};

struct RecordingResources : Game::BoardResourceSink {
  int currentLevel = 1;
  std::map<int, int> added, plus;
  int posts = 0;
  int level() const override { return currentLevel; }
  int GetResAddCount(int) const override { return 2; }
  void AddGameRes(int id, int n) override { added[id] += n; }
  void AddGameResPlus(int id, int n) override { plus[id] += n; }
  void PostGameResChange() override { ++posts; }
};

using test::LogCapture;

class BoardFixture : public ::testing::Test {
 protected:
  static constexpr float kWidth = 7.5f;

  void SetUp() override {
    root = eng::GameObject::Create("BubbleContainer");
    container = &root->transform();
    emitPoint = eng::GameObject::Create("EmitPoint", container);
    eng::GameObject::Create("EndPoint", container);
    eng::GameObject::Create("ColliderPoint", container);
    eng::GameObject::Create("PointSign", container);
    eng::GameObject* drop = eng::GameObject::Create("DropContainer");
    factory.SetBubbleContainer(container);
    factory.InitFactoryBubblesNow();
    chains.SetChainContainer(container);
    chains.InitFactoryChainsNow();
    map = std::make_unique<Game::BubbleMap>(container, kWidth);
    map->bubbleFactory = &factory;
    map->chainFactory = &chains;
    map->bubbleEffectController = &effects;
    map->m_emitController = &launcher;
    map->m_fallDriver = &falls;
    map->SetDropContainer(&drop->transform());
    map->m_playSfx = [this](const std::string& s) { sounds.push_back(s); };
    // Always the lower bound, which makes every random choice repeatable.
    map->m_random = [](int lo, int) { return lo; };
    emitPoint->transform().SetLocalPosition({0, -60, 0});
  }

  // The sink is set through a static call and may point at a member of this fixture, so it is
  // cleared before the fixture goes away.
  void TearDown() override { Game::BubbleResHandler::SetSink(nullptr); }

  // Builds the board from rows of cell values (chain id + bubble id).
  void Build(const std::vector<std::vector<int>>& cells, int level = 1) {
    map->ReleaseAllBubbles();  // as level play does before a restart
    map->ReleaseAllChains();
    Game::LevelConfig cfg;
    cfg.level = level;
    for (auto& row : cells) {
      std::vector<int> b, c;
      for (int v : row) {
        // The last two digits are the bubble and the rest is the chain: 1203 splits into bubble 3
        // and chain 1200.
        b.push_back(v % 100);
        c.push_back(v - v % 100);
      }
      cfg.bubbleInfos.push_back(b);
      cfg.chainInfos.push_back(c);
    }
    map->InitBubbles(cfg, cfg.bubbleInfos);
    map->InitChains(cfg.chainInfos);
  }

  // A board with only the given cells, the rest empty, lowest row counted.
  void Place(std::initializer_list<std::tuple<int, int, int>> cells) {
    std::vector<std::vector<int>> rows;
    for (auto [r, c, v] : cells) {
      // Rows grow up to the highest one named, so a single cell in row 2 gives three rows with the
      // first two empty. Columns must lie in 0 to 11, and a cell given twice keeps its last value.
      if (static_cast<int>(rows.size()) <= r) rows.resize(r + 1, std::vector<int>(12, 0));
      rows[r][c] = v;
    }
    Build(rows);
  }

  int TypeAt(int r, int c) const {
    auto* b = map->GetBubble({r, c});
    return b ? b->m_bubbleType : 0;
  }

  // Members are destroyed in reverse order: the map goes first, while the factories and recorders
  // it points to still exist, and the app goes last.
  eng::App app;
  eng::GameObject* root = nullptr;
  eng::Transform* container = nullptr;
  eng::GameObject* emitPoint = nullptr;
  Game::BubbleFactory factory;
  Game::ChainFactory chains;
  RecordingEffects effects;
  RecordingLauncher launcher;
  RecordingFalls falls;
  std::vector<std::string> sounds;
  std::unique_ptr<Game::BubbleMap> map;
};

// A board that records its notifications, scores and resource credits.
class ReactionFixture : public BoardFixture {
 protected:
  void SetUp() override {
    // Must come first, because it creates the map that the registrations below use.
    BoardFixture::SetUp();
    for (int id : {1, 2, 4, 5, 6})
      map->RegisterMapEvent(id, [this, id](const Game::MapEvent&) { posted.push_back(id); });
    map->RegisterScoreEvent(eng::Action<int>([this](int s) { scores.push_back(s); }));
    Game::BubbleResHandler::SetSink(&resources);
  }
  int Posted(int id) const { return static_cast<int>(std::count(posted.begin(), posted.end(), id)); }
  // The cell whose rest position is at a world position (the container sits at the origin).
  Game::Vector2Int CellAt(eng::Vector3 p) const {
    // Undoes the cell layout: cell centres start half a width in from the left and top edges, and
    // odd rows sit half a width further right. For cell (1, 0), x is -kWidth / 2 + W; taking off
    // the shift leaves W / 2, and so column 0. Rounding absorbs float error.
    const float W = Game::Bubble::Width;
    int row = static_cast<int>(std::lround((-W / 2 - p.y) / Game::Bubble::Divider()));
    float shift = (row & 1) ? W / 2 : 0;
    int col = static_cast<int>(std::lround((p.x + kWidth / 2 - shift) / W - 0.5f));
    return {row, col};
  }
  // The cells of the recorded effects of a type, in the order they were played.
  std::vector<Game::Vector2Int> EffectCells(int type) const {
    std::vector<Game::Vector2Int> cells;
    for (auto& e : effects.played)
      if (e.type == type) cells.push_back(CellAt(e.position));
    return cells;
  }

  std::vector<int> posted;
  std::vector<int> scores;
  RecordingResources resources;
};

// Runs nextAction of every event and then of their children, generation by generation,
// as level play does while it computes a shot.
inline void ExecuteNextEvents(const std::vector<Game::BubbleEventPtr>& events) {
  // Children are read only after ExcuteNext has run, so those it adds are visited in the next
  // round. Null events are skipped, and nothing is played here.
  std::vector<Game::BubbleEventPtr> wave = events;
  while (!wave.empty()) {
    std::vector<Game::BubbleEventPtr> next;
    for (auto& e : wave) {
      if (!e) continue;
      e->ExcuteNext();
      for (auto& c : e->nextEvents) next.push_back(c);
    }
    wave = std::move(next);
  }
}

// Plays the events wave by wave; returns how many waves had something to play.
inline int PlayWaves(const std::vector<Game::BubbleEventPtr>& events) {
  // A wave of nothing but null events is not counted, and an empty list gives 0. One event with
  // two children gives 2. ExcuteNext is not called here, so follow-ups must have been worked out
  // beforehand.
  int waves = 0;
  std::vector<Game::BubbleEventPtr> wave = events;
  while (!wave.empty()) {
    std::vector<Game::BubbleEventPtr> next;
    bool any = false;
    for (auto& e : wave) {
      if (!e) continue;
      any = true;
      e->Play();
      for (auto& c : e->nextEvents) next.push_back(c);
    }
    waves += any;
    wave = std::move(next);
  }
  return waves;
}

}  // namespace board_test
