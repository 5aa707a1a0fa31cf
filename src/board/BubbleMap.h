#pragma once
// The board of the level in play: the staggered grid of bubbles and chains, its geometry,
// its set-up from a layout, the aim path, the group queries, the notifications and the
// count of running bubble events. Every geometric query uses the cells' rest positions,
// never the animated position of a scene object.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/Bubble.h"
#include "board/LevelConfig.h"
#include "board/MapEvent.h"
#include "framework/core/Vector2Int.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class Transform;
}

namespace Game {

class BubbleEffectController;
class BubbleFactory;
class BubbleFallDriver;
class BubbleScoreController;
class Chain;
class ChainFactory;
class DotPolyLine;
class EmitController;
class ReboundBubble;

class BubbleMap {
 public:
  static constexpr int RowCount = 100;
  static constexpr int ColCount = 12;
  static constexpr int MaxTouchCount = 20;

  using BubbleGrid = std::array<std::array<BubblePtr, ColCount>, RowCount>;
  using ChainGrid = std::array<std::array<Chain*, ColCount>, RowCount>;
  using Rings = std::vector<std::vector<Vector2Int>>;

  // containerWidth is the width of the bubble container (its rect width).
  BubbleMap(eng::Transform* bubbleContainer, float containerWidth);
  ~BubbleMap();
  BubbleMap(const BubbleMap&) = delete;
  BubbleMap& operator=(const BubbleMap&) = delete;

  int comboCount = 1;
  BubbleEffectController* bubbleEffectController = nullptr;
  BubbleScoreController* bubbleScoreController = nullptr;
  ChainFactory* chainFactory = nullptr;
  BubbleFactory* bubbleFactory = nullptr;
  EmitController* m_emitController = nullptr;
  BubbleFallDriver* m_fallDriver = nullptr;
  // Plays a sound effect by clip address ("Audio/game/pop"); level play wires the audio.
  std::function<void(const std::string&)> m_playSfx;

  eng::Handle<eng::Transform> m_bubbleContent;
  eng::Handle<eng::Transform> m_bubbleContainer;
  eng::Handle<eng::Transform> m_dropContainer;
  eng::Handle<eng::Transform> m_effectContainer;
  Vector2Int m_finalPoint;
  eng::Vector3 m_finalPosition;
  std::optional<std::vector<eng::Vector3>> m_linePositions;
  // The stored path ends in no cell: it leaves the board through the bottom, or every cell
  // it could land in is taken. m_finalPoint then names no cell and the shot is taken off.
  bool m_bottomExit = false;
  int m_touchCount = 0;
  std::unique_ptr<DotPolyLine> m_dotLine;
  eng::Handle<eng::Transform> m_endPointSign;
  eng::Handle<eng::Transform> m_colliderPointSign;
  eng::Handle<eng::Transform> m_pointSign;
  eng::Handle<eng::Transform> m_dragonFlyEndPosition;
  eng::Handle<eng::Transform> m_starFlyEndPosition;
  eng::Handle<eng::Transform> m_emitPoint;
  eng::Handle<eng::Transform> m_emitLocalPosition;
  LevelConfig levelData;
  std::map<int, std::function<void(const MapEvent&)>> m_mapEvent;
  std::vector<eng::Action<int>> m_mapScoreEvents;
  BubbleGrid m_bubbles{};
  ChainGrid m_chains{};
  int m_leftDragonBubbleCount = 0;
  int m_currentMaxRow = 0;
  std::vector<int> m_levelAllColors;
  int m_bubbleEventCount = 0;
  bool m_calculateFire = false;
  bool m_calculateTransparent = false;
  bool m_isCurrentBubbleFire = false;

  // Wiring.
  void SetDropContainer(eng::Transform* t) { m_dropContainer = t; }
  void SetEffectContainer(eng::Transform* t) { m_effectContainer = t; }
  void SetFlyEndPosition(eng::Transform* t) { m_dragonFlyEndPosition = t; }
  void SetStarEndPosition(eng::Transform* t) { m_starFlyEndPosition = t; }
  void SetEmitController(EmitController* e) { m_emitController = e; }
  // The y, in container coordinates, of the middle of the drop container's bottom edge.
  void SetDropBottomY(float containerLocalY) { m_dropBottomY = containerLocalY; }
  eng::Transform* GetBubbleContainer() const { return m_bubbleContainer.get(); }
  eng::Transform* GetDropContainer() const { return m_dropContainer.get(); }
  eng::Transform* GetEffectContainer() const { return m_effectContainer.get(); }
  eng::Transform* GetFlyEndPosition() const { return m_dragonFlyEndPosition.get(); }
  eng::Transform* GetStarEndPosition() const { return m_starFlyEndPosition.get(); }
  EmitController* GetEmitController() const { return m_emitController; }
  eng::Transform* GetEmitContainer() const;
  BubbleGrid& bubbles() { return m_bubbles; }
  ChainGrid& chains() { return m_chains; }
  // Stores the scrolling content, its child "EmitPosition" and the content's height and
  // top offset (the y of its upper-right offset from its anchors).
  void SetBubbleContent(eng::Transform* content, float contentHeight, float contentTopOffset = 0);

  // Set-up and teardown.
  void InitBubbles(const LevelConfig& levelData, const std::vector<std::vector<int>>& bubbleInfos);
  void InitChains(const std::vector<std::vector<int>>& chainInfos);
  void ReleaseAllBubbles();
  void ReleaseAllChains();
  // Puts a bubble into a cell: sets its point and moves its scene object to the centre.
  void PlaceBubble(const BubblePtr& bubble, Vector2Int point);

  // Geometry (container-local coordinates).
  float containerWidth() const { return m_containerWidth; }
  eng::Vector3 GetBubblePosition(int row, int col) const;
  eng::Vector3 GetBubblePosition(Vector2Int p) const { return GetBubblePosition(p.x, p.y); }
  eng::Vector3 GetLeftBoundPosition(int row) const;
  eng::Vector3 GetRightBoundPosition(int row) const;
  float GetBoundPositionY(int row) const;
  void SetEmitPointPosition(eng::Vector3 world);
  eng::Vector3 GetEmitPosition() const;
  eng::Vector3 GetBubbleContainerPosition(int rowCount) const;
  int GetMinVisibleRow() const;
  static bool IsOnBoard(int row, int col) {
    return row >= 0 && row < RowCount && col >= 0 && col <= ((row & 1) ? ColCount - 2 : ColCount - 1);
  }
  // Neighbours in the order below-left, below-right, left, right, above-left, above-right.
  std::vector<Vector2Int> GetSurroundPoints(Vector2Int point) const;
  // The same into a fixed buffer; returns how many.
  static int SurroundPoints(Vector2Int point, Vector2Int (&out)[6]);

  // Counting queries.
  int GetLeftBubbleCount() const;
  bool HasActiveBubble() const;
  int GetActiveBubbleCount() const;
  bool HasBossBubble() const;
  // Any bubble of the kind in rows minRow and below, so a shot skips queries for kinds it cannot meet.
  bool HasBubbleOfType(int bubbleType, int minRow = 0) const;
  int GetBossBubbleCount() const;
  void OnDragonBubbleSave() { --m_leftDragonBubbleCount; }
  int GetLeftDragonPubbleCount() const { return m_leftDragonBubbleCount; }
  int RecaculateMaxRow();
  int GetCurrentMaxRow() const { return m_currentMaxRow; }
  std::vector<int>& GetLevelAllColors() { return m_levelAllColors; }
  // A free cell below the lowest bubbles whose cell above is occupied; nullopt when no
  // column qualifies (the search is bounded).
  std::optional<Vector2Int> GetRandomDownPoint();
  // The random source of the board (columns, pushes); tests seed it.
  std::function<int(int lo, int hi)> m_random;  // integer in [lo, hi)

  // Cells.
  Bubble* GetBubble(Vector2Int p) const { return IsOnBoard(p.x, p.y) ? m_bubbles[p.x][p.y].get() : nullptr; }
  Chain* GetChain(Vector2Int p) const { return IsOnBoard(p.x, p.y) ? m_chains[p.x][p.y] : nullptr; }
  BubblePtr TakeBubble(Vector2Int p);
  void ClearChain(Vector2Int p) {
    if (IsOnBoard(p.x, p.y)) m_chains[p.x][p.y] = nullptr;
  }
  // Joinable for colour searches: no chain, or a lock chain.
  bool IsJoinable(int row, int col) const;

  // Aim path.
  void OnCalculateFinalPoint(eng::Vector3 touchPosition);
  void EndCalculateFinalPoint();
  bool CanHandle() const { return m_linePositions && !m_linePositions->empty(); }
  Vector2Int GetFinalPoint() const { return m_finalPoint; }
  bool IsBottomExit() const { return m_bottomExit; }
  std::vector<eng::Vector3> GetMovePathPositions();
  std::vector<eng::Vector3> GetFireMovePathPositions() { return GetMovePathPositions(); }
  void ClearMovePathPositions() {
    if (m_linePositions) m_linePositions->clear();
  }
  void OnCalculateBubbleFinalPointWithTransparent();
  void OnCalculateFireBubbleFinalPoint();
  void SetCurrentBubbleFire(bool isFire) { m_isCurrentBubbleFire = isFire; }
  void OnEmitBubbleChange(const Bubble* bubble);
  // The rotation last given to the launcher's aim particle (degrees).
  float lastParticleRotation() const { return m_lastParticleRotation; }

  // The step between segments and the two segment kinds; the mirror rebounds continue a
  // path through them (isFirst false), with the path so far in list.
  void OnTouchCalculate(bool isFirst, eng::Vector3 E, eng::Vector3 P, float k, std::vector<eng::Vector3>& list);
  void OnTouchCalculateUp(eng::Vector3 E, eng::Vector3 P, float k, bool isFirst, std::vector<eng::Vector3>& list);
  void OnTouchCalculateDown(eng::Vector3 E, eng::Vector3 P, float k, std::vector<eng::Vector3>& list);

  // Hit searches and snapping (also used by the mirror rebounds).
  struct Hit {
    bool found = false;
    Vector2Int cell;
  };
  Hit GetFirstColliderBubble(float k, eng::Vector3 E, eng::Vector3 P, int rowMax, int rowMin) const;
  Hit GetFirstColliderBubbleWithBound(float k, eng::Vector3 E, eng::Vector3 P, int rowMax, int rowMin) const;
  // The row scan both share: rows rowMax down to rowMin, columns from firstColumn towards
  // the side the slope points at; aheadOnly skips cells below the emit point.
  Hit ScanRowsForHit(float k, eng::Vector3 E, eng::Vector3 P, int rowMax, int rowMin, int firstColumn,
                     bool aheadOnly) const;
  Hit GetFirstColliderBubbleNewDownToUp(eng::Vector3 E, eng::Vector3 P) const;
  Hit GetFirstColliderBubbleNewUpToDown(eng::Vector3 E, eng::Vector3 P) const;
  Hit GetFirstColliderBubbleNew(eng::Vector3 E, eng::Vector3 P) const;
  std::vector<Vector2Int> GetPossiableConnectPoint(eng::Vector3 E, eng::Vector3 P, Vector2Int cell) const;
  // The same cells into out, without an allocation: the hit searches ask it of every candidate.
  int PossiableConnectPoints(eng::Vector3 E, eng::Vector3 P, Vector2Int cell, Vector2Int (&out)[6]) const;
  bool HasPossiableConnectPoint(eng::Vector3 E, eng::Vector3 P, Vector2Int cell) const {
    Vector2Int out[6];
    return PossiableConnectPoints(E, P, cell, out) > 0;
  }
  Vector2Int GetRoundNearestPoint(eng::Vector3 E, eng::Vector3 P, Vector2Int hit) const;
  // A free top-row cell near the line; (-1, -1) when the top row is full.
  Vector2Int GetTopNearestPoint(eng::Vector3 E, eng::Vector3 P, float k) const;
  static float DistanceToLine(eng::Vector2 E, eng::Vector2 P, eng::Vector2 point);

  // Mirror rebounds. When hit is a mirror, the path list gets E and continues from where
  // the segment E->P meets the mirror, reflected; false (nothing done) otherwise.
  bool CheckReboundBubble(Bubble* hit, eng::Vector3 E, eng::Vector3 P, std::vector<eng::Vector3>& list);
  // The faces of the mirror at its cell's rest position, extended over the aligned mirrors
  // of its kind (the farthest in each direction sets the end).
  void GetReboundLine(const ReboundBubble& mirror, eng::Vector3& line1P1, eng::Vector3& line1P2, eng::Vector3& line2P1,
                      eng::Vector3& line2P2) const;

  // Path collision queries, on the cells' rest positions. distance is how far along the
  // path the flying bubble first touches the cell's bubble; level play fills bubbleEvent.
  struct CollideInfo {
    float distance = 0;
    Vector2Int point;
    BubbleEventPtr bubbleEvent;
  };
  // Occupied cells in rows m_currentMaxRow up to GetMinVisibleRow() touched with width W.
  std::vector<CollideInfo> GetFirePathColliderPoints(const std::vector<eng::Vector3>& positionPath) const;
  // Occupied cells of every kind in rows m_currentMaxRow up to minRow touched with width
  // 0.6 W. Pass GetPathTopRow(path) so that no row the shot flies past is left out.
  std::vector<CollideInfo> GetTransparentPathColliderPoints(int minRow,
                                                            const std::vector<eng::Vector3>& positionPath) const;
  // The topmost row whose bubbles a bubble flying along the path can touch.
  int GetPathTopRow(const std::vector<eng::Vector3>& positionPath) const;
  // An empty path is a caller's error (logged, false); a single point never collides.
  static bool IsPositionCollidePath(float collideWidth, const std::vector<eng::Vector3>& path, eng::Vector3 position,
                                    float& colliderDistance);
  static bool IsPositionCollideLine(float collideWidth, eng::Vector3 start, eng::Vector3 end, eng::Vector3 position,
                                    float& colliderDistance);
  static float GetPathLength(const std::vector<eng::Vector3>& linePositions);
  static eng::Vector3 GetPedalPosition(eng::Vector3 p, eng::Vector3 p1, eng::Vector3 p2);
  static float GetDistance(eng::Vector3 p, eng::Vector3 p1, eng::Vector3 p2);
  // The crossing of the lines ab and cd; nullopt for parallel lines.
  static std::optional<eng::Vector3> GetIntersection(eng::Vector3 a, eng::Vector3 b, eng::Vector3 c, eng::Vector3 d);
  static eng::Vector2 FootOnLine(eng::Vector2 E, eng::Vector2 P, eng::Vector2 point);

  // Groups, floating bubbles and rings.
  Rings GetEqualBubblePointsWithLength(Vector2Int point, int& count, std::vector<Vector2Int>& equalBubblePoints) const;
  // The colour form (rainbow shot) takes the colour as ColorId, so that an int passed for
  // the count form can never be taken for a colour.
  struct ColorId {
    int value;
    constexpr explicit ColorId(int v) : value(v) {}
  };
  Rings GetEqualBubblePointsWithLength(Vector2Int point, ColorId color,
                                       std::vector<Vector2Int>& equalBubblePoints) const;
  std::vector<Vector2Int> GetEqualBubblePoints(Vector2Int point) const;
  // The on-board cells next to a group and outside it, each once, in row order; the
  // neighbours of a group cell written off the board follow.
  static std::vector<Vector2Int> GetGroupBorderPoints(const std::vector<Vector2Int>& group);
  std::vector<std::vector<Vector2Int>> CalculateSuspendBubbles() const;
  Rings GetSurroundPointsWithLength(Vector2Int point, int length) const;
  Rings GetSurroundPointsWithCircle(Vector2Int point, int length) const;
  std::vector<int> GetAllBubbleColors() const;
  std::vector<int> GetVisibleBubbleColors(int rowCount) const;
  std::vector<int> GetCanClearBubbleColors(int rowCount) const;

  // Notifications and scores.
  void RegisterMapEvent(int id, std::function<void(const MapEvent&)> callback);
  void UnRegisterMapEvent(int id);
  void PostMapEvent(int id, const MapEvent& mapEvent = {});
  // A listener equal to one already registered (same method of the same object) is kept once.
  void RegisterScoreEvent(const eng::Action<int>& callback);
  void UnRegisterScoreEvent(const eng::Action<int>& callback);
  void PostScoreEvent(int score);
  // Setting the count starts a new turn epoch: events counted before it (a token still in
  // flight when the level restarts) no longer count down.
  void SetBubbleEventCount(int count) {
    m_bubbleEventCount = count;
    m_eventEpoch = std::make_shared<int>(0);
  }
  int GetBubbleEventCount() const { return m_bubbleEventCount; }
  void AddBubbleEventCount() { ++m_bubbleEventCount; }
  // Never below zero.
  void DelBubbleEventCount() {
    if (m_bubbleEventCount > 0) --m_bubbleEventCount;
  }
  // Expires when the count is set again or the board is gone; a running event holds it to
  // know whether its count-down still belongs to this board and turn.
  std::weak_ptr<int> GetBubbleEventEpoch() const { return m_eventEpoch; }
  // Expires only with the board: what outlives a turn (a bubble still falling) holds it.
  std::weak_ptr<int> GetLifeToken() const { return m_lifeToken; }

  void PlaySfx(const std::string& clip) const {
    if (m_playSfx) m_playSfx(clip);
  }
  // One play per clip per frame however often it is asked (the audio overlay); without
  // an overlay player, a plain play.
  std::function<void(const std::string&)> m_playSfxOverlay;
  void PlaySfxOverlay(const std::string& clip) const {
    if (m_playSfxOverlay) m_playSfxOverlay(clip);
    else PlaySfx(clip);
  }
  int Random(int lo, int hi) const;

 private:
  using V3 = eng::Vector3;
  void LandAt(V3 E, V3 P, Vector2Int hit, std::vector<V3>& list);
  // Ends the path in the free cell L, reached at the foot of its centre on the aim line.
  void SettleIn(V3 E, V3 P, Vector2Int L, std::vector<V3>& list);
  // A path from E to X that settles in no cell; bottomExit tells the shot left the board.
  void EndAt(V3 E, V3 X, bool bottomExit, std::vector<V3>& list);
  void EndWithoutCell(V3 E, V3 X, std::vector<V3>& list) { EndAt(E, X, true, list); }
  void StorePath(std::vector<V3>& list);
  bool Skippable(const Bubble& b) const;
  void ConsiderFirstHit(const Bubble& b, Vector2Int cell, eng::Vector3 centre, eng::Vector3 E, eng::Vector3 P,
                        Hit& best, float& bestDist, int& firstRow) const;
  // A transparent bubble the shot may fly through and land in: transparent mode, and no
  // link or end chain holding it (it could not burn).
  bool IsPassableTransparent(Vector2Int p) const;
  // A hit that is a mirror continues the path there; true when it did.
  bool ContinueAtMirror(const Hit& hit, V3 E, V3 P, std::vector<V3>& list);
  std::vector<CollideInfo> PathColliderPoints(int minRow, float collideWidth, const std::vector<V3>& path) const;
  bool IsFreeForLanding(Vector2Int p) const;
  bool FireMode() const { return m_calculateFire || m_isCurrentBubbleFire; }
  void RecalculateWithMode(bool& modeFlag);
  static void ShowNode(const eng::Handle<eng::Transform>& node, bool on);
  static void MoveNode(const eng::Handle<eng::Transform>& node, V3 local);

  float m_containerWidth = 0;
  float m_dropBottomY = -1000;
  float m_contentHeight = 0;
  float m_contentTopOffset = 0;
  float m_lastParticleRotation = 0;
  std::shared_ptr<int> m_eventEpoch = std::make_shared<int>(0);
  std::shared_ptr<int> m_lifeToken = std::make_shared<int>(0);
};

}  // namespace Game
