/*
 * Builds a complete level by hand, fires shots at it and records what follows, so tests can check
 * the board, the timing, the sounds and the score. SetUp wires the map, launcher, effects and
 * falls to one scope and hands that context to the shot handlers. A test then fills the board with
 * Build or Place, fires with Shoot or ShootAt, and steps the clock with RunToEnd until the turn's
 * end callback has run. Callbacks append to shared lists of sounds, scores and effect plays, which
 * the query helpers read afterwards.
 */
#pragma once
// A headless level on the manual clock: board, launcher, effects, falls and the shot
// handlers in one level scope, with a seeded random source and recorded sounds, scores
// and effect plays (with their times).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "board/BubbleFactory.h"
#include "board/FallStage.h"
#include "board/BubbleMap.h"
#include "board/ChainFactory.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/core/RandomSource.h"
#include "play/BubbleEmitHandlerManager.h"
#include "play/BubbleFallController.h"
#include "play/LevelEffectController.h"
#include "play/LevelEmitController.h"
#include "play/LevelScope.h"
#include "play/PlayRandom.h"
#include "play/PlayTweenHooks.h"
#include "play/ShotContext.h"

namespace play_test {

// One entry per effect play, stamped with the clock at the moment it was reported, so tests can
// measure gaps between plays.
struct EffectPlay {
  int type;
  float time;
  eng::Vector3 local;
};

class PlayFixture : public ::testing::Test {
 protected:
  static constexpr float kWidth = 7.5f;
  static constexpr float kEmitY = -14.0f;

  void SetUp() override {
    // Seeding comes before anything is built, so a random draw made during setup repeats from run
    // to run as well.
    Game::PlayRandom::Seed(7);
    // A level that starts reseeds with the fixed level seed, so every run plays the same.
    Game::Framework::RandomSource::SetLevelSeed(7);
    Game::PlayRandom::SetIntSource(nullptr);
    Game::PlayRandom::SetFloatSource(nullptr);
    Game::PlayTweenHooks::Install();
    scopeObject = eng::GameObject::Create("LevelScope");
    scope = scopeObject->AddComponent<Game::LevelScope>();
    falls = scopeObject->AddComponent<Game::BubbleFallController>();
    stage = board_test::MakeFallStage(kWidth, -20.0f);
    root = eng::GameObject::Create("BubbleContainer");
    container = &root->transform();
    emitPoint = eng::GameObject::Create("EmitPoint", container);
    eng::GameObject::Create("EndPoint", container);
    eng::GameObject::Create("ColliderPoint", container);
    eng::GameObject::Create("PointSign", container);
    drop = eng::GameObject::Create("DropContainer");
    effectRoot = eng::GameObject::Create("EffectContainer");
    emitRoot = eng::GameObject::Create("EmitContainer");
    emitRoot->transform().SetLocalPosition({0, kEmitY, 0});
    factory.SetBubbleContainer(container);
    factory.InitFactoryBubblesNow();
    chains.SetChainContainer(container);
    chains.InitFactoryChainsNow();
    effects = std::make_unique<Game::LevelEffectController>(&effectRoot->transform());
    effects->m_bubbleContainer = container;
    // The effects, the launcher and the map all append to the same list, so a sound count covers
    // all three together.
    effects->SetPlaySfx([this](const std::string& s) { sounds.push_back(s); });
    effects->m_onPlay = [this](int type, eng::Vector3 local) { plays.push_back({type, eng::Time::time(), local}); };
    launcher = std::make_unique<Game::LevelEmitController>(&emitRoot->transform(), scope);
    launcher->SetBubbleFactory(&factory);
    launcher->m_playSfx = [this](const std::string& s) { sounds.push_back(s); };
    // The map is wired through raw pointers to the factories, effects, launcher and falls, so
    // these must exist first and outlive it.
    map = std::make_unique<Game::BubbleMap>(container, kWidth);
    map->bubbleFactory = &factory;
    map->chainFactory = &chains;
    map->bubbleEffectController = effects.get();
    map->m_emitController = launcher.get();
    map->m_fallDriver = falls;
    map->SetDropContainer(&drop->transform());
    map->m_playSfx = [this](const std::string& s) { sounds.push_back(s); };
    map->m_random = [](int lo, int hi) { return Game::PlayRandom::Range(lo, hi); };
    map->RegisterScoreEvent(eng::Action<int>([this](int s) { scores.push_back(s); }));
    emitPoint->transform().SetLocalPosition({0, kEmitY, 0});
    content = eng::GameObject::Create("BubbleContent");
    eng::GameObject::Create("EmitPosition", &content->transform());
    map->SetBubbleContent(&content->transform(), 40.0f);
    context.scope = scope;
    context.launcher = launcher.get();
    context.effects = effects.get();
    context.falls = falls;
    // The context has to be filled in before this call, since the handlers work from what it
    // holds.
    handlers.RegisterLevelHandlers(context);
  }

  void TearDown() override {
    Game::Framework::RandomSource::SetLevelSeed(std::nullopt);
    // The scope is stopped first, while the bubbles and chains its running work may use are still
    // there.
    scope->Stop();
    map->ReleaseAllBubbles();
    map->ReleaseAllChains();
  }

  // Builds the board from rows of cell values (chain id + bubble id); combo starts at 0.
  void Build(const std::vector<std::vector<int>>& cells, int passType = 1, int level = 12) {
    // Clearing the old board lets one test call Build several times, once for each shot.
    map->ReleaseAllBubbles();
    map->ReleaseAllChains();
    Game::LevelConfig cfg;
    cfg.level = level;
    cfg.passType = passType;
    for (auto& row : cells) {
      std::vector<int> b, c;
      for (int v : row) {
        // The last two digits are the bubble and the rest is the chain: 203 splits into bubble 3
        // and chain 200.
        b.push_back(v % 100);
        c.push_back(v - v % 100);
      }
      cfg.bubbleInfos.push_back(b);
      cfg.chainInfos.push_back(c);
    }
    map->InitBubbles(cfg, cfg.bubbleInfos);
    map->InitChains(cfg.chainInfos);
    map->levelData.passType = passType;
    map->comboCount = 0;
  }

  // Rows are added up to the highest one named, each with 12 empty cells, so cells can come in any
  // order and a repeated cell keeps its last value. The column is not checked and must be 0 to 11.
  void Place(std::initializer_list<std::tuple<int, int, int>> cells, int passType = 1) {
    std::vector<std::vector<int>> rows;
    for (auto [r, c, v] : cells) {
      if (static_cast<int>(rows.size()) <= r) rows.resize(r + 1, std::vector<int>(12, 0));
      rows[r][c] = v;
    }
    Build(rows, passType);
  }

  int TypeAt(int r, int c) const {
    auto* b = map->GetBubble({r, c});
    // An empty cell reads as 0, the same value that marks it empty in Build.
    return b ? b->m_bubbleType : 0;
  }

  // Aims at the centre of a cell (what lies on the way stops the shot first).
  Game::BubblePtr ShootAt(int row, int col, int type) { return Shoot(map->GetBubblePosition(row, col), type); }
  // Aims at a touch point in the bubble container and fires a new bubble of type.
  Game::BubblePtr Shoot(eng::Vector3 touch, int type) {
    map->OnCalculateFinalPoint(touch);
    EXPECT_TRUE(map->CanHandle());
    // Copied before Handle runs, because the handler may move the map's own landing cell: a shot
    // that passes through a transparent bubble is aimed at row 4 but ends in row 1.
    finalPoint = map->m_finalPoint;
    Game::BubblePtr shot = factory.MakeBoundBubble(type);
    shot->m_isEmitBubble = true;
    shot->transform()->SetParent(container, false);
    shot->transform()->SetLocalPosition({0, kEmitY, 0});
    // Reset before Handle, so a callback that runs inside it still counts. Sounds, scores and
    // plays are not cleared and add up over all shots of a test.
    dataCalls = endCalls = 0;
    dataTime = endTime = -1;
    handlers.GetBubbleAdapter(type)->Handle(
        *map, shot,
        [this] {
          ++dataCalls;
          dataTime = eng::Time::time();
        },
        [this] {
          ++endCalls;
          endTime = eng::Time::time();
        });
    shotTime = eng::Time::time();
    return shot;
  }

  // Steps until the end callback ran (or the limit of seconds passed).
  void RunToEnd(float limit = 15.0f) {
    // The default limit is 900 steps at 60 a second. Running out is silent, so the caller has to
    // check endCalls itself.
    for (int i = 0; i < static_cast<int>(limit * 60) && endCalls == 0; ++i) app.Step();
  }

  std::vector<float> TimesOf(int type) const {
    std::vector<float> out;
    for (auto& p : plays)
      if (p.type == type) out.push_back(p.time);
    return out;
  }
  int SoundCount(const std::string& s) const {
    int n = 0;
    for (auto& x : sounds) n += x == s;
    return n;
  }
  int ScoreSum() const {
    int n = 0;
    for (int s : scores) n += s;
    return n;
  }

  // Members are destroyed in reverse order, so the app declared first goes last, and the map goes
  // before the launcher, effects and factories it points to.
  eng::App app;
  eng::GameObject* scopeObject = nullptr;
  Game::LevelScope* scope = nullptr;
  Game::BubbleFallController* falls = nullptr;
  board_test::FallStage stage;
  eng::GameObject* root = nullptr;
  eng::Transform* container = nullptr;
  eng::GameObject* emitPoint = nullptr;
  eng::GameObject* drop = nullptr;
  eng::GameObject* content = nullptr;
  eng::GameObject* effectRoot = nullptr;
  eng::GameObject* emitRoot = nullptr;
  Game::BubbleFactory factory;
  Game::ChainFactory chains;
  std::unique_ptr<Game::LevelEffectController> effects;
  std::unique_ptr<Game::LevelEmitController> launcher;
  std::unique_ptr<Game::BubbleMap> map;
  Game::ShotContext context;
  Game::BubbleEmitHandlerManager handlers;
  std::vector<std::string> sounds;
  std::vector<int> scores;
  std::vector<EffectPlay> plays;
  Game::Vector2Int finalPoint;
  int dataCalls = 0, endCalls = 0;
  // A time of -1 means the callback has not run since the last shot.
  float dataTime = -1, endTime = -1, shotTime = -1;
};

// The x of a cell's centre.
inline float CellX(int row, int col) {
  const float W = Game::Bubble::Width;
  // Odd rows sit half a bubble to the right. With the board centred on x = 0, its left edge is at
  // -3.75: cell (0, 0) is centred half a width from it, cell (1, 0) a full width.
  return ((row & 1) ? W / 2 : 0.0f) + (col + 0.5f) * W - 7.5f / 2;
}

}  // namespace play_test
