/*
 * Keeps three parallel grids indexed by row and column: bubbles, chain pieces and markers. Edits
 * go through Put and Release or PutChain and RemoveChain, so that a piece goes back to its factory
 * when its cell is emptied. LastUsedRow, worked out from the bubbles on each call, decides the
 * marker rows, the container height, where AddRows continues and how far Collect reads.
 * PlaceBubble and the delete methods leave markers and height as they are, so RefreshMarkers and
 * Resize have to follow them. Collect changes nothing and returns either a refusal key or a
 * layout.
 */
#include "editor/EditBoard.h"

#include <algorithm>
#include <cmath>

#include "board/RandomBubble.h"

namespace Game {

namespace {

constexpr float EW = Bubble::EditWidth;
const eng::Vector3 kPieceScale{100, 100, 100};

bool OnBoard(int row, int col) { return BubbleMap::IsOnBoard(row, col); }

bool IsDragon(int type) { return type >= 6 && type <= 10; }

}  // namespace

EditBoard::EditBoard(eng::RectTransform* container) : m_container(container) {
  m_bubbleFactory.SetBubbleContainer(container);
  m_chainFactory.SetChainContainer(container);
  // Without an "Empty" child there is no pool, and RefreshMarkers then does nothing.
  if (eng::Transform* empty = container ? container->Find("Empty") : nullptr)
    m_emptyPool = std::make_unique<EmptyPool>(&empty->gameObject());
}

EditBoard::~EditBoard() = default;

void EditBoard::ReleaseFactories() {
  Clear();
  m_bubbleFactory.ReleaseFactoryBubbles();
  m_chainFactory.ReleaseFactoryChains();
}

// ---- geometry ----

eng::Vector3 EditBoard::CellCentre(int row, int col) const {
  float w = m_container ? m_container->rect().width : ColCount * EW;
  // Odd rows sit half a cell to the right. With a width of 12 * EW, cell (0, 0) has x = 0.5 EW - 6
  // EW = -5.5 EW and cell (1, 0) has x = -5 EW.
  float x = ((row & 1) ? EW / 2 : 0.0f) + (static_cast<float>(col) + 0.5f) * EW - w / 2;
  float y = -EW / 2 - Bubble::EditDivider() * static_cast<float>(row);
  return {x, y, 0};
}

std::optional<Vector2Int> EditBoard::CellAt(eng::Vector2 local) const {
  double w = m_container ? m_container->rect().width : ColCount * EW;
  // Floor, not truncation: a click just above or left of the grid must not land in row or
  // column 0.
  int row = static_cast<int>(std::floor(-static_cast<double>(local.y) / Bubble::EditDivider()));
  double shift = (row & 1) ? EW / 2.0 : 0.0;
  // The inverse of CellCentre's x. In row 1 with a width of 12 * EW, x = -5.8 EW gives 6 - 5.8 -
  // 0.5 = -0.3, so column -1 and no cell; in row 0 the same x gives 0.2, so column 0.
  int col = static_cast<int>(std::floor((static_cast<double>(local.x) + w / 2 - shift) / EW));
  if (!OnBoard(row, col)) return std::nullopt;
  return Vector2Int{row, col};
}

Bubble* EditBoard::GetBubble(int row, int col) const { return OnBoard(row, col) ? m_bubbles[row][col].get() : nullptr; }

Chain* EditBoard::GetChain(int row, int col) const { return OnBoard(row, col) ? m_chains[row][col] : nullptr; }

int EditBoard::LastUsedRow() const {
  for (int r = RowCount - 1; r >= 0; --r)
    for (int c = 0; c < ColCount; ++c)
      if (m_bubbles[r][c]) return r;
  return -1;
}

// ---- pieces ----

void EditBoard::PlaceAt(eng::Transform* piece, int row, int col) {
  if (!piece) return;
  piece->SetParent(m_container.get(), false);
  piece->SetLocalPosition(CellCentre(row, col));
  piece->SetLocalScale(kPieceScale);
}

Bubble* EditBoard::Put(int row, int col, int type) {
  if (!OnBoard(row, col)) return nullptr;
  BubblePtr bubble = m_bubbleFactory.MakeBoundBubble(type);
  if (!bubble) return nullptr;
  bubble->SetPoint({row, col});
  PlaceAt(bubble->transform(), row, col);
  // Overwrites the cell without giving an old bubble back to the factory, so callers Release an
  // occupied cell first.
  m_bubbles[row][col] = bubble;
  return bubble.get();
}

void EditBoard::Release(int row, int col) {
  if (!OnBoard(row, col)) return;
  // The cell is emptied first, while the local pointer keeps the bubble for the factory call,
  // which needs its type and transform.
  BubblePtr bubble = std::move(m_bubbles[row][col]);
  m_bubbles[row][col] = nullptr;
  if (bubble) m_bubbleFactory.ReleaseBubbleEntity(bubble->m_bubbleType, bubble->transform());
}

void EditBoard::PlaceBossBodies(int row, int col) {
  Vector2Int around[6];
  // A point holds the row in x and the column in y. Only the first n entries are used, as a cell
  // may have fewer than six neighbours.
  int n = BubbleMap::SurroundPoints({row, col}, around);
  for (int i = 0; i < n; ++i) {
    Release(around[i].x, around[i].y);
    Put(around[i].x, around[i].y, kBossBody);
  }
}

Chain* EditBoard::PutChain(int row, int col, int chainType) {
  if (!OnBoard(row, col)) return nullptr;
  // The old piece goes even when GenerateChain then returns null, so a failed call leaves the cell
  // without a chain.
  RemoveChain(row, col);
  Chain* chain = m_chainFactory.GenerateChain(chainType);
  if (!chain) return nullptr;
  chain->SetPoint({row, col});
  PlaceAt(chain->transform(), row, col);
  m_chains[row][col] = chain;
  return chain;
}

void EditBoard::RemoveChain(int row, int col) {
  if (!OnBoard(row, col) || !m_chains[row][col]) return;
  m_chainFactory.ReleaseChain(m_chains[row][col]);
  m_chains[row][col] = nullptr;
}

void EditBoard::Clear() {
  for (int r = 0; r < RowCount; ++r)
    for (int c = 0; c < ColCount; ++c) {
      Release(r, c);
      RemoveChain(r, c);
      ReleaseMarker(r, c);
    }
}

void EditBoard::Load(const LevelConfig& config) {
  Clear();
  for (size_t r = 0; r < config.bubbleInfos.size() && r < RowCount; ++r)
    for (size_t c = 0; c < config.bubbleInfos[r].size() && c < ColCount; ++c) {
      int v = config.bubbleInfos[r][c];
      if (v <= 0) continue;
      int row = static_cast<int>(r), col = static_cast<int>(c);
      // A boss body laid earlier around a boss keeps its cell.
      if (m_bubbles[row][col] && m_bubbles[row][col]->m_bubbleType == kBossBody) continue;
      Release(row, col);
      // Bodies replace what earlier cells put around the boss, and the test above keeps later
      // cells from replacing them.
      if (Put(row, col, v) && v == kBoss) PlaceBossBodies(row, col);
    }
  for (auto& line : m_bubbles)
    for (auto& b : line)
      if (auto* random = dynamic_cast<RandomBubble*>(b.get())) random->InitColor(3);
  for (size_t r = 0; r < config.chainInfos.size() && r < RowCount; ++r)
    for (size_t c = 0; c < config.chainInfos[r].size() && c < ColCount; ++c)
      if (int k = config.chainInfos[r][c]; k > 0) PutChain(static_cast<int>(r), static_cast<int>(c), k);
  PlaceMarkers();
  Resize();
}

void EditBoard::PlaceBubble(int row, int col, int type) {
  if (!OnBoard(row, col)) return;
  if (Bubble* old = GetBubble(row, col)) {
    // A boss or a body can't be overwritten here; it has to go through DeleteBubble, which removes
    // the whole group.
    if (old->m_bubbleType == kBoss || old->m_bubbleType == kBossBody) return;
    Release(row, col);
  }
  if (type == kBoss) {
    // Every body needs its own free cell on the board, row 99 included.
    Vector2Int around[6];
    if (row < 2 || BubbleMap::SurroundPoints({row, col}, around) != 6) return;
    for (const Vector2Int& p : around)
      if (GetBubble(p.x, p.y)) return;
  }
  if (!Put(row, col, type)) return;
  if (type == kBoss) PlaceBossBodies(row, col);
}

void EditBoard::DeleteBubble(int row, int col) {
  Bubble* bubble = GetBubble(row, col);
  if (!bubble) return;
  Vector2Int boss{row, col};
  if (bubble->m_bubbleType == kBossBody) {
    Vector2Int around[6];
    int n = BubbleMap::SurroundPoints({row, col}, around);
    bool found = false;
    for (int i = 0; i < n && !found; ++i) {
      Bubble* b = GetBubble(around[i].x, around[i].y);
      if (b && b->m_bubbleType == kBoss) {
        boss = around[i];
        found = true;
      }
    }
    // A body without its boss (a layout edited by hand) goes alone.
    if (!found) {
      Release(row, col);
      return;
    }
  } else if (bubble->m_bubbleType != kBoss) {
    Release(row, col);
    return;
  }
  // From here on boss is the boss's own cell, whichever cell of the group was given.
  Release(boss.x, boss.y);
  Vector2Int around[6];
  int n = BubbleMap::SurroundPoints(boss, around);
  for (int i = 0; i < n; ++i)
    if (Bubble* b = GetBubble(around[i].x, around[i].y); b && b->m_bubbleType == kBossBody)
      Release(around[i].x, around[i].y);
}

void EditBoard::DeleteRow(int row) {
  if (row < 0 || row >= RowCount) return;
  // Goes through DeleteBubble cell by cell, so a boss with any part in this row also loses its
  // cells in the neighbouring rows.
  for (int c = 0; c < ColCount; ++c) DeleteBubble(row, c);
}

bool EditBoard::AddRows(int n, int type) {
  if (type == kBoss) return true;
  for (int k = 0; k < n; ++k) {
    // Asked anew for each row, since the row just filled is now the last one. With row 97 last and
    // n = 10, rows 98 and 99 are filled and the loop stops.
    int row = LastUsedRow() + 1;
    if (row >= RowCount) break;
    for (int c = 0; c < ColCount; ++c) {
      if (!OnBoard(row, c)) continue;
      Release(row, c);
      if (!Put(row, c, type)) return false;
    }
  }
  Resize();
  RefreshMarkers();
  return true;
}

void EditBoard::DeleteTenRows() {
  // Fixed before the loop: deleting lowers LastUsedRow, and subtracting j from a fresh value would
  // skip rows. With last = 24 rows 24 to 15 go, with last = 4 rows 4 to 0.
  const int last = LastUsedRow();
  for (int j = 0; j < 10; ++j)
    if (last - j >= 0) DeleteRow(last - j);
}

// ---- markers and size ----

int EditBoard::MarkerRows() const { return std::min(LastUsedRow() + 2, RowCount); }

void EditBoard::ReleaseMarker(int row, int col) {
  eng::Transform* marker = m_emptys[row][col].get();
  m_emptys[row][col] = nullptr;
  if (marker && m_emptyPool) m_emptyPool->Release(marker);
}

void EditBoard::PlaceMarkers() { RefreshMarkers(); }

void EditBoard::RefreshMarkers() {
  if (!m_emptyPool) return;
  // The used rows and one more below them: an empty board gives -1 + 2 = 1 row, last row 5 gives
  // 7, and last row 99 is held at 100.
  const int rows = MarkerRows();
  for (int r = 0; r < RowCount; ++r)
    for (int c = 0; c < ColCount; ++c) {
      // Works by difference: surplus markers go back to the pool, missing ones are added and the
      // rest stay. Cells with a bubble have a marker too.
      if (r >= rows || !OnBoard(r, c)) {
        ReleaseMarker(r, c);
      } else if (!m_emptys[r][c]) {
        eng::Transform* marker = m_emptyPool->Get();
        if (!marker) continue;
        marker->SetLocalPosition(CellCentre(r, c));
        m_emptys[r][c] = marker;
      }
    }
}

int EditBoard::markerCount() const {
  int n = 0;
  for (auto& line : m_emptys)
    for (auto& m : line)
      if (m) ++n;
  return n;
}

float EditBoard::ContentHeight() const {
  // EW / 2 plus the row steps is the depth of the last row's centre; 400 units more are added
  // below it.
  return Bubble::EditDivider() * static_cast<float>(LastUsedRow()) + EW / 2 + 400;
}

void EditBoard::Resize() {
  eng::RectTransform* c = m_container.get();
  if (!c) return;
  // Never shorter than the board area, so that a short level still starts at its top.
  float height = ContentHeight();
  if (auto* view = dynamic_cast<eng::RectTransform*>(c->parent())) height = std::max(height, view->rect().height);
  c->SetSizeDelta({c->sizeDelta().x, height});
}

// ---- saving ----

// Refusals, first offending cell in row order: a dragon or a boss the goal forbids, a chain
// piece on no bubble (a boss body is saved as an empty cell) or below the last bubble row
// (the save writes rows up to that one only), the goal's required kind missing, fewer than
// one shot, star thresholds not 1 <= one < two < three.
EditBoard::Collected EditBoard::Collect(const LevelConfig& record) const {
  Collected out;
  out.layout = record;
  out.layout.bubbleInfos.clear();
  out.layout.chainInfos.clear();
  const int pass = record.passType;
  const int last = LastUsedRow();
  bool anyDragon = false, anyBoss = false;
  for (int r = 0; r <= last; ++r) {
    std::vector<int> bubbles, chains;
    for (int c = 0; c < ColCount; ++c) {
      Bubble* b = GetBubble(r, c);
      int type = b ? b->m_bubbleType : 0;
      // Goal 1 allows neither dragon nor boss, goal 2 needs a boss and no dragon, goal 0 needs a
      // dragon and no boss.
      if (IsDragon(type) && pass == 1) return {"editor_save_clear_dragon", {}};
      if (type == kBoss && pass == 1) return {"editor_save_clear_boss", {}};
      if (IsDragon(type) && pass == 2) return {"editor_save_boss_dragon", {}};
      if (type == kBoss && pass == 0) return {"editor_save_dragon_boss", {}};
      Chain* chain = GetChain(r, c);
      if (chain && (type == 0 || type == kBossBody)) return {"editor_save_chain_empty", {}};
      anyDragon = anyDragon || IsDragon(type);
      anyBoss = anyBoss || type == kBoss;
      // Load lays the bodies again from the boss itself, so 0 is enough here.
      bubbles.push_back(type == kBossBody ? 0 : type);
      chains.push_back(chain ? chain->m_chainType : 0);
    }
    out.layout.bubbleInfos.push_back(std::move(bubbles));
    out.layout.chainInfos.push_back(std::move(chains));
  }
  for (int r = last + 1; r < RowCount; ++r)
    for (int c = 0; c < ColCount; ++c)
      if (m_chains[r][c]) return {"editor_save_chain_below", {}};
  if (pass == 0 && !anyDragon) return {"editor_save_need_dragon", {}};
  if (pass == 2 && !anyBoss) return {"editor_save_need_boss", {}};
  if (record.fireBubbleCount < 1) return {"editor_save_need_shots", {}};
  if (!(record.scoreLevel1 >= 1 && record.scoreLevel1 < record.scoreLevel2 && record.scoreLevel2 < record.scoreLevel3))
    return {"editor_save_stars", {}};
  return out;
}

}  // namespace Game
