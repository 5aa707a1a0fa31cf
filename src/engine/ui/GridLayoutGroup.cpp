/*
 * Places children in equal cells and reports the size such a grid would like to have. SetLayout
 * first settles how many cells fit or are fixed per axis, then how many are really occupied,
 * aligns that occupied block inside the padding and finally gives each child its cell.
 * GetPreferredSize answers from the child count and the constraint; a flexible grid's height also
 * depends on its current width, so the width has to be settled first.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace eng {

ENG_REGISTER_COMPONENT(GridLayoutGroup);

void GridLayoutGroup::DescribeFields(FieldList<GridLayoutGroup>& f) {
  f.Inherit<LayoutGroup>();
  f.Add("cellSize", &GridLayoutGroup::cellSize);
  f.Add("spacing", &GridLayoutGroup::spacing);
  f.Enum("startCorner", &GridLayoutGroup::startCorner,
         {{"UpperLeft", Corner::UpperLeft},
          {"UpperRight", Corner::UpperRight},
          {"LowerLeft", Corner::LowerLeft},
          {"LowerRight", Corner::LowerRight}});
  f.Enum("startAxis", &GridLayoutGroup::startAxis, {{"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}});
  f.Enum("constraint", &GridLayoutGroup::constraint,
         {{"Flexible", Constraint::Flexible},
          {"FixedColumnCount", Constraint::FixedColumnCount},
          {"FixedRowCount", Constraint::FixedRowCount}});
  f.Add("constraintCount", &GridLayoutGroup::constraintCount);
}

namespace {
// Division rounded up, for counting lines: 7 children in lines of 3 need 3 lines.
int CeilDiv(int n, int d) { return d <= 0 ? 0 : (n + d - 1) / d; }
}  // namespace

float GridLayoutGroup::GetPreferredSize(int axis) const {
  int n = static_cast<int>(Children().size());
  int count = std::max(1, constraintCount);
  if (axis == 0) {
    // With no fixed count the preferred width aims at a roughly square grid: 10 children give 4
    // columns, the square root 3.16 rounded up.
    int cols = constraint == Constraint::FixedColumnCount ? count
               : constraint == Constraint::FixedRowCount
                   ? CeilDiv(n, count)
                   : static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    cols = std::max(cols, 1);
    return padding.horizontal() + cellSize.x * cols + spacing.x * (cols - 1);
  }
  int rows;
  if (constraint == Constraint::FixedColumnCount) rows = CeilDiv(n, count);
  else if (constraint == Constraint::FixedRowCount) rows = count;
  else {
    float width = Rect() ? Rect()->size().x : 0;
    // A row of k cells has only k - 1 gaps, so one spacing is added before dividing: width 320
    // without padding, cells of 100 and spacing 10 give 330 / 110 = 3 columns. The small constant
    // keeps rounding error from losing a column that just fits.
    int cols = std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                       (cellSize.x + spacing.x))));
    rows = CeilDiv(n, cols);
  }
  // An empty grid still asks for the height of one row.
  rows = std::max(rows, 1);
  return padding.vertical() + cellSize.y * rows + spacing.y * (rows - 1);
}

void GridLayoutGroup::SetLayout() {
  RectTransform* self = Rect();
  if (!self) return;
  auto children = Children();
  int n = static_cast<int>(children.size());
  if (n == 0) return;
  Vector2 size = self->size();
  int cellsX = 1, cellsY = 1;
  int count = std::max(1, constraintCount);
  if (constraint == Constraint::FixedColumnCount) {
    cellsX = count;
    cellsY = std::max(1, CeilDiv(n, cellsX));
  } else if (constraint == Constraint::FixedRowCount) {
    cellsY = count;
    cellsX = std::max(1, CeilDiv(n, cellsY));
  } else {
    cellsX = cellSize.x + spacing.x <= 0
                 ? INT_MAX
                 : std::max(1, static_cast<int>(std::floor((size.x - padding.horizontal() + spacing.x + 0.001f) /
                                                           (cellSize.x + spacing.x))));
    cellsY = cellSize.y + spacing.y <= 0
                 ? INT_MAX
                 : std::max(1, static_cast<int>(std::floor((size.y - padding.vertical() + spacing.y + 0.001f) /
                                                           (cellSize.y + spacing.y))));
  }
  // Relies on the order of the Corner values: odd ones are on the right, and those from 2 up are
  // at the bottom. UpperRight is 1 and gives (1, 0); LowerLeft is 2 and gives (0, 1).
  int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
  int perMain, actualX, actualY;
  // perMain is the number of cells before wrapping, while actualX and actualY cover only occupied
  // cells, so alignment ignores empty ones. Two children where three columns fit give perMain 3
  // but actualX 2.
  if (startAxis == Axis::Horizontal) {
    perMain = cellsX;
    actualX = std::clamp(cellsX, 1, n);
    actualY = std::clamp(cellsY, 1, CeilDiv(n, perMain));
  } else {
    perMain = cellsY;
    actualY = std::clamp(cellsY, 1, n);
    actualX = std::clamp(cellsX, 1, CeilDiv(n, perMain));
  }
  Vector2 required{actualX * cellSize.x + (actualX - 1) * spacing.x, actualY * cellSize.y + (actualY - 1) * spacing.y};
  // The space left over is shared out by the alignment factor: width 400, no padding, a block of
  // 320 and a factor of 0.5 start the block at 40.
  float startX = padding.left + (size.x - (required.x + padding.horizontal())) * AlignmentOnAxis(0);
  float startY = padding.top + (size.y - (required.y + padding.vertical())) * AlignmentOnAxis(1);
  for (int i = 0; i < n; ++i) {
    int px, py;
    if (startAxis == Axis::Horizontal) {
      px = i % perMain;
      py = i / perMain;
    } else {
      px = i / perMain;
      py = i % perMain;
    }
    // Starting from the right or the bottom mirrors the index within the occupied block: with
    // three columns, column 0 becomes 2.
    if (cornerX == 1) px = actualX - 1 - px;
    if (cornerY == 1) py = actualY - 1 - py;
    SetChild(children[i], 0, startX + (cellSize.x + spacing.x) * px, cellSize.x);
    SetChild(children[i], 1, startY + (cellSize.y + spacing.y) * py, cellSize.y);
  }
}

}  // namespace eng
