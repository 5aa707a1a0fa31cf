/*
 * Keeps the level's bubbles and chains in two fixed grids and ties them to their scene objects:
 * layouts become placed objects through the two factories, and teardown hands them back. The same
 * staggered cell arithmetic serves placement, neighbour lookup and scroll limits. m_currentMaxRow
 * bounds several scans, so it has to follow changes at the bottom of the grid. The factories must
 * be assigned before the Init calls, which otherwise skip the cells. Events and scores go out to
 * registered callbacks, called on copies so that they can change the registrations.
 */
#include "board/BubbleMap.h"

#include <algorithm>
#include <numeric>
#include <random>

#include "board/BubbleFactory.h"
#include "board/BubbleType.h"
#include "board/Chain.h"
#include "board/ChainFactory.h"
#include "board/DotPolyLine.h"
#include "board/EmitController.h"
#include "board/RandomBubble.h"
#include "engine/core/Transform.h"

namespace Game {

BubbleMap::BubbleMap(eng::Transform* bubbleContainer, float containerWidth)
    : m_bubbleContainer(bubbleContainer), m_containerWidth(containerWidth) {
  if (bubbleContainer) {
    m_emitPoint = bubbleContainer->Find("EmitPoint");
    m_endPointSign = bubbleContainer->Find("EndPoint");
    m_colliderPointSign = bubbleContainer->Find("ColliderPoint");
    m_pointSign = bubbleContainer->Find("PointSign");
  }
  ShowNode(m_emitPoint, false);
  ShowNode(m_endPointSign, false);
  ShowNode(m_colliderPointSign, false);
  m_dotLine = std::make_unique<DotPolyLine>(bubbleContainer);
  m_dotLine->SetStaticLength(1500);
  // The standard distribution includes both ends, so hi - 1 gives the half-open range [lo, hi). It
  // needs hi > lo; Random() guards that, a direct call to m_random does not.
  m_random = [](int lo, int hi) {
    static thread_local std::mt19937 rng{std::random_device{}()};
    return std::uniform_int_distribution<int>(lo, hi - 1)(rng);
  };
}

// Defined here because DotPolyLine is only forward-declared in the header, and destroying the
// unique_ptr needs the complete type.
BubbleMap::~BubbleMap() = default;

int BubbleMap::Random(int lo, int hi) const { return hi <= lo ? lo : m_random(lo, hi); }

void BubbleMap::ShowNode(const eng::Handle<eng::Transform>& node, bool on) {
  if (eng::Transform* t = node.get()) t->gameObject().SetActive(on);
}

void BubbleMap::MoveNode(const eng::Handle<eng::Transform>& node, V3 local) {
  if (eng::Transform* t = node.get()) t->SetLocalPosition(local);
}

eng::Transform* BubbleMap::GetEmitContainer() const {
  return m_emitController ? m_emitController->GetEmitContainer() : nullptr;
}

void BubbleMap::SetBubbleContent(eng::Transform* content, float contentHeight, float contentTopOffset) {
  m_bubbleContent = content;
  m_emitLocalPosition = content ? content->Find("EmitPosition") : nullptr;
  m_contentHeight = contentHeight;
  m_contentTopOffset = contentTopOffset;
}

// ---- set-up and teardown ----

void BubbleMap::PlaceBubble(const BubblePtr& bubble, Vector2Int p) {
  // Overwrites whatever the cell holds without returning the old scene object to its pool, so take
  // and release an occupant first. Neither the bubble's former cell nor m_currentMaxRow is
  // updated.
  if (!bubble || !IsOnBoard(p.x, p.y)) return;
  m_bubbles[p.x][p.y] = bubble;
  bubble->m_point = p;
  if (eng::Transform* t = bubble->transform()) {
    if (eng::Transform* container = m_bubbleContainer.get(); container && t->parent() != container)
      t->SetParent(container, false);
    t->SetLocalPosition(GetBubblePosition(p));
  }
}

// Empties the cell and passes its reference to the caller. The scene object stays where it is, so
// the caller must release it or place it again.
BubblePtr BubbleMap::TakeBubble(Vector2Int p) {
  if (!IsOnBoard(p.x, p.y)) return nullptr;
  return std::exchange(m_bubbles[p.x][p.y], nullptr);
}

void BubbleMap::InitBubbles(const LevelConfig& config, const std::vector<std::vector<int>>& bubbleInfos) {
  m_leftDragonBubbleCount = 0;
  levelData = config;
  m_levelAllColors.clear();
  const int rows = std::min<int>(static_cast<int>(bubbleInfos.size()), RowCount);
  // Taken from the layout's size, not from occupied cells: 30 rows give 29 even if the last ones
  // are empty, and an empty layout gives -1.
  m_currentMaxRow = rows - 1;
  for (int r = 0; r < rows; ++r) {
    const auto& row = bubbleInfos[r];
    const int cols = std::min<int>(static_cast<int>(row.size()), ColCount);
    for (int c = 0; c < cols; ++c) {
      int t = row[c];
      if (t == 0 || !IsOnBoard(r, c) || !bubbleFactory) continue;
      // A cell already taken by a boss body keeps it; the layout value there is dropped.
      if (m_bubbles[r][c]) continue;
      BubblePtr b = bubbleFactory->MakeBoundBubble(t);
      if (!b) continue;
      if (t >= BubbleType::BUBBLE_BLUE && t <= BubbleType::BUBBLE_YELLOW &&
          std::find(m_levelAllColors.begin(), m_levelAllColors.end(), t) == m_levelAllColors.end())
        m_levelAllColors.push_back(t);
      if (t >= BubbleType::BUBBLE_DRAGON_BLUE && t <= BubbleType::BUBBLE_DRAGON_YELLOW) ++m_leftDragonBubbleCount;
      PlaceBubble(b, {r, c});
      // A boss claims its neighbours at once. Cells already filled by this scan (left and above)
      // are released and replaced; those still to come are protected by the occupied-cell check
      // above.
      if (t == BubbleType::BUBBLE_BOSS) {
        Vector2Int around[6];
        int n = SurroundPoints({r, c}, around);
        for (int i = 0; i < n; ++i) {
          Vector2Int p = around[i];
          if (BubblePtr old = TakeBubble(p)) bubbleFactory->ReleaseBubbleEntity(old->m_bubbleType, old->transform());
          PlaceBubble(bubbleFactory->MakeBoundBubble(BubbleType::BUBBLE_BOSSBODY), p);
        }
      }
    }
  }
  // A second pass, so that each random bubble is initialised against the fully placed board rather
  // than a half-filled one.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < ColCount; ++c)
      if (auto* rb = dynamic_cast<RandomBubble*>(m_bubbles[r][c].get())) rb->Init(*this);
  if (levelData.level == 81) {
    for (Vector2Int p : {Vector2Int{13, 4}, Vector2Int{13, 6}})
      if (auto* rb = dynamic_cast<RandomBubble*>(GetBubble(p))) rb->InitColor(1);
  }
}

void BubbleMap::InitChains(const std::vector<std::vector<int>>& chainInfos) {
  eng::Transform* container = m_bubbleContainer.get();
  const int rows = std::min<int>(static_cast<int>(chainInfos.size()), RowCount);
  for (int r = 0; r < rows; ++r) {
    const int cols = std::min<int>(static_cast<int>(chainInfos[r].size()), ColCount);
    for (int c = 0; c < cols; ++c) {
      int id = chainInfos[r][c];
      if (id == 0 || !IsOnBoard(r, c) || !chainFactory) continue;
      Chain* chain = chainFactory->GenerateChain(id);
      if (!chain) continue;
      // The grid holds a plain pointer; the chain goes back through chainFactory in
      // ReleaseAllChains, and ClearChain merely forgets it.
      m_chains[r][c] = chain;
      chain->m_point = {r, c};
      if (eng::Transform* t = chain->transform()) {
        if (container && t->parent() != container) t->SetParent(container, false);
        t->SetLocalPosition(GetBubblePosition(r, c));
      }
    }
  }
  // The markers draw on top of the chains.
  if (m_colliderPointSign) m_colliderPointSign->SetAsLastSibling();
  if (m_endPointSign) m_endPointSign->SetAsLastSibling();
}

void BubbleMap::ReleaseAllBubbles() {
  for (auto& row : m_bubbles)
    for (auto& cell : row) {
      // The cell is emptied before the release, while the local reference keeps the bubble alive
      // until its type and transform have been used.
      BubblePtr b = std::exchange(cell, nullptr);
      if (b && bubbleFactory) bubbleFactory->ReleaseBubbleEntity(b->m_bubbleType, b->transform());
    }
}

void BubbleMap::ReleaseAllChains() {
  for (auto& row : m_chains)
    for (auto& cell : row) {
      Chain* c = std::exchange(cell, nullptr);
      if (c && chainFactory) chainFactory->ReleaseChain(c);
    }
}

// ---- geometry ----

eng::Vector3 BubbleMap::GetBubblePosition(int row, int col) const {
  // Odd rows shift right by half a width. With a width of 100 and a container of 1200, cell (0, 0)
  // lies at x = 50 - 600 = -550 and (1, 0) at -500. Rows go down by Divider(), so y falls as the
  // row grows.
  const float W = Bubble::Width;
  float x = ((row & 1) ? W / 2 : 0.0f) + (col + 0.5f) * W - m_containerWidth / 2;
  float y = -W / 2 - Bubble::Divider() * row;
  return {x, y, 0};
}

eng::Vector3 BubbleMap::GetLeftBoundPosition(int row) const {
  return {Bubble::Width / 2 - m_containerWidth / 2, GetBoundPositionY(row), 0};
}

// Coincides with the centre of column 11 in an even row only when the container is exactly 12
// bubble widths wide.
eng::Vector3 BubbleMap::GetRightBoundPosition(int row) const {
  return {m_containerWidth / 2 - Bubble::Width / 2, GetBoundPositionY(row), 0};
}

float BubbleMap::GetBoundPositionY(int row) const { return -Bubble::Width / 2 - Bubble::Divider() * row; }

void BubbleMap::SetEmitPointPosition(eng::Vector3 world) {
  if (eng::Transform* t = m_emitPoint.get()) t->SetPosition(world);
}

eng::Vector3 BubbleMap::GetEmitPosition() const { return m_emitPoint ? m_emitPoint->localPosition() : V3{}; }

// Adding a row's centre y to the second term puts row rowCount exactly seven row pitches above
// EmitPosition. The max keeps short boards at half the content height. SetBubbleContent must run
// first, or height and emit offset count as zero.
eng::Vector3 BubbleMap::GetBubbleContainerPosition(int rowCount) const {
  float e = m_emitLocalPosition ? m_emitLocalPosition->localPosition().y : 0.0f;
  float y = std::max(m_contentHeight / 2, e + Bubble::Width / 2 + Bubble::Divider() * (rowCount + 7));
  return {0, y, 0};
}

int BubbleMap::GetMinVisibleRow() const {
  float e = m_emitLocalPosition ? m_emitLocalPosition->localPosition().y : 0.0f;
  const float pitch = Bubble::Divider();
  // The cast drops a partly fitting row. For example, height 1000, emit y -300, no top offset and
  // pitch 50 give (500 + 300 - 350) / 50 = 9 rows; with a max row of 20 the result is row 11.
  int rows = static_cast<int>((m_contentHeight / 2 - e - m_contentTopOffset - 7 * pitch) / pitch);
  return std::max(0, m_currentMaxRow - rows);
}

// The stagger changes which columns touch in the adjacent rows: c - 1 and c for an even row, c and
// c + 1 for an odd one. So (2, 4) touches columns 3 and 4 above and below, while (3, 4) touches 4
// and 5. Cells off the board are dropped, so only the first n entries of out are set.
int BubbleMap::SurroundPoints(Vector2Int p, Vector2Int (&out)[6]) {
  const int r = p.x, c = p.y, a = c + (r & 1);
  const Vector2Int all[6] = {{r + 1, a - 1}, {r + 1, a}, {r, c - 1}, {r, c + 1}, {r - 1, a - 1}, {r - 1, a}};
  int n = 0;
  for (const Vector2Int& q : all)
    if (IsOnBoard(q.x, q.y)) out[n++] = q;
  return n;
}

std::vector<Vector2Int> BubbleMap::GetSurroundPoints(Vector2Int point) const {
  Vector2Int buf[6];
  int n = SurroundPoints(point, buf);
  return {buf, buf + n};
}

// ---- counting ----

int BubbleMap::GetLeftBubbleCount() const {
  int n = 0;
  for (int c = 0; c < ColCount; ++c)
    for (int r = 0; r < RowCount; ++r) n += m_bubbles[r][c] != nullptr;
  return n;
}

bool BubbleMap::HasActiveBubble() const {
  for (const auto& row : m_bubbles)
    for (const BubblePtr& b : row)
      if (b && b->m_isActive) return true;
  return false;
}

int BubbleMap::GetActiveBubbleCount() const {
  int n = 0;
  for (int c = 0; c < ColCount; ++c)
    for (int r = 0; r < RowCount; ++r) n += m_bubbles[r][c] && m_bubbles[r][c]->m_isActive;
  return n;
}

bool BubbleMap::HasBossBubble() const { return GetBossBubbleCount() > 0; }

// Looks no lower than m_currentMaxRow, so a bubble placed beneath it is missed until
// RecaculateMaxRow has run.
bool BubbleMap::HasBubbleOfType(int bubbleType, int minRow) const {
  for (int r = std::max(minRow, 0); r <= std::min(m_currentMaxRow, RowCount - 1); ++r)
    for (int c = 0; c < ColCount; ++c)
      if (m_bubbles[r][c] && m_bubbles[r][c]->m_bubbleType == bubbleType) return true;
  return false;
}

// Counts centres only: a boss with its surrounding body cells counts once.
int BubbleMap::GetBossBubbleCount() const {
  int n = 0;
  for (int c = 0; c < ColCount; ++c)
    for (int r = 0; r < RowCount; ++r) n += m_bubbles[r][c] && m_bubbles[r][c]->m_bubbleType == BubbleType::BUBBLE_BOSS;
  return n;
}

// Starts one row below the stored maximum, so a call can follow growth of one row, or shrinkage of
// any size. On an empty board it returns 0 but leaves m_currentMaxRow unchanged.
int BubbleMap::RecaculateMaxRow() {
  for (int r = std::min(m_currentMaxRow + 1, RowCount - 1); r >= 0; --r)
    for (int c = 0; c < ColCount; ++c)
      if (m_bubbles[r][c]) return m_currentMaxRow = r;
  return 0;
}

std::optional<Vector2Int> BubbleMap::GetRandomDownPoint() {
  // Trying the columns in a random order finds the same cells as drawing columns until one
  // fits, and ends when none does.
  std::vector<int> cols(11);
  std::iota(cols.begin(), cols.end(), 0);
  // Shuffles in place: position i swaps with a random index from 0 to i, hence the exclusive bound
  // i + 1. Column 11 is left out because odd rows lack it, which keeps every tested cell on the
  // board.
  for (int i = 10; i > 0; --i) std::swap(cols[i], cols[Random(0, i + 1)]);
  // With a max row of 20 the search runs from row 21 up to row 15. The same column one row up is a
  // touching neighbour in both row parities, so an accepted cell hangs from a bubble, or lies in
  // row 0.
  const int bottom = std::min(m_currentMaxRow + 1, RowCount - 1);
  const int top = std::max(m_currentMaxRow - 5, 0);
  for (int a : cols)
    for (int r = bottom; r >= top; --r)
      if (!m_bubbles[r][a] && (r == 0 || m_bubbles[r - 1][a])) return Vector2Int{r, a};
  return std::nullopt;
}

// Indexes the grid without a bounds check, unlike GetChain, so the caller must pass a valid cell.
bool BubbleMap::IsJoinable(int row, int col) const {
  const Chain* chain = m_chains[row][col];
  return !chain || chain->m_isLock;
}

// ---- notifications ----

void BubbleMap::RegisterMapEvent(int id, std::function<void(const MapEvent&)> callback) {
  // One callback per id: registering again replaces the earlier one.
  m_mapEvent[id] = std::move(callback);
}

void BubbleMap::UnRegisterMapEvent(int id) { m_mapEvent.erase(id); }

void BubbleMap::PostMapEvent(int id, const MapEvent& mapEvent) {
  auto it = m_mapEvent.find(id);
  if (it != m_mapEvent.end() && it->second) {
    auto listener = it->second;  // the listener may unregister itself
    listener(mapEvent);
  }
}

void BubbleMap::RegisterScoreEvent(const eng::Action<int>& callback) {
  if (std::find(m_mapScoreEvents.begin(), m_mapScoreEvents.end(), callback) == m_mapScoreEvents.end())
    m_mapScoreEvents.push_back(callback);
}

void BubbleMap::UnRegisterScoreEvent(const eng::Action<int>& callback) { std::erase(m_mapScoreEvents, callback); }

void BubbleMap::PostScoreEvent(int score) {
  // Because of the copy, a listener removed during the loop still receives this score, and one
  // added during it waits for the next.
  auto listeners = m_mapScoreEvents;  // a listener may unregister itself
  for (auto& cb : listeners)
    if (cb) cb(score);
}

}  // namespace Game
