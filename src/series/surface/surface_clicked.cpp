#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "canvas/canvas3d.h"
#include "core/exceptions.h"
#include "engine/axis_panel.h"
#include "series/surface/surface_series.h"

namespace quil {

namespace {

// Even-odd: whether (x, y) lies inside the polygon's outline.
bool PointInPolygon(int x, int y, const std::array<TPoint, 4>& polygon) {
  bool inside = false;
  for (int i = 0, j = 3; i < 4; j = i++) {
    const TPoint& a = polygon[i];
    const TPoint& b = polygon[j];
    if ((a.Y > y) != (b.Y > y) &&
        x < (double(b.X) - a.X) * (double(y) - a.Y) / (double(b.Y) - a.Y) + a.X)
      inside = !inside;
  }
  return inside;
}

// Every pixel a value between low and high maps to lies between the two answered. A mapping
// keeps the order of positive values; a logarithmic one sends the others to its minimum's end,
// which the smallest positive value need not reach.
std::array<int, 2> PixelSpan(const TAxisMapping& mapping, double low, double high) {
  std::array<int, 2> span{mapping.CalcPosValue(low), mapping.CalcPosValue(high)};
  if (low <= 0 && high > 0) {
    const int tiny = mapping.CalcPosValue(std::numeric_limits<double>::denorm_min());
    span = {std::min({span[0], span[1], tiny}), std::max({span[0], span[1], tiny})};
  }
  return {std::min(span[0], span[1]), std::max(span[0], span[1])};
}

// Projected corners are rounded to pixels, and so is every corner of a cell inside the bounds.
constexpr int kRoundingRoom = 2;

// A block up to this many cells has its own heights read: far cheaper than testing its cells,
// and its box then shrinks from every height of the surface to its own.
constexpr int64_t kHeightReadCells = 1024;

// Whether the pixel lies within the bounds of the box's projected corners; a box beyond the
// pixel range has no bounds to go by.
bool ProjectedBoxMayHold(const TCanvas3D& canvas, const std::array<int, 2>& x, const std::array<int, 2>& y,
                         const std::array<int, 2>& z, TPoint pixel) {
  TRect bounds{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), std::numeric_limits<int>::min(),
               std::numeric_limits<int>::min()};
  try {
    for (int corner = 0; corner < 8; ++corner) {
      const TPoint p = canvas.Calculate3DPosition(x[corner & 1], y[(corner >> 1) & 1], z[corner >> 2]);
      bounds = {std::min(bounds.Left, p.X), std::min(bounds.Top, p.Y), std::max(bounds.Right, p.X),
                std::max(bounds.Bottom, p.Y)};
    }
  } catch (const ERangeError&) {
    return true;
  }
  return pixel.X >= bounds.Left - kRoundingRoom && pixel.X <= bounds.Right + kRoundingRoom &&
         pixel.Y >= bounds.Top - kRoundingRoom && pixel.Y <= bounds.Bottom + kRoundingRoom;
}

// The lowest and highest finite height at the grid positions, or nothing when none has one.
std::optional<std::array<double, 2>> HeightRange(const TGridIndex& grid, const TValueReader& heights,
                                                 const std::array<int, 2>& columns, const std::array<int, 2>& rows) {
  double low = std::numeric_limits<double>::infinity(), high = -low;
  for (int x = columns[0]; x <= columns[1]; ++x)
    for (int z = rows[0]; z <= rows[1]; ++z) {
      const int point = grid(x, z);
      if (point < 0 || !std::isfinite(heights[point])) continue;
      low = std::min(low, heights[point]);
      high = std::max(high, heights[point]);
    }
  if (low > high) return std::nullopt;
  return std::array<double, 2>{low, high};
}

}  // namespace

int TSurfaceSeries::Clicked(int x, int y) {
  if (DirtyGrid() || Count() == 0 || !ParenrOvede()) return -1;
  PrepareCalcPos();
  const TCanvas3D& canvas = Canvas();
  for (int i = 0; i < Count(); ++i) {
    if (!PointDrawable(i)) continue;
    const TPoint p = CalcPointPos(i);
    const TPoint projected = canvas.Calculate3DPosition(p.X, p.Y, CalcPointDepth(i));
    if (std::abs(projected.X - x) < 4 && std::abs(projected.Y - y) < 4) return i;
  }
  return -1;
}

int TSurfaceSeries::ClickedCell(int x, int y) {
  const std::optional<TPlacedCell> cell = CellAt(x, y);
  return cell ? cell->Corners[0] : -1;
}

std::optional<TSurfaceSeries::TPlacedCell> TSurfaceSeries::CellAt(int x, int y) {
  const std::optional<TCellWalk> walk = NearFirstWalk();
  if (!walk) return std::nullopt;
  TPlacedCell cell;
  const int64_t found = FirstHoldingCell(
      walk->Rows, walk->Columns, [&](const TCellBlock& block) { return BlockMayReach(*walk, block, {x, y}); },
      [&](int row, int column) {
        return PlaceCell(walk->Column(column), walk->Row(row), cell) && PointInPolygon(x, y, cell.Outline);
      });
  if (found < 0) return std::nullopt;
  PlaceCell(walk->Column(static_cast<int>(found % walk->Columns)), walk->Row(static_cast<int>(found / walk->Columns)),
            cell);
  return cell;
}

// The walk of the drawing turned round, so the near cells come first: the same cells, reached
// from their other row.
void TSurfaceSeries::VisitCellsNearFirst(const TCellVisitor& visit) {
  const std::optional<TCellWalk> walk = NearFirstWalk();
  if (!walk) return;
  TPlacedCell cell;
  for (int row = 0; row < walk->Rows; ++row)
    for (int column = 0; column < walk->Columns; ++column)
      if (PlaceCell(walk->Column(column), walk->Row(row), cell) && visit(cell)) return;
}

std::optional<TCellWalk> TSurfaceSeries::NearFirstWalk() {
  if (DirtyGrid() || Count() == 0 || !ParenrOvede()) return std::nullopt;
  SetCellDirections(-1, -1);
  PrepareCalcPos();
  const TCellsOrientation o = Orientation();
  if (o.IncZ > 0 ? o.InitZ >= o.EndZ : o.InitZ <= o.EndZ) return std::nullopt;
  iNextZCell_ = -iNextZCell_;
  TCellWalk walk;
  walk.FirstRow = o.EndZ;
  walk.RowStep = -o.IncZ;
  walk.Rows = (o.InitZ + o.IncZ - o.EndZ) / walk.RowStep + 1;
  walk.FirstColumn = o.InitX;
  walk.ColumnStep = o.IncX;
  walk.Columns = std::max(0, (o.EndX - o.InitX) / o.IncX);
  return walk;
}

bool TSurfaceSeries::PlaceCell(int column, int row, TPlacedCell& cell) {
  if (!ExistFourGridIndex(column, row)) return false;
  for (int i = 0; i < 4; ++i) {
    cell.Corners[i] = ValueIndex(i);
    if (!PointDrawable(cell.Corners[i])) return false;
  }
  const TCanvas3D& canvas = Canvas();
  const int z0 = CalcPointDepth(cell.Corners[0]), z2 = CalcPointDepth(cell.Corners[2]);
  for (int i = 0; i < 4; ++i) {
    const TPoint p = CalcPointPos(cell.Corners[i]);
    cell.Outline[i] = canvas.Calculate3DPosition(p.X, p.Y, i < 2 ? z0 : z2);
  }
  return true;
}

// A cell's corners lie within its columns' and rows' values (a regular grid's points within half
// a step of them) and between the lowest and highest height, so the projected box of those
// values holds every cell of the block, as the projection of a box is the hull of its corners.
bool TSurfaceSeries::BlockMayReach(const TCellWalk& walk, const TCellBlock& block, TPoint pixel) const {
  const auto gridSpan = [](int first, int last, int next) {
    return std::array<int, 2>{std::min(first, last) + std::min(0, next), std::max(first, last) + std::max(0, next)};
  };
  const std::array<int, 2> columns =
      gridSpan(walk.Column(block.FirstColumn), walk.Column(block.EndColumn - 1), INextXCell());
  const std::array<int, 2> rows = gridSpan(walk.Row(block.FirstRow), walk.Row(block.EndRow - 1), INextZCell());
  const double slack = GridValueSlack();
  const std::array<int, 2> x = PixelSpan(iCalcX_, GridXValue(columns[0]) - slack, GridXValue(columns[1]) + slack);
  const std::array<int, 2> z = PixelSpan(iCalcZ_, GridZValue(rows[0]) - slack, GridZValue(rows[1]) + slack);
  const TCanvas3D& canvas = Canvas();
  if (!ProjectedBoxMayHold(canvas, x, PixelSpan(iCalcY_, YValues().MinValue(), YValues().MaxValue()), z, pixel))
    return false;
  if (int64_t(block.EndRow - block.FirstRow) * (block.EndColumn - block.FirstColumn) > kHeightReadCells) return true;
  const std::optional<std::array<double, 2>> heights = HeightRange(GridIndex(), iYValue_, columns, rows);
  return heights && ProjectedBoxMayHold(canvas, x, PixelSpan(iCalcY_, (*heights)[0], (*heights)[1]), z, pixel);
}

}  // namespace quil
