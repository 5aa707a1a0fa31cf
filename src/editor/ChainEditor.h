#pragma once
// Laying chains in the level editor: a click with a chain kind puts its lock (or piece) on a
// bubble, a click further along one of the lock's directions fills the line with links and
// an end, a double lock takes a second such click for its other side; Escape cancels, and a
// double click on a lock removes the whole chain. Every walk stays on the board.
#include <functional>
#include <string>

#include "framework/core/Vector2Int.h"

namespace Game {

class Chain;
class EditBoard;

class ChainEditor {
 public:
  enum Direction { Left, Right, LeftUp, RightDown, RightUp, LeftDown };
  // Diagonal lines are at most this long.
  static constexpr int kMaxDiagonal = 24;

  // setState shows a language key in the toolbar's state line (empty clears it).
  ChainEditor(EditBoard& board, std::function<void(const std::string&)> setState);

  bool isChainEdit() const { return m_isChainEdit; }
  int connectCount() const { return m_connectCount; }

  void SingleClickStartEditChain(int row, int col, int chainType);
  void CompleteEditChain(int row, int col);
  void CancelChainEdit();
  void DoubleClickDelChain(int row, int col, Chain* chain);

  bool CheckLeft(int row, int col) { return Check(Left, row, col); }
  bool CheckRight(int row, int col) { return Check(Right, row, col); }
  bool CheckLeftUp(int row, int col) { return Check(LeftUp, row, col); }
  bool CheckRightUp(int row, int col) { return Check(RightUp, row, col); }
  bool CheckLeftDown(int row, int col) { return Check(LeftDown, row, col); }
  bool CheckRightDown(int row, int col) { return Check(RightDown, row, col); }
  void DelChainLeft(int row, int col) { Delete(Left, row, col); }
  void DelChainRight(int row, int col) { Delete(Right, row, col); }
  void DelChainLeftUp(int row, int col) { Delete(LeftUp, row, col); }
  void DelChainRightUp(int row, int col) { Delete(RightUp, row, col); }
  void DelChainLeftDown(int row, int col) { Delete(LeftDown, row, col); }
  void DelChainRightDown(int row, int col) { Delete(RightDown, row, col); }

  static Vector2Int Step(Vector2Int from, Direction d);

 private:
  // The lock's sides, first side first; count 0 for links and ends.
  struct Sides {
    int count = 0;
    Direction first = Left, second = Left;
  };
  static Sides SidesOf(int chainType);
  // Walks from the lock cell to the target along d; lays links and the end on success.
  bool Check(Direction d, int row, int col);
  // Removes the pieces from the lock cell along d up to the end piece.
  void Delete(Direction d, int row, int col);

  EditBoard& m_board;
  std::function<void(const std::string&)> m_setState;
  bool m_isChainEdit = false;
  int m_editChainType = 0;
  Vector2Int m_lockPoint{};
  int m_connectCount = 0;
};

}  // namespace Game
