/*
 * Carries one shot from its landing query to the end of the turn. Handle stores the callbacks,
 * finds the flight path and starts the routine that DecideAndPlay supplies. The deciding helpers
 * call the bubbles' reactions at once and collect the resulting events; the Play routines show
 * those events later in timed waves, following nextEvents. DoMove flies the bubble and keeps
 * m_moveInfo current, which FlyAndFire reads every frame to fire the cells passed. FinishShot
 * comes last, as it waits for running events, bonus bubbles and falls before it runs the end
 * callback.
 */
#include "play/BubbleEmitHandler.h"

#include <algorithm>
#include <cmath>

#include "board/BubbleFactory.h"
#include "board/BubbleKinds.h"
#include "board/BubbleMap.h"
#include "board/BubbleResHandler.h"
#include "board/BubbleScoreController.h"
#include "board/BubbleScoreDefine.h"
#include "board/BubbleType.h"
#include "board/Chain.h"
#include "board/PassType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/motion/Ease.h"
#include "engine/motion/TransformTweens.h"
#include "engine/motion/Tweens.h"
#include "play/BubbleFallController.h"
#include "play/EffectIds.h"
#include "play/LevelEffectController.h"
#include "play/LevelEmitController.h"
#include "play/LevelScope.h"
#include "play/PlayRandom.h"

namespace Game {

void BubbleEmitHandler::Start(eng::Routine routine) {
  // Without a level scope the routine runs on this object itself.
  if (m_context.scope) {
    m_context.scope->Run(std::move(routine));
  } else {
    StartCoroutine(std::move(routine));
  }
}

void BubbleEmitHandler::DoMove(Bubble& bubble, const std::vector<eng::Vector3>& path) {
  m_moveInfo.isMoving = true;
  m_shotStart = eng::Time::time();
  m_moveInfo.curentPathIndex = 0;
  // Entry i holds the path length from the start to point i. Segments of length 2 and 3 give 0, 2,
  // 5.
  m_moveInfo.pathDistances.assign(1, 0.0f);
  eng::Transform* t = bubble.transform();
  // With nothing to fly the flag drops at once, so FlyAndFire skips its loop and fires all its
  // cells immediately.
  if (!t || path.size() < 2) {
    m_moveInfo.isMoving = false;
    return;
  }
  auto seq = eng::Tweens::Sequence();
  float total = 0;
  for (size_t i = 1; i < path.size(); ++i) {
    float len = eng::Vector3::Distance(path[i - 1], path[i]);
    total += len;
    m_moveInfo.pathDistances.push_back(total);
    // Time is length over speed, which keeps the bubble equally fast on long and short segments:
    // 4.2 units take 0.2 s.
    seq->Append(eng::DOLocalMove(*t, path[i], len / EmitSpeed)->SetEase(eng::Ease::Linear));
    int next = static_cast<int>(i);
    seq->AppendCallback([this, next] { m_moveInfo.curentPathIndex = next; });
  }
  seq->SetEase(eng::Ease::Linear);
  seq->OnComplete([this] { m_moveInfo.isMoving = false; });
  // A killed flight must clear the flag too, or FlyAndFire would keep waiting for it to end.
  seq->OnKill([this] { m_moveInfo.isMoving = false; });
  LevelScope::Own(seq);
}

float BubbleEmitHandler::TravelledDistance(const Bubble& bubble, const std::vector<eng::Vector3>& path) const {
  int i = std::clamp(m_moveInfo.curentPathIndex, 0, static_cast<int>(path.size()) - 1);
  if (i >= static_cast<int>(m_moveInfo.pathDistances.size())) return m_moveInfo.pathDistances.back();
  eng::Vector3 p = bubble.transform() ? bubble.transform()->localPosition() : path[i];
  float dx = p.x - path[i].x, dy = p.y - path[i].y;
  // The length up to the last corner reached plus the straight distance from it. With lengths 0,
  // 2, 5 and a bubble 1.5 past corner 1, the result is 2 + 1.5 = 3.5.
  return m_moveInfo.pathDistances[i] + std::sqrt(dx * dx + dy * dy);
}

void BubbleEmitHandler::ExecuteNextEvents(const std::vector<BubbleEventPtr>& events) {
  std::vector<BubbleEventPtr> wave = events;
  while (!wave.empty()) {
    std::vector<BubbleEventPtr> next;
    for (auto& e : wave) {
      if (!e) continue;
      e->ExcuteNext();
      // Read after ExcuteNext, so followers which that call adds still join the next generation.
      next.insert(next.end(), e->nextEvents.begin(), e->nextEvents.end());
    }
    wave = std::move(next);
  }
}

// Plays one whole generation, waits STEP_TIME, then goes on to its followers. The flag is set when
// a generation turns out empty: at once for an empty list, after about 0.15 s for three
// generations when same is true. Otherwise each event also costs a frame.
eng::Routine BubbleEmitHandler::PlayBubbleEvents(std::vector<BubbleEventPtr> events, EndFlagPtr flag, bool same) {
  while (true) {
    if (events.empty()) {
      if (flag) flag->isEnd = true;
      co_await eng::NextFrame{};
      co_return;
    }
    std::vector<BubbleEventPtr> next;
    for (auto& e : events) {
      if (!e) continue;
      e->Play();
      next.insert(next.end(), e->nextEvents.begin(), e->nextEvents.end());
      if (!same) co_await eng::NextFrame{};
    }
    co_await eng::WaitForSeconds{STEP_TIME};
    events = std::move(next);
  }
}

// Followers branch off into routines of their own, each delayed by its parent's EffectWaitTime, so
// a slow branch does not hold up the others. The flag is set WaitTail after this list has played
// and does not wait for the branches.
eng::Routine BubbleEmitHandler::PlayWaitBubbleEvents(std::vector<BubbleEventPtr> events, EndFlagPtr flag, bool same) {
  for (auto& e : events) {
    if (!e) continue;
    e->Play();
    if (!e->nextEvents.empty()) Start(PlayNextBubbleEvents(e->nextEvents, e->EffectWaitTime, nullptr, false));
    if (!same) co_await eng::NextFrame{};
  }
  co_await eng::WaitForSeconds{WaitTail};
  if (flag) flag->isEnd = true;
  co_await eng::NextFrame{};
}

// Branches like PlayWaitBubbleEvents, but waits before the list instead of after it. Deeper levels
// get a null flag, so the flag reports this list only.
eng::Routine BubbleEmitHandler::PlayNextBubbleEvents(std::vector<BubbleEventPtr> events, float wait, EndFlagPtr flag,
                                                     bool same) {
  co_await eng::WaitForSeconds{wait};
  for (auto& e : events) {
    if (!e) continue;
    e->Play();
    if (!e->nextEvents.empty()) Start(PlayNextBubbleEvents(e->nextEvents, e->EffectWaitTime, nullptr, false));
    if (!same) co_await eng::NextFrame{};
  }
  if (flag) flag->isEnd = true;
  co_await eng::NextFrame{};
}

void BubbleEmitHandler::FireCell(const CollideInfo& info) {
  if (!info.bubbleEvent) return;
  info.bubbleEvent->Play();
  // The followers get their own routine, so the flight loop can go on checking distances.
  Start(PlayBubbleEvents(info.bubbleEvent->nextEvents, nullptr, true));
}

eng::Routine BubbleEmitHandler::FlyAndFire(std::vector<CollideInfo> infos, bool farthestFirst) {
  std::vector<eng::Vector3> path = m_path;
  while (m_moveInfo.isMoving) {
    float travelled = m_shot ? TravelledDistance(*m_shot, path) : 0;
    // Walked backwards, so erasing an entry does not shift those still to be checked; the entry is
    // copied first because FireCell needs it after the erase.
    for (int i = static_cast<int>(infos.size()) - 1; i >= 0; --i) {
      if (infos[i].distance < travelled) {
        CollideInfo info = infos[i];
        infos.erase(infos.begin() + i);
        FireCell(info);
      }
    }
    co_await eng::NextFrame{};
  }
  if (farthestFirst) std::reverse(infos.begin(), infos.end());
  for (auto& info : infos) FireCell(info);
}

std::vector<CollideInfo> BubbleEmitHandler::BurnTransparent(BubbleMap& map, const std::vector<eng::Vector3>& path) {
  // Every row the path reaches, not only down to the landing row: a rebound path can pass
  // transparent bubbles above it.
  const int topRow = map.GetPathTopRow(path);
  if (!map.HasBubbleOfType(BubbleType::BUBBLE_TRANSPARENT, topRow)) return {};
  std::vector<CollideInfo> candidates = map.GetTransparentPathColliderPoints(topRow, path);
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const CollideInfo& a, const CollideInfo& b) { return a.distance < b.distance; });
  std::vector<CollideInfo> out;
  for (auto& c : candidates) {
    // The cell is looked up at its turn, after the nearer burns have run. An empty cell gives a
    // null pointer, which also fails the cast and is skipped.
    Bubble* b = map.GetBubble(c.point);
    if (!dynamic_cast<TransparentBubble*>(b)) continue;
    BubbleEventPtr e = b->OnBurn(map);
    if (!e) continue;
    e->ExcuteNext();
    ExecuteNextEvents({e});
    c.bubbleEvent = e;
    out.push_back(c);
  }
  return out;
}

void BubbleEmitHandler::Settle(BubbleMap& map, const BubblePtr& shot, Vector2Int point) {
  // The bubble's own point and its grid cell are set together and must agree; x is the row and y
  // the column.
  shot->m_point = point;
  map.m_bubbles[point.x][point.y] = shot;
}

std::vector<BubbleEventPtr> BubbleEmitHandler::CollideNeighbours(BubbleMap& map, Vector2Int point, bool& scoring,
                                                                 bool skipNull) {
  std::vector<BubbleEventPtr> out;
  for (Vector2Int n : map.GetSurroundPoints(point)) {
    Bubble* b = map.GetBubble(n);
    if (!b) continue;
    // These three kinds react without counting, so a shot that touches only them leaves scoring
    // unchanged. The flag is only ever raised here, so its starting value is up to the caller.
    bool counts = !dynamic_cast<JiaBubble*>(b) && !dynamic_cast<JianBubble*>(b) && !dynamic_cast<CloudBubble*>(b);
    BubbleEventPtr e = b->OnCollide(map);
    if (e && counts) scoring = true;
    // With skipNull false the list keeps a null for each neighbour that did not react; the wave
    // players step over nulls.
    if (e || !skipNull) out.push_back(e);
  }
  return out;
}

std::vector<BubbleEventPtr> BubbleEmitHandler::FloatingDrops(BubbleMap& map) {
  std::vector<BubbleEventPtr> out;
  for (auto& group : map.CalculateSuspendBubbles()) {
    out.reserve(out.size() + group.size());
    for (Vector2Int p : group) {
      Bubble* b = map.GetBubble(p);
      if (!b) continue;
      BubbleEventPtr e = b->OnDrop(map);
      // The next action runs while the shot is being decided, not later when the drop is played.
      if (e) e->ExcuteNext();
      out.push_back(std::move(e));
    }
  }
  return out;
}

std::vector<BubbleEventPtr> BubbleEmitHandler::EndReactions(BubbleMap& map) {
  std::vector<BubbleEventPtr> out;
  for (int r = 0; r < BubbleMap::RowCount; ++r) {
    for (int c = 0; c < BubbleMap::ColCount; ++c) {
      // Kinds that leave the grid here hold themselves first, so a raw pointer is enough.
      Bubble* b = map.m_bubbles[r][c].get();
      if (!b) continue;
      if (BubbleEventPtr e = b->OnFireEnd(map)) out.push_back(std::move(e));
    }
  }
  return out;
}

bool BubbleEmitHandler::IsOver(const BubbleMap& map) {
  switch (map.levelData.passType) {
    case 0: return map.m_leftDragonBubbleCount == 0;
    case 1: return !map.HasActiveBubble();
    case 2: return !map.HasBossBubble();
    // Any other pass type is never over by the state of the grid.
    default: return false;
  }
}

std::vector<BubbleEventPtr> BubbleEmitHandler::FinalDrops(BubbleMap& map) {
  std::vector<BubbleEventPtr> out;
  for (int r = 0; r < BubbleMap::RowCount; ++r) {
    for (int c = 0; c < BubbleMap::ColCount; ++c) {
      // A shared pointer, unlike in EndReactions, keeps the bubble alive should OnDrop empty its
      // cell.
      BubblePtr b = map.m_bubbles[r][c];
      if (!b) continue;
      out.push_back(b->OnDrop(map));
      if (Chain* chain = map.m_chains[r][c]) out.push_back(chain->OnDrop(map));
    }
  }
  return out;
}

void BubbleEmitHandler::PlayComboAndBanner(BubbleMap& map, eng::Vector3 comboPosition, int dropCount) {
  if (!m_context.effects) return;
  // The first success in a row shows nothing, and a count of 3 is shown as 2. The drop banner
  // needs at least five drops.
  if (map.comboCount > 1) m_context.effects->PlayCombo(true, map.comboCount - 1, comboPosition);
  if (dropCount > 4) m_context.effects->PlayDropEffect(true, dropCount, eng::Vector3{});
}

eng::Routine BubbleEmitHandler::PlayLeftBubbleEvents(BubbleMap& map) {
  LevelEmitController* launcher = m_context.launcher;
  if (!launcher) co_return;
  // Read once, because the loop calls Fire and PrepareNextBubbleQuick, which may change the
  // launcher's count.
  int n = launcher->m_leftCount;
  if (n <= 0) co_return;
  BubbleMap* board = &map;
  for (int i = 0; i < n; ++i) {
    BubblePtr b = launcher->m_currentEmitBubble;
    if (b && b->transform()) {
      eng::Transform* t = b->transform();
      t->SetParent(map.m_bubbleContainer.get(), true);
      float r = PlayRandom::Range(-0.5f, 0.5f);
      // Mostly upwards, at most about 18 degrees to either side (0.5 across for 1.5 up).
      // Normalizing makes each bubble fly the same 7.5 units whatever r is.
      eng::Vector3 dir = eng::Vector3{r, 1.5f, 0}.normalized();
      ++m_bonusInAir;
      auto move = LevelScope::Own(eng::DOLocalMove(*t, t->localPosition() + dir * 7.5f, 0.5f));
      // The capture of b keeps the bubble alive until it lands, though the launcher has moved on
      // to the next one.
      move->OnComplete([this, b, board] {
        --m_bonusInAir;
        eng::Transform* bt = b->transform();
        eng::Vector3 pos = bt ? bt->position() : eng::Vector3{};
        if (m_context.effects) m_context.effects->PlayEffect(true, EffectIds::PopLight, pos, eng::Vector3{});
        int score = BubbleScoreDefine::GetEmitLeftScore();
        board->PostScoreEvent(score);
        if (board->bubbleScoreController) board->bubbleScoreController->PlayScore(score, b->m_color, pos);
        BubbleResHandler::Handle(b.get(), score);
        // The entity is released last, after its position has been read and the score handled.
        if (board->bubbleFactory && bt) board->bubbleFactory->ReleaseBubbleEntity(b->m_bubbleType, bt);
      });
      // Kept so that FinishShot can complete moves that outlast its time-out.
      m_bonusMoves.push_back(move);
    }
    launcher->Fire();
    map.PlaySfx("Audio/game/shot");
    launcher->PrepareNextBubbleQuick();
    // Bubbles leave every 0.06 s but fly for 0.5 s, so several are in the air together and the
    // last ones are still flying when this routine ends. FinishShot waits for them through
    // m_bonusInAir.
    co_await eng::WaitForSeconds{0.06f};
  }
}

void BubbleEmitHandler::Handle(BubbleMap& map, BubblePtr shot, std::function<void()> data, std::function<void()> end) {
  m_dataCallback = std::move(data);
  m_handleCallback = std::move(end);
  // The path is found before the routine starts, so it reflects the grid before this shot's
  // outcome is applied.
  std::vector<eng::Vector3> path = FindFlightPath(map);
  Start(OnBeginHandle(std::move(path), map, std::move(shot)));
}

eng::Routine BubbleEmitHandler::OnBeginHandle(std::vector<eng::Vector3> path, BubbleMap& map, BubblePtr shot) {
  // Both are kept as members because FlyAndFire takes the path and the bubble from here, not as
  // arguments.
  m_path = path;
  m_shot = shot;
  return DecideAndPlay(std::move(path), map, std::move(shot));
}

std::vector<eng::Vector3> BubbleEmitHandler::FindFlightPath(BubbleMap& map) {
  map.OnCalculateBubbleFinalPointWithTransparent();
  return map.GetMovePathPositions();
}

BubbleEmitHandler::ShotEnding BubbleEmitHandler::DecideEnding(BubbleMap& map) {
  ShotEnding ending;
  // The order matters: end reactions may still change the grid, so the goal is tested after them.
  // FinalDrops comes last and only on a won level, since it calls OnDrop on every bubble left.
  ending.endEvents = EndReactions(map);
  ending.isOver = IsOver(map);
  if (ending.isOver) ending.finalDropEvents = FinalDrops(map);
  return ending;
}

void BubbleEmitHandler::RunDataCallback() {
  // Taken out and cleared before the call, so a later call, even one made from inside data(),
  // finds nothing to run.
  if (auto data = std::move(m_dataCallback)) {
    m_dataCallback = nullptr;
    data();
  }
}

eng::Routine BubbleEmitHandler::FinishShot(BubbleMap& map, ShotEnding ending) {
  // These waves are started, not awaited; the overload called below does the waiting.
  if (!ending.endEvents.empty()) Start(PlayBubbleEvents(ending.endEvents, nullptr, true));
  if (!ending.finalDropEvents.empty()) Start(PlayBubbleEvents(ending.finalDropEvents, nullptr, true));
  co_await FinishShot(map, ending.isOver);
}

eng::Routine BubbleEmitHandler::FinishShot(BubbleMap& map, bool isOver) {
  BubbleMap* board = &map;
  // Waits are named locals: a temporary holding a std::function inside a co_await
  // expression is destroyed twice by this compiler.
  if (map.m_bubbleEventCount != 0) {
    eng::WaitUntil tokens{[board] { return board->m_bubbleEventCount == 0; }};
    co_await std::move(tokens);
  }
  // The bonus starts only after the board's event count has reached zero.
  if (isOver) co_await PlayLeftBubbleEvents(map);
  // The level result is read when the end callback runs: every drop and bonus bubble of
  // the shot must have landed and scored by then, or be landed at once after the time-out.
  BubbleFallController* falls = m_context.falls;
  float timeout = m_context.landingTimeout;
  auto landed = [this, falls] { return m_bonusInAir == 0 && (!falls || falls->PendingCount() == 0); };
  if (!landed()) {
    float start = eng::Time::time();
    eng::WaitUntil landedOrLate{[=, this] {
      if (landed()) return true;
      // Drops of this shot count from their start; without any, from the wait's start.
      float drop = falls ? falls->LastStartTime() : -1.0f;
      // Each new drop restarts the clock. With a time-out of 3 s, a wait begun at 9 s and a drop
      // of this shot at 10 s, the wait gives up at 13 s.
      float last = drop >= m_shotStart ? drop : start;
      return eng::Time::time() - last >= timeout;
    }};
    co_await std::move(landedOrLate);
    if (!landed()) {
      // Moved out before the loop, so the member list is already empty while the completions score
      // their bubbles.
      auto moves = std::move(m_bonusMoves);
      for (auto& m : moves)
        if (m && m->IsActive()) m->Complete();
      if (falls) falls->LandAll();
    }
  }
  m_bonusMoves.clear();
  if (m_handleCallback) {
    // Cleared before the call, so end() can start another shot through Handle without its new
    // callback being wiped afterwards.
    auto end = std::move(m_handleCallback);
    m_handleCallback = nullptr;
    end();
  }
}

}  // namespace Game
