// The aim path of BubbleMap: segments with wall rebounds, the hit search and the landing
// cell. Everything is computed from the cells' rest positions.
#include <cmath>
#include <limits>

#include "board/BubbleMap.h"
#include "board/BubbleType.h"
#include "board/Chain.h"
#include "board/DotPolyLine.h"
#include "board/EmitController.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Game {

namespace {

using V3 = eng::Vector3;
using V2 = eng::Vector2;

constexpr float kRoot3 = 1.7320509f;
// Directions to the six neighbours of a cell, in the same order as the `all` array in
// PossiableConnectPoints: two in row r + 1 (lower on screen), left, right, two in row r - 1. Both
// arrays are read with one index, so reordering one means reordering the other.
const V2 kDirections[6] = {{-1, -kRoot3}, {1, -kRoot3}, {-1, 0}, {1, 0}, {-1, kRoot3}, {1, kRoot3}};

float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }

// Slope from a to b; a vertical line gives an infinity of the rise's sign.
float Slope(V3 a, V3 b) {
  float dx = b.x - a.x, dy = b.y - a.y;
  if (dx == 0) return dy >= 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
  return dy / dx;
}

// Angle between two 2D vectors in degrees; 0 when either is (nearly) zero.
float AngleDeg(V2 a, V2 b) {
  double la = std::sqrt(double(a.x) * a.x + double(a.y) * a.y);
  double lb = std::sqrt(double(b.x) * b.x + double(b.y) * b.y);
  if (la * lb < 1e-15) return 0;
  double c = (double(a.x) * b.x + double(a.y) * b.y) / (la * lb);
  // Rounding can push the cosine of two parallel vectors slightly past 1, and acos would then
  // return NaN.
  c = std::max(-1.0, std::min(1.0, c));
  return static_cast<float>(std::acos(c) * 180.0 / 3.14159265358979323846);
}

// Tests for an angle of at most 90 degrees by the sign of the dot product, so no acos is needed.
// Exactly 90 degrees passes, and so does a (nearly) zero vector.
bool WithinRightAngle(V2 a, V2 b) {
  double la2 = double(a.x) * a.x + double(a.y) * a.y, lb2 = double(b.x) * b.x + double(b.y) * b.y;
  if (std::sqrt(la2 * lb2) < 1e-15) return true;
  return double(a.x) * b.x + double(a.y) * b.y >= 0;
}

bool IsMirror(const Bubble& b) {
  // A range test: it relies on the rebound types being consecutive in BubbleType, so a type
  // inserted between H and RU would count as a mirror too.
  return b.m_bubbleType >= BubbleType::BUBBLE_REBOUND_H && b.m_bubbleType <= BubbleType::BUBBLE_REBOUND_RU;
}

}  // namespace

// Distance from q to the infinite line through E and P, as the cross product over the segment's
// length. With E (0,0), P (0,2) and q (3,5) it is |2 * 3| / 2 = 3. Points behind E measure the
// same as points ahead, so a caller that cares about the side has to test it separately.
float BubbleMap::DistanceToLine(V2 E, V2 P, V2 q) {
  float len = (P - E).magnitude();
  if (len == 0) return (q - E).magnitude();
  return std::fabs((P.y - E.y) * q.x - (P.x - E.x) * q.y + P.x * E.y - P.y * E.x) / len;
}

// Projects q onto the line: with E (0,0), P (0,2) and q (3,5) the foot is (0,5).
V2 BubbleMap::FootOnLine(V2 E, V2 P, V2 q) {
  V2 d = (P - E).normalized();
  return E + d * V2::Dot(q - E, d);
}

// True while the transparent mode is on, for a transparent bubble that has no chain or one with
// m_isLock set. Such a cell is passed over by the hit searches and also counts as free to land in.
bool BubbleMap::IsPassableTransparent(Vector2Int p) const {
  const Bubble* b = GetBubble(p);
  if (!m_calculateTransparent || !b || b->m_bubbleType != BubbleType::BUBBLE_TRANSPARENT) return false;
  const Chain* chain = GetChain(p);
  return !chain || chain->m_isLock;
}

// In fire mode the shot ignores everything except mirrors, which still deflect it.
bool BubbleMap::Skippable(const Bubble& b) const {
  if (FireMode() && !IsMirror(b)) return true;
  return IsPassableTransparent(b.m_point);
}

bool BubbleMap::IsFreeForLanding(Vector2Int p) const { return !GetBubble(p) || IsPassableTransparent(p); }

// True means CheckReboundBubble has taken over the rest of the path, so callers return at once and
// leave the list alone. The cell is looked up only after a hit, because Hit.cell means nothing
// otherwise.
bool BubbleMap::ContinueAtMirror(const Hit& hit, V3 E, V3 P, std::vector<V3>& list) {
  return hit.found && CheckReboundBubble(GetBubble(hit.cell), E, P, list);
}

// ---- entry points ----

void BubbleMap::OnCalculateFinalPoint(V3 touch) {
  const V3 E0 = GetEmitPosition();
  // A touch straight above the emit point would divide by zero in the slope; the nudge gives a
  // very steep finite one instead.
  if (touch.x == E0.x) touch.x += 0.0001f;
  if (m_linePositions && m_linePositions->size() >= 2) {
    V3 A = (*m_linePositions)[1];
    // Point 1 of the stored path is where its first segment ends. An aim within 0.015 degrees of
    // that segment keeps the stored path instead of computing it again.
    if (AngleDeg(A - E0, touch - E0) < 0.015f) {
      eng::Log::Info("修正");
      return;
    }
  }
  const float k = (touch.y - E0.y) / (touch.x - E0.x);
  // Accepts upward aims of slope 0.2 or steeper, about 11.3 degrees above the horizontal. Flatter
  // shots would bounce between the walls many times while hardly rising.
  if (touch.y >= E0.y && std::fabs(k) >= 0.2f) {
    ShowNode(m_endPointSign, true);
    ShowNode(m_colliderPointSign, true);
    std::vector<V3> list;
    m_touchCount = 1;
    OnTouchCalculate(true, E0, touch, k, list);
    // Converts the slope to a rotation away from the vertical: k = 1 gives -45 degrees, k = -1
    // gives 45, and a very steep aim gives nearly 0.
    m_lastParticleRotation = -std::atan(1.0f / k) * 180.0f / 3.1415927f;
    if (m_emitController) m_emitController->ShowBubbleParticle(m_lastParticleRotation);
  } else {
    // The last valid path stays, so a release can still shoot it.
    m_dotLine->Hide();
    ShowNode(m_endPointSign, false);
    ShowNode(m_colliderPointSign, false);
    ShowNode(m_emitPoint, false);
  }
}

// Hides the aiming visuals but leaves the stored path and the landing result, which
// GetMovePathPositions reads later.
void BubbleMap::EndCalculateFinalPoint() {
  m_dotLine->Hide();
  ShowNode(m_endPointSign, false);
  ShowNode(m_colliderPointSign, false);
  if (m_emitController) m_emitController->HideBubbleParticle();
}

// Hands the path over once: the corner points followed by the final position. The stored points
// are cleared, so a second call without a new aim returns just the final position.
std::vector<V3> BubbleMap::GetMovePathPositions() {
  std::vector<V3> out;
  if (!m_linePositions) return out;
  out = *m_linePositions;
  out.push_back(m_finalPosition);
  m_linePositions->clear();
  return out;
}

void BubbleMap::RecalculateWithMode(bool& modeFlag) {
  if (!m_linePositions || m_linePositions->size() < 2) return;
  V3 A = (*m_linePositions)[1];
  modeFlag = true;
  // The old path must be cleared before aiming again at its own point 1. Otherwise the angle check
  // in OnCalculateFinalPoint would see an unchanged aim and return without applying the mode.
  m_linePositions->clear();
  OnCalculateFinalPoint(A);
  modeFlag = false;
  EndCalculateFinalPoint();
}

void BubbleMap::OnCalculateBubbleFinalPointWithTransparent() { RecalculateWithMode(m_calculateTransparent); }

void BubbleMap::OnCalculateFireBubbleFinalPoint() { RecalculateWithMode(m_calculateFire); }

void BubbleMap::OnEmitBubbleChange(const Bubble* bubble) { m_dotLine->SetLineColor(bubble ? bubble->m_color : 0); }

// ---- segments ----

void BubbleMap::OnTouchCalculate(bool isFirst, V3 E, V3 P, float k, std::vector<V3>& list) {
  if (isFirst) {
    m_touchCount = 1;
    // The slope is derived again from the two points here; later segments use the k passed in by
    // the bounce.
    k = (P.y - E.y) / (P.x - E.x);
  } else if (++m_touchCount > MaxTouchCount) {
    // The new path is dropped; the stored one, the markers and the line stay.
    eng::Log::Info("循环次数太多了");
    return;
  }
  if (E.y < P.y) OnTouchCalculateUp(E, P, k, isFirst, list);
  else OnTouchCalculateDown(E, P, k, list);
}

void BubbleMap::StorePath(std::vector<V3>& list) {
  // The line takes its points before the list is moved away; after this call the caller's list
  // must not be used.
  m_dotLine->SetPoints(list);
  m_dotLine->Show();
  m_linePositions = std::move(list);
}

// Ends the path at a point instead of a cell. m_finalPoint is not written here, so it still holds
// its earlier value.
void BubbleMap::EndAt(V3 E, V3 X, bool bottomExit, std::vector<V3>& list) {
  MoveNode(m_endPointSign, X);
  list.push_back(E);
  list.push_back(X);
  m_finalPosition = X;
  m_bottomExit = bottomExit;
  StorePath(list);
}

void BubbleMap::SettleIn(V3 E, V3 P, Vector2Int L, std::vector<V3>& list) {
  V3 centre = GetBubblePosition(L);
  MoveNode(m_endPointSign, centre);
  list.push_back(E);
  // The last path point is the spot on the aim line nearest the cell's centre, so the shot flies
  // straight up to there and then shifts sideways into the cell.
  list.push_back(FootOnLine(E, P, centre));
  m_finalPoint = L;
  m_finalPosition = centre;
  m_bottomExit = false;
  StorePath(list);
}

void BubbleMap::LandAt(V3 E, V3 P, Vector2Int hit, std::vector<V3>& list) {
  MoveNode(m_colliderPointSign, GetBubblePosition(hit));
  Vector2Int L = GetRoundNearestPoint(E, P, hit);
  // Every cell around the hit is taken: the shot stops at the bubble it hit, which stays.
  if (!IsFreeForLanding(L)) return EndWithoutCell(E, FootOnLine(E, P, GetBubblePosition(hit)), list);
  SettleIn(E, P, L, list);
}

void BubbleMap::OnTouchCalculateUp(V3 E, V3 P, float k, bool isFirst, std::vector<V3>& list) {
  V3 Rt, Lt;
  if (FireMode()) {
    int row = GetMinVisibleRow();
    Rt = GetRightBoundPosition(row);
    Lt = GetLeftBoundPosition(row);
  } else {
    Rt = GetBubblePosition(0, 11);
    Lt = GetBubblePosition(0, 0);
  }
  // The row scan starts from the middle columns and so suits the first segment alone. After a
  // bounce the segment starts at a wall, and the full search by distance is used.
  auto search = [&] {
    return isFirst ? GetFirstColliderBubble(k, E, P, m_currentMaxRow, 0) : GetFirstColliderBubbleNewDownToUp(E, P);
  };
  // Tells whether the line reaches the top before a side wall by comparing k with the slope to the
  // top corner. With E (0,0) and Rt (5,10) that slope is 2: k = 3 crosses y = 10 at x = 3.3 and
  // reaches the top, while k = 1 meets the wall first.
  const bool top = (k > 0 && Slope(E, Rt) < k) || (k < 0 && k < Slope(E, Lt));
  if (top) {
    Hit h = search();
    if (ContinueAtMirror(h, E, P, list)) return;
    if (h.found) {
      LandAt(E, P, h.cell, list);
      return;
    }
    if (FireMode()) return EndAt(E, V3{E.x + (Rt.y - E.y) / k, Rt.y, 0}, false, list);
    Vector2Int T = GetTopNearestPoint(E, P, k);
    if (T.y < 0) {
      // The top row is full: no cell to land in there.
      V3 X{E.x + (GetBubblePosition(0, 0).y - E.y) / k, GetBubblePosition(0, 0).y, 0};
      return EndWithoutCell(E, X, list);
    }
    return SettleIn(E, P, T, list);
  }
  const float wallX = k < 0 ? GetLeftBoundPosition(1).x : GetRightBoundPosition(1).x;
  const V3 Q{wallX, E.y + k * (wallX - E.x), 0};
  // When the wall point lies no higher than two rows below the lowest row, the whole rising
  // segment stays under the bubbles and the search is skipped.
  if (Q.y > GetBoundPositionY(m_currentMaxRow + 2)) {
    Hit h = search();
    if (ContinueAtMirror(h, E, P, list)) return;
    if (h.found) {
      LandAt(E, P, h.cell, list);
      return;
    }
  }
  // The wall is reached below the lowest bubbles (or nothing was hit): bounce.
  list.push_back(E);
  // The next segment starts on the wall with its slope negated. For k = 2 at the right wall the
  // new target is Q + (-1, 2): still rising, now to the left.
  OnTouchCalculate(false, Q, V3{Q.x + Sign(-k), Q.y + std::fabs(k), 0}, -k, list);
}

void BubbleMap::OnTouchCalculateDown(V3 E, V3 P, float k, std::vector<V3>& list) {
  const float yb = m_dropBottomY + Bubble::Width / 2;
  const float leftX = GetLeftBoundPosition(1).x, rightX = GetRightBoundPosition(1).x;
  MoveNode(m_pointSign, V3{rightX, yb, 0});
  // The x at which the line crosses the bottom height. If it lies between the walls, the shot
  // leaves there instead of bouncing.
  const float D = E.x + (yb - E.y) / k;
  Hit h = P.y > E.y ? GetFirstColliderBubbleNewDownToUp(E, P) : GetFirstColliderBubbleNewUpToDown(E, P);
  if (ContinueAtMirror(h, E, P, list)) return;
  if (h.found) {
    LandAt(E, P, h.cell, list);
    return;
  }
  if (leftX <= D && D <= rightX) {
    // The shot leaves the board through the bottom: a flag, not a cell, so that nothing
    // settles it into the grid.
    return EndWithoutCell(E, V3{D, yb, 0}, list);
  }
  // On the way down the sides swap: a positive slope moves left and a negative one right.
  const float wallX = k > 0 ? leftX : rightX;
  const V3 Q{wallX, E.y + k * (wallX - E.x), 0};
  list.push_back(E);
  OnTouchCalculate(false, Q, V3{Q.x - Sign(-k), Q.y - std::fabs(k), 0}, -k, list);
}

// ---- hit searches ----

BubbleMap::Hit BubbleMap::GetFirstColliderBubble(float k, V3 E, V3 P, int rowMax, int rowMin) const {
  return ScanRowsForHit(k, E, P, rowMax, rowMin, k > 0 ? 5 : 7, false);
}

BubbleMap::Hit BubbleMap::GetFirstColliderBubbleWithBound(float k, V3 E, V3 P, int rowMax, int rowMin) const {
  return ScanRowsForHit(k, E, P, rowMax, rowMin, k > 0 ? 0 : 11, true);
}

// Scans from the lowest row upward and returns the first match, which need not be the one nearest
// to E. Columns run in the direction of flight, from firstColumn to the edge: with firstColumn 5
// and k > 0, columns 0 to 4 are not looked at.
BubbleMap::Hit BubbleMap::ScanRowsForHit(float k, V3 E, V3 P, int rowMax, int rowMin, int firstColumn,
                                         bool aheadOnly) const {
  rowMax = std::min(rowMax, RowCount - 1);
  rowMin = std::max(rowMin, 0);
  const int to = k > 0 ? 11 : 0, step = k > 0 ? 1 : -1;
  for (int r = rowMax; r >= rowMin; --r) {
    for (int c = firstColumn; c != to + step; c += step) {
      const Bubble* b = m_bubbles[r][c].get();
      if (!b || Skippable(*b)) continue;
      V3 centre = GetBubblePosition(r, c);
      if (aheadOnly && centre.y < E.y) continue;
      if (DistanceToLine(E, P, centre) <= b->collideWidth() && HasPossiableConnectPoint(E, P, {r, c}))
        return {true, {r, c}};
    }
  }
  return {false, {0, 0}};
}

// One cell of the first-hit searches: it counts when the aim line passes within its
// collision width ahead of the emit point and a free cell can take the shot beside it.
void BubbleMap::ConsiderFirstHit(const Bubble& b, Vector2Int cell, V3 centre, V3 E, V3 P, Hit& best, float& bestDist,
                                 int& firstRow) const {
  // The distance test below uses an infinite line, so bubbles behind E have to be dropped first.
  if (!WithinRightAngle(centre - E, P - E)) return;
  if (DistanceToLine(E, P, centre) > b.collideWidth()) return;
  if (!HasPossiableConnectPoint(E, P, cell)) return;
  if (firstRow < 0) firstRow = cell.x;
  float d = V2::Distance(centre, E);
  if (!best.found || d < bestDist) {
    best = {true, cell};
    bestDist = d;
  }
}

BubbleMap::Hit BubbleMap::GetFirstColliderBubbleNewDownToUp(V3 E, V3 P) const {
  Hit best;
  float bestDist = 0;
  int firstRow = -1;
  for (int r = std::min(m_currentMaxRow, RowCount - 1); r >= 0; --r) {
    // After the first row with a hit, one more row is examined, because a bubble there can be
    // nearer to E. With a first hit in row 9, rows 9 and 8 compete and the loop stops at 7.
    if (firstRow >= 0 && r < firstRow - 1) break;
    for (int c = 0; c < ColCount; ++c) {
      const Bubble* b = m_bubbles[r][c].get();
      if (!b || Skippable(*b)) continue;
      V3 centre = GetBubblePosition(r, c);
      if (centre.y + Bubble::Width < E.y) continue;
      ConsiderFirstHit(*b, {r, c}, centre, E, P, best, bestDist, firstRow);
    }
  }
  return best;
}

BubbleMap::Hit BubbleMap::GetFirstColliderBubbleNewUpToDown(V3 E, V3 P) const {
  Hit best;
  float bestDist = 0;
  int firstRow = -1;
  for (int r = 0; r <= std::min(m_currentMaxRow, RowCount - 1); ++r) {
    if (firstRow >= 0 && r > firstRow + 1) break;
    for (int c = 0; c < ColCount; ++c) {
      const Bubble* b = m_bubbles[r][c].get();
      if (!b || Skippable(*b)) continue;
      V3 centre = GetBubblePosition(r, c);
      if (E.y < centre.y - Bubble::Width) continue;
      ConsiderFirstHit(*b, {r, c}, centre, E, P, best, bestDist, firstRow);
    }
  }
  return best;
}

BubbleMap::Hit BubbleMap::GetFirstColliderBubbleNew(V3 E, V3 P) const {
  return E.y < P.y ? GetFirstColliderBubbleNewDownToUp(E, P) : GetFirstColliderBubbleNewUpToDown(E, P);
}

std::vector<Vector2Int> BubbleMap::GetPossiableConnectPoint(V3 E, V3 P, Vector2Int cell) const {
  Vector2Int found[6];
  const int n = PossiableConnectPoints(E, P, cell, found);
  return {found, found + n};
}

int BubbleMap::PossiableConnectPoints(V3 E, V3 P, Vector2Int cell, Vector2Int (&out)[6]) const {
  int count = 0;
  // Odd rows are shifted half a cell to the right, so their neighbours above and below are columns
  // c and c + 1; for even rows they are c - 1 and c. Cell (3,4) has (4,4) and (4,5) below it, cell
  // (2,4) has (3,3) and (3,4).
  const int r = cell.x, c = cell.y, a = c + (r & 1);
  const Vector2Int all[6] = {{r + 1, a - 1}, {r + 1, a}, {r, c - 1}, {r, c + 1}, {r - 1, a - 1}, {r - 1, a}};
  // Points back towards the shooter, so the far side of the hit is ruled out. For a shot straight
  // up, the two lower neighbours and both side ones pass and the upper two fail.
  const V2 back = V2(E) - V2(P);
  for (int i = 0; i < 6; ++i) {
    const Vector2Int n = all[i];
    if (!IsOnBoard(n.x, n.y)) continue;
    if (!WithinRightAngle(back, kDirections[i])) continue;
    if (!IsFreeForLanding(n)) continue;
    if (DistanceToLine(E, P, GetBubblePosition(n)) > Bubble::Width / 2) continue;
    out[count++] = n;
  }
  return count;
}

// Picks the free neighbour farthest along the flight that is still no farther from E than the hit,
// and within half a width of the line: the last cell the shot crosses before impact. Returns the
// hit cell itself when every neighbour is taken, which LandAt recognises by testing the result.
Vector2Int BubbleMap::GetRoundNearestPoint(V3 E, V3 P, Vector2Int hit) const {
  const float d0 = V2::Distance(E, GetBubblePosition(hit));
  Vector2Int around[6];
  const int n = SurroundPoints(hit, around);
  int best = -1;
  float bestDist = -1;
  for (int i = 0; i < n; ++i) {
    if (!IsFreeForLanding(around[i])) continue;
    V3 centre = GetBubblePosition(around[i]);
    float d = V2::Distance(E, centre);
    if (d > d0 || DistanceToLine(E, P, centre) > Bubble::Width / 2) continue;
    if (d > bestDist) {
      best = i;
      bestDist = d;
    }
  }
  if (best >= 0) return around[best];
  // No neighbour qualifies (the segment starts within about a cell of the hit): land in
  // the first free cell that made the bubble a hit, else the free neighbour nearest to E.
  std::vector<Vector2Int> free = GetPossiableConnectPoint(E, P, hit);
  if (!free.empty()) return free.front();
  for (int i = 0; i < n; ++i) {
    if (!IsFreeForLanding(around[i])) continue;
    float d = V2::Distance(E, GetBubblePosition(around[i]));
    // bestDist still holds -1 from the first loop, so the `best < 0` test has to let the first
    // free cell in.
    if (best < 0 || d < bestDist) {
      best = i;
      bestDist = d;
    }
  }
  return best >= 0 ? around[best] : hit;
}

// Takes the first empty top cell within half a width of the line, scanning left to right for k > 0
// and right to left otherwise. It reads the grid directly, so a passable transparent bubble counts
// as occupied here, unlike in IsFreeForLanding.
Vector2Int BubbleMap::GetTopNearestPoint(V3 E, V3 P, float k) const {
  const float half = Bubble::Width / 2;
  if (k > 0) {
    for (int c = 0; c < ColCount; ++c)
      if (!m_bubbles[0][c] && DistanceToLine(E, P, GetBubblePosition(0, c)) <= half) return {0, c};
  } else {
    for (int c = ColCount - 1; c >= 0; --c)
      if (!m_bubbles[0][c] && DistanceToLine(E, P, GetBubblePosition(0, c)) <= half) return {0, c};
  }
  // Never an occupied cell: the free top cell nearest to the line.
  int best = -1;
  float bestDist = 0;
  for (int c = 0; c < ColCount; ++c) {
    if (m_bubbles[0][c]) continue;
    float d = DistanceToLine(E, P, GetBubblePosition(0, c));
    if (best < 0 || d < bestDist) {
      best = c;
      bestDist = d;
    }
  }
  // A full top row gives {-1, -1}; the caller checks for the negative column.
  return {best >= 0 ? 0 : -1, best};
}

}  // namespace Game
