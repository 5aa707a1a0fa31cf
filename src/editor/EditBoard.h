#pragma once
// The level editor's board: the 100 x 12 grid of bubbles, chain pieces and empty-cell
// markers on the editor's container, with the editing rules (placing, the boss and its six
// bodies, whole rows) and the collection of the layout that a save writes. Pieces come from
// the board's own factories, so the editor shows exactly what the game plays.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "board/Bubble.h"
#include "board/BubbleFactory.h"
#include "board/BubbleMap.h"
#include "board/Chain.h"
#include "board/ChainFactory.h"
#include "board/LevelConfig.h"
#include "editor/EmptyPool.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Vector2Int.h"

namespace Game {

class EditBoard {
 public:
  static constexpr int RowCount = BubbleMap::RowCount;
  static constexpr int ColCount = BubbleMap::ColCount;
  static constexpr int kBoss = 27;
  static constexpr int kBossBody = 28;
  static constexpr int kRandom = 19;
  // Ids above this are chain kinds.
  static constexpr int kChainIds = 100;

  // container: the board rect (pivot at its top centre); its child "Empty" is the marker
  // template.
  explicit EditBoard(eng::RectTransform* container);
  ~EditBoard();
  EditBoard(const EditBoard&) = delete;
  EditBoard& operator=(const EditBoard&) = delete;

  BubbleFactory& bubbleFactory() { return m_bubbleFactory; }
  ChainFactory& chainFactory() { return m_chainFactory; }
  eng::RectTransform* container() const { return m_container.get(); }
  // Unloading: every piece goes back to its pool, then the pools go.
  void ReleaseFactories();

  // Geometry, in the container's local units.
  eng::Vector3 CellCentre(int row, int col) const;
  // The cell under a local point; none outside the grid.
  std::optional<Vector2Int> CellAt(eng::Vector2 local) const;

  Bubble* GetBubble(int row, int col) const;
  Chain* GetChain(int row, int col) const;
  // The highest row holding a bubble, -1 when none; chain pieces do not count.
  int LastUsedRow() const;

  // Replaces the whole grid by the layout (boss bodies around each boss, random bubbles in
  // colour 3), then lays the markers and resizes.
  void Load(const LevelConfig& config);
  void Clear();

  // A click with a bubble kind selected: the editor's placing rules.
  void PlaceBubble(int row, int col, int type);
  // Removes the bubble of the cell; a boss or one of its bodies takes the whole boss.
  void DeleteBubble(int row, int col);
  void DeleteRow(int row);
  // Fills n rows under the last used row; false when the kind has no bubble (the board
  // then stays as far as it got, without the resize).
  bool AddRows(int n, int type);
  void DeleteTenRows();

  // Chain pieces: one per cell, placed at the cell's centre.
  Chain* PutChain(int row, int col, int chainType);
  void RemoveChain(int row, int col);

  void RefreshMarkers();
  int markerCount() const;
  void Resize();
  float ContentHeight() const;

  // The rows a save writes, or the language key of the refusal (see the definition).
  struct Collected {
    std::string refusal;
    LevelConfig layout;
  };
  Collected Collect(const LevelConfig& record) const;

 private:
  // Makes and places a bubble of the kind in an empty cell; null when the kind has none.
  Bubble* Put(int row, int col, int type);
  void Release(int row, int col);
  // At the cell's centre with the editor's piece scale.
  void PlaceAt(eng::Transform* piece, int row, int col);
  void PlaceBossBodies(int row, int col);
  void PlaceMarkers();
  int MarkerRows() const;
  void ReleaseMarker(int row, int col);

  eng::Handle<eng::RectTransform> m_container;
  BubbleFactory m_bubbleFactory;
  ChainFactory m_chainFactory;
  std::unique_ptr<EmptyPool> m_emptyPool;
  std::array<std::array<BubblePtr, ColCount>, RowCount> m_bubbles{};
  std::array<std::array<Chain*, ColCount>, RowCount> m_chains{};
  std::array<std::array<eng::Handle<eng::Transform>, ColCount>, RowCount> m_emptys{};
};

}  // namespace Game
