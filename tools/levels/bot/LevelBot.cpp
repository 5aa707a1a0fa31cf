#include "levels/bot/LevelBot.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "board/Bubble.h"
#include "board/BubbleFactory.h"
#include "board/BubbleMap.h"
#include "board/ChainFactory.h"
#include "board/MapEventType.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "play/BubbleEmitHandlerManager.h"
#include "play/BubbleFallController.h"
#include "play/LevelEffectController.h"
#include "play/LevelEmitController.h"
#include "play/LevelScope.h"
#include "play/PlayRandom.h"
#include "play/PlayTweenHooks.h"
#include "play/ShotContext.h"

namespace level_bot {

using Game::Vector2Int;

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kContainerWidth = 7.5f;
// The board area, the launcher's emit point and the ground as scene "Scene/Game" places
// them (world units, origin in the middle of the 7.5 x 13.34 screen).
constexpr float kContentHeight = 13.34f;
constexpr float kEmitY = -4.88f;
constexpr float kGroundY = -7.07f;
constexpr int kFps = 60;
// A turn that has not ended after this much game time is stuck (a fault of the board).
constexpr float kTurnLimit = 30.0f;

struct Aim {
  eng::Vector3 touch;
  Vector2Int landing;
  int group = 0;    // same-colour bubbles the landing joins, itself included
  int drops = 0;    // bubbles the pop leaves hanging
  int dragons = 0;  // dragons the pop and its drops free
};

// Better aim first: a pop, then freed dragons, then bubbles cleared, then a larger group,
// then the higher landing (it keeps the lowest row from growing).
auto AimKey(const Aim& a) {
  const bool pops = a.group >= 3;
  return std::make_tuple(pops, a.dragons, pops ? a.group + a.drops : 0, a.group, -a.landing.x);
}

bool IsDragon(int type) { return type >= 6 && type <= 10; }

}  // namespace

int StarsFor(const Game::LevelConfig& cfg, int score) {
  return score > cfg.scoreLevel3 ? 3 : score > cfg.scoreLevel2 ? 2 : score > cfg.scoreLevel1 ? 1 : 0;
}

// The level screen's parts that play needs: board, launcher, effects, falls, handlers.
struct LevelBot::Scene {
  eng::App app;
  eng::GameObject* scopeObject = nullptr;
  Game::LevelScope* scope = nullptr;
  Game::BubbleFallController* falls = nullptr;
  eng::GameObject* content = nullptr;
  eng::Transform* container = nullptr;
  eng::GameObject* emitRoot = nullptr;
  Game::BubbleFactory factory;
  Game::ChainFactory chains;
  std::unique_ptr<Game::LevelEffectController> effects;
  std::unique_ptr<Game::LevelEmitController> launcher;
  std::unique_ptr<Game::BubbleMap> map;
  Game::ShotContext context;
  Game::BubbleEmitHandlerManager handlers;
  int score = 0;

  Scene() {
    Game::PlayTweenHooks::Install();
    scopeObject = eng::GameObject::Create("LevelScope");
    scope = scopeObject->AddComponent<Game::LevelScope>();
    falls = scopeObject->AddComponent<Game::BubbleFallController>();
    // Falls score when they touch the ground; the walls keep pushed bubbles over the board.
    auto box = [](const char* name, eng::Vector3 at, eng::Vector2 size, float friction) {
      eng::GameObject* g = eng::GameObject::Create(name);
      g->transform().SetPosition(at);
      auto* collider = g->AddComponent<eng::BoxCollider2D>();
      collider->SetSize(size);
      collider->SetFriction(friction);
    };
    box("Ground", {0, kGroundY, 0}, {12, 0.8f}, 0.6f);
    box("WallLeft", {-4, 13.33f, 0}, {0.5f, 40}, 0);
    box("WallRight", {4, 13.33f, 0}, {0.5f, 40}, 0);
    content = eng::GameObject::Create("Content");
    eng::GameObject::Create("EmitPosition", &content->transform())->transform().SetLocalPosition({0, kEmitY, 0});
    eng::GameObject* root = eng::GameObject::Create("BubbleContainer", &content->transform());
    container = &root->transform();
    for (const char* child : {"EmitPoint", "EndPoint", "ColliderPoint", "PointSign"})
      eng::GameObject::Create(child, container);
    eng::GameObject* drop = eng::GameObject::Create("DropContainer");
    eng::GameObject* effectRoot = eng::GameObject::Create("EffectContainer");
    emitRoot = eng::GameObject::Create("EmitContainer");
    emitRoot->transform().SetLocalPosition({0, kEmitY, 0});
    factory.SetBubbleContainer(container);
    factory.InitFactoryBubblesNow();
    chains.SetChainContainer(container);
    chains.InitFactoryChainsNow();
    effects = std::make_unique<Game::LevelEffectController>(&effectRoot->transform());
    effects->m_bubbleContainer = container;
    launcher = std::make_unique<Game::LevelEmitController>(&emitRoot->transform(), scope);
    launcher->SetBubbleFactory(&factory);
    map = std::make_unique<Game::BubbleMap>(container, kContainerWidth);
    map->bubbleFactory = &factory;
    map->chainFactory = &chains;
    map->bubbleEffectController = effects.get();
    map->m_emitController = launcher.get();
    map->m_fallDriver = falls;
    map->SetDropContainer(&drop->transform());
    map->m_random = [](int lo, int hi) { return Game::PlayRandom::Range(lo, hi); };
    map->SetBubbleContent(&content->transform(), kContentHeight);
    map->RegisterScoreEvent(eng::Action<int>([this](int s) { score += s; }));
    // What the level controller does when a plus or minus bubble pops.
    map->RegisterMapEvent(Game::MapEventType::BUBBLE_ADD, [this](const Game::MapEvent&) {
      const int before = launcher->GetLeftEmitCount();
      launcher->AddEmitCount(3);
      if (before < 2) launcher->PrepareNextBubble(*map);
    });
    map->RegisterMapEvent(Game::MapEventType::BUBBLE_DEL, [this](const Game::MapEvent&) { launcher->DelEmitCount(2); });
    context.scope = scope;
    context.launcher = launcher.get();
    context.effects = effects.get();
    context.falls = falls;
    handlers.RegisterLevelHandlers(context);
  }

  ~Scene() {
    scope->Stop();
    launcher->Reset();
    map->ReleaseAllBubbles();
    map->ReleaseAllChains();
  }

  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) app.Step();
  }

  // The board scrolls so that its lowest row keeps its distance to the launcher.
  void Scroll() {
    container->SetLocalPosition(map->GetBubbleContainerPosition(map->GetCurrentMaxRow()));
    map->SetEmitPointPosition(launcher->GetEmitPoint()->position());
  }

  void Start(const Game::LevelConfig& cfg, int seed, int shots) {
    Game::PlayRandom::Seed(static_cast<unsigned>(seed));
    Game::PlayRandom::SetIntSource(nullptr);
    Game::PlayRandom::SetFloatSource(nullptr);
    scope->Stop();
    launcher->Reset();
    map->ReleaseAllBubbles();
    map->ReleaseAllChains();
    map->SetBubbleEventCount(0);
    map->comboCount = 0;
    map->InitBubbles(cfg, cfg.bubbleInfos);
    map->InitChains(cfg.chainInfos);
    launcher->SetEmitCount(shots);
    score = 0;
    container->SetLocalPosition({0, 0, 0});
    map->RecaculateMaxRow();
    Scroll();
  }

  // The group a bubble of colour joins at cell (itself counted), as the board groups.
  std::vector<Vector2Int> GroupAt(Vector2Int cell, int colour) const {
    std::vector<Vector2Int> group{cell}, open{cell};
    auto seen = [&](Vector2Int p) { return std::find(group.begin(), group.end(), p) != group.end(); };
    while (!open.empty()) {
      Vector2Int p = open.back();
      open.pop_back();
      for (Vector2Int n : map->GetSurroundPoints(p)) {
        Game::Bubble* b = map->GetBubble(n);
        if (!b || b->m_color != colour || !map->IsJoinable(n.x, n.y) || seen(n)) continue;
        group.push_back(n);
        open.push_back(n);
      }
    }
    return group;
  }

  // Bubbles a pop of these cells leaves hanging (not linked to row 0), and the dragons
  // among the popped and the dropped.
  std::pair<int, int> DropsAfterPop(const std::vector<Vector2Int>& popped) const {
    std::vector<char> gone(Game::BubbleMap::RowCount * Game::BubbleMap::ColCount, 0);
    auto at = [](Vector2Int p) { return p.x * Game::BubbleMap::ColCount + p.y; };
    int dragons = 0;
    for (Vector2Int p : popped) {
      gone[at(p)] = 1;
      if (Game::Bubble* b = map->GetBubble(p); b && IsDragon(b->m_bubbleType)) ++dragons;
    }
    std::vector<char> held(gone.size(), 0);
    std::vector<Vector2Int> open;
    int occupied = 0;
    const int last = std::min(map->GetCurrentMaxRow() + 1, Game::BubbleMap::RowCount - 1);
    for (int r = 0; r <= last; ++r)
      for (int c = 0; c < Game::BubbleMap::ColCount; ++c) {
        Game::Bubble* b = map->GetBubble({r, c});
        if (!b || gone[at({r, c})]) continue;
        ++occupied;
        if (r == 0 || b->m_bubbleType == 26) {  // row 0 and clouds hold their groups up
          held[at({r, c})] = 1;
          open.push_back({r, c});
        }
      }
    int kept = static_cast<int>(open.size());
    while (!open.empty()) {
      Vector2Int p = open.back();
      open.pop_back();
      for (Vector2Int n : map->GetSurroundPoints(p))
        if (map->GetBubble(n) && !gone[at(n)] && !held[at(n)]) {
          held[at(n)] = 1;
          ++kept;
          open.push_back(n);
        }
    }
    for (int r = 0; r <= last; ++r)
      for (int c = 0; c < Game::BubbleMap::ColCount; ++c) {
        Game::Bubble* b = map->GetBubble({r, c});
        if (b && !gone[at({r, c})] && !held[at({r, c})] && IsDragon(b->m_bubbleType)) ++dragons;
      }
    return {occupied - kept, dragons};
  }

  eng::Vector3 TouchAt(float degrees) const {
    const float a = degrees * kPi / 180.0f;
    eng::Vector3 e = map->GetEmitPosition();
    return {e.x + std::cos(a) * 10.0f, e.y + std::sin(a) * 10.0f, 0};
  }

  // The landing of an aim by the board's aim path; nullopt when the aim is refused.
  std::optional<Vector2Int> Landing(eng::Vector3 touch) {
    map->OnCalculateFinalPoint(touch);
    if (!map->CanHandle() || map->IsBottomExit()) return std::nullopt;
    Vector2Int landing = map->m_finalPoint;
    if (!Game::BubbleMap::IsOnBoard(landing.x, landing.y) || map->GetBubble(landing)) return std::nullopt;
    return landing;
  }

  std::optional<Aim> BestAim(int colour) {
    std::optional<Aim> best;
    for (float deg = 8.0f; deg <= 172.0f; deg += 1.5f) {
      eng::Vector3 touch = TouchAt(deg);
      std::optional<Vector2Int> landing = Landing(touch);
      if (!landing) continue;
      std::vector<Vector2Int> group = GroupAt(*landing, colour);
      Aim aim{touch, *landing, static_cast<int>(group.size())};
      if (aim.group >= 3) std::tie(aim.drops, aim.dragons) = DropsAfterPop(group);
      if (!best || AimKey(aim) > AimKey(*best)) best = aim;
    }
    map->EndCalculateFinalPoint();
    return best;
  }

  static int ColourOf(const Game::BubblePtr& b) { return b ? b->m_color : 0; }
};

LevelBot::LevelBot() : m_scene(std::make_unique<Scene>()) {}
LevelBot::~LevelBot() = default;

Outcome LevelBot::Play(const Game::LevelConfig& cfg, int seed, int shotLimit) {
  // A fresh level screen for every play, so a result depends on the layout, the seed and
  // the shots alone, never on the plays before it (clock, pools, leftover routines).
  m_scene.reset();
  m_scene = std::make_unique<Scene>();
  Scene& s = *m_scene;
  Outcome out;
  out.level = cfg.level;
  out.seed = seed;
  out.shotsAllowed = shotLimit > 0 ? shotLimit : cfg.fireBubbleCount;
  s.Start(cfg, seed, out.shotsAllowed);
  bool filled = false;
  s.launcher->InitLevel(cfg.level);
  s.launcher->InitEmitBubble(*s.map, [&] { filled = true; });
  for (int i = 0; i < 3 * kFps && !filled; ++i) s.app.Step();

  bool over = false;
  while (!over && s.launcher->GetLeftEmitCount() > 0 && s.launcher->m_currentEmitBubble) {
    const int current = Scene::ColourOf(s.launcher->m_currentEmitBubble);
    const int prepared = Scene::ColourOf(s.launcher->m_prepareEmitBubble);
    std::optional<Aim> aim = s.BestAim(current);
    if (prepared && prepared != current) {
      std::optional<Aim> other = s.BestAim(prepared);
      if (other && (!aim || AimKey(*other) > AimKey(*aim))) {
        s.launcher->OnChangeEmitBubble();
        s.Steps(2);
        if (Scene::ColourOf(s.launcher->m_currentEmitBubble) == prepared) aim = other;
      }
    }
    if (!aim) break;
    // Release: the stored aim path, the launcher hands its bubble over, the handler plays.
    s.map->OnCalculateFinalPoint(aim->touch);
    s.map->EndCalculateFinalPoint();
    if (!s.map->CanHandle()) break;
    Game::BubblePtr shot = s.launcher->m_currentEmitBubble;
    s.launcher->Fire();
    shot->transform()->SetParent(s.container, false);
    shot->transform()->SetLocalPosition(s.map->GetEmitPosition());
    ++out.shotsUsed;
    bool ended = false;
    Game::BubbleEmitHandler* handler = s.handlers.GetBubbleAdapter(shot->m_bubbleType);
    if (!handler) break;
    handler->Handle(
        *s.map, shot,
        [&s] {
          s.map->RecaculateMaxRow();
          s.launcher->PrepareNextBubble(*s.map);
        },
        [&ended] { ended = true; });
    for (int i = 0; i < static_cast<int>(kTurnLimit * kFps) && !ended; ++i) s.app.Step();
    if (!ended) break;
    // The end callback's scroll; the player cannot aim sooner than its tween ends.
    s.map->RecaculateMaxRow();
    s.Scroll();
    over = s.map->GetLeftBubbleCount() == 0;
    s.Steps(kFps / 10);
  }
  out.won = s.map->GetLeftBubbleCount() == 0;
  out.bubblesLeft = s.map->GetLeftBubbleCount();
  out.score = s.score;
  out.stars = out.won ? StarsFor(cfg, out.score) : 0;
  s.scope->Stop();
  return out;
}

std::optional<Vector2Int> LevelBot::LandingAt(const Game::LevelConfig& cfg, float degrees) {
  Scene& s = *m_scene;
  s.Start(cfg, 1, std::max(cfg.fireBubbleCount, 1));
  std::optional<Vector2Int> landing = s.Landing(s.TouchAt(degrees));
  s.map->EndCalculateFinalPoint();
  return landing;
}

std::vector<std::string> LevelBot::CheckOnBoard(const Game::LevelConfig& cfg) {
  Scene& s = *m_scene;
  std::vector<std::string> errors;
  s.Start(cfg, 1, std::max(cfg.fireBubbleCount, 1));
  s.launcher->InitLevel(cfg.level);
  if (s.launcher->m_bubbleQueue.empty()) return errors;
  const int first = s.launcher->m_bubbleQueue.front()->m_color;
  std::optional<Aim> aim = s.BestAim(first);
  if (!aim || aim->group < 3)
    errors.push_back("preset: the first bubble (colour " + std::to_string(first) + ") can pop no group");
  s.launcher->Reset();
  return errors;
}

}  // namespace level_bot
