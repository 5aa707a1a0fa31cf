/*
 * Edits chains as a lock with one or two straight arms on a grid of staggered rows. A click starts
 * an edit and stores the lock cell and kind; later clicks go through CompleteEditChain to Check,
 * which walks from that stored cell and lays an arm. Removal uses the same stepping and piece
 * tables, so Step, PiecesOf and SidesOf must agree on each direction.
 */
#include "editor/ChainEditor.h"

#include <vector>

#include "board/BubbleMap.h"
#include "board/Chain.h"
#include "editor/EditBoard.h"

namespace Game {

namespace {

struct Pieces {
  int link, end;
};

Pieces PiecesOf(ChainEditor::Direction d) {
  switch (d) {
    case ChainEditor::Left: return {2100, 2500};
    case ChainEditor::Right: return {2100, 2400};
    case ChainEditor::LeftUp: return {2200, 2600};
    case ChainEditor::RightDown: return {2200, 2900};
    case ChainEditor::RightUp: return {2300, 2700};
    case ChainEditor::LeftDown: return {2300, 2800};
  }
  return {0, 0};
}

bool Diagonal(ChainEditor::Direction d) { return d != ChainEditor::Left && d != ChainEditor::Right; }

}  // namespace

ChainEditor::ChainEditor(EditBoard& board, std::function<void(const std::string&)> setState)
    : m_board(board), m_setState(std::move(setState)) {}

// Odd rows sit half a cell to the right, so a diagonal's column change depends on the row: RightUp
// from (3, 4) is (2, 5), but from (4, 4) it is (3, 4).
Vector2Int ChainEditor::Step(Vector2Int p, Direction d) {
  const int r = p.x, c = p.y, odd = r & 1;
  switch (d) {
    case Left: return {r, c - 1};
    case Right: return {r, c + 1};
    case LeftUp: return {r - 1, c + odd - 1};
    case RightDown: return {r + 1, c + odd};
    case RightUp: return {r - 1, c + odd};
    case LeftDown: return {r + 1, c + odd - 1};
  }
  return p;
}

ChainEditor::Sides ChainEditor::SidesOf(int chainType) {
  switch (chainType) {
    case 1000: return {2, Left, Right};
    case 1100: return {2, LeftUp, RightDown};
    case 1200: return {2, LeftDown, RightUp};
    case 1900: return {2, LeftUp, RightUp};
    case 2000: return {2, LeftDown, RightDown};
    case 1300: return {1, Left, Left};
    case 1400: return {1, Right, Right};
    case 1500: return {1, LeftUp, LeftUp};
    case 1600: return {1, RightUp, RightUp};
    case 1700: return {1, LeftDown, LeftDown};
    case 1800: return {1, RightDown, RightDown};
    default: return {};
  }
}

void ChainEditor::SingleClickStartEditChain(int row, int col, int chainType) {
  if (!m_board.GetBubble(row, col)) {
    m_setState("editor_chain_need_bubble");
    return;
  }
  if (m_board.GetChain(row, col)) {
    m_setState("editor_chain_taken");
    return;
  }
  if (!m_board.PutChain(row, col, chainType)) return;
  m_isChainEdit = true;
  m_editChainType = chainType;
  m_lockPoint = {row, col};
  m_setState("editor_chain_start");
}

// The whole line is checked before anything is placed, so a refused target leaves the board as it
// was. From a lock at (2, 3), Right to (2, 6) puts 2100 on columns 4 and 5 and 2400 on column 6.
bool ChainEditor::Check(Direction d, int row, int col) {
  std::vector<Vector2Int> line;
  Vector2Int p = m_lockPoint;
  for (;;) {
    p = Step(p, d);
    if (!BubbleMap::IsOnBoard(p.x, p.y) || !m_board.GetBubble(p.x, p.y) || m_board.GetChain(p.x, p.y)) return false;
    line.push_back(p);
    // Tested before the length limit, so a target exactly kMaxDiagonal cells away is still
    // accepted.
    if (p.x == row && p.y == col) break;
    if (Diagonal(d) && static_cast<int>(line.size()) >= kMaxDiagonal) return false;
  }
  Pieces pieces = PiecesOf(d);
  for (size_t i = 0; i + 1 < line.size(); ++i) m_board.PutChain(line[i].x, line[i].y, pieces.link);
  m_board.PutChain(line.back().x, line.back().y, pieces.end);
  return true;
}

void ChainEditor::CompleteEditChain(int row, int col) {
  Sides sides = SidesOf(m_editChainType);
  if (sides.count == 0) return;  // a link or an end: only a cancel ends it
  if (sides.count == 1) {
    if (Check(sides.first, row, col)) m_isChainEdit = false;
  } else if (m_connectCount == 0) {
    // A failed Check changes no edit state, so the user can click another cell; the second side is
    // tried only once the first is laid.
    if (Check(sides.first, row, col)) m_connectCount = 1;
  } else if (Check(sides.second, row, col)) {
    m_isChainEdit = false;
    m_connectCount = 0;
  }
  m_setState(m_isChainEdit && m_connectCount == 1 ? "editor_chain_right" : "");
}

void ChainEditor::CancelChainEdit() {
  Sides sides = SidesOf(m_editChainType);
  if (sides.count > 0) {
    m_board.RemoveChain(m_lockPoint.x, m_lockPoint.y);
    // Only the first side can be on the board here, as laying the second ends the edit.
    if (sides.count == 2 && m_connectCount == 1) Delete(sides.first, m_lockPoint.x, m_lockPoint.y);
  }
  m_connectCount = 0;
  m_isChainEdit = false;
  m_setState("");
}

void ChainEditor::DoubleClickDelChain(int row, int col, Chain* chain) {
  if (!chain || !chain->m_isLock) {
    m_setState("editor_chain_del_lock");
    return;
  }
  Sides sides = SidesOf(chain->m_chainType);
  m_board.RemoveChain(row, col);
  if (sides.count >= 1) Delete(sides.first, row, col);
  if (sides.count == 2) Delete(sides.second, row, col);
  m_setState("");
}

void ChainEditor::Delete(Direction d, int row, int col) {
  const int end = PiecesOf(d).end;
  Vector2Int p{row, col};
  for (int steps = 1;; ++steps) {
    p = Step(p, d);
    if (!BubbleMap::IsOnBoard(p.x, p.y)) return;
    Chain* chain = m_board.GetChain(p.x, p.y);
    if (!chain) return;
    // Read before RemoveChain, so the piece is not touched after its removal.
    const int type = chain->m_chainType;
    m_board.RemoveChain(p.x, p.y);
    // Stopping at this direction's end piece spares another chain that begins in the next cell.
    if (type == end) return;
    if (Diagonal(d) && steps >= kMaxDiagonal) return;
  }
}

}  // namespace Game
