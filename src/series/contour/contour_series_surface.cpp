/*
 * Lets a surface series draw a contour series' level lines cell by cell, in among its own cells,
 * with each line at its level's height. SurfaceDrawingLines chooses the one surface that does
 * this. BeginSurfaceCells projects the lines, sorts their segments by cell and keeps them in
 * surfaceLines_. HasInSurfaceCell and DrawInSurfaceCell then read surfaceLines_ for single cells,
 * and EndSurfaceCells releases it. Without a BeginSurfaceCells that returned true, the cell calls
 * find nothing and draw nothing.
 */
#include <algorithm>

#include "canvas/canvas3d.h"
#include "engine/axis_panel.h"
#include "series/contour/contour_series.h"
#include "series/contour/contour_surface_lines.h"
#include "series/contour/grid_projector.h"
#include "series/contour/grid_values.h"
#include "series/surface/surface_series.h"

namespace quil {

namespace {

// The grid index is rebuilt when it is out of date, so that NumX and NumZ describe the current
// points.
const TGridIndex& FreshGridIndex(TCustom3DGridSeries& series) {
  if (series.DirtyGrid()) series.FillGridIndex();
  return series.GridIndex();
}

}  // namespace

bool TContourSeries::DrawnWith(TSurfaceSeries& surface) {
  // Lines on the surface need the series to be placed on its surface, active, with a visible pen
  // and with points.
  if (!onSurface_ || !Active() || !Pen().Visible() || Count() == 0) return false;
  if (!surface.Active() || surface.Count() == 0 || surface.ParenrOvede() != ParenrOvede()) return false;
  const TGridIndex& own = FreshGridIndex(*this);
  const TGridIndex& theirs = FreshGridIndex(surface);
  // Both grids must have the same number of positions in X and in Z for the cells to match up.
  return own.NumX() == theirs.NumX() && own.NumZ() == theirs.NumZ();
}

// The first surface of the chart that suits draws the lines, once.
TSurfaceSeries* TContourSeries::SurfaceDrawingLines() {
  TCustomAxisPanel* chart = ParenrOvede();
  if (!chart) return nullptr;
  for (int i = 0; i < chart->SeriesCount(); ++i)
    if (auto* surface = dynamic_cast<TSurfaceSeries*>(&chart->Series(i)); surface && DrawnWith(*surface)) return surface;
  return nullptr;
}

bool TContourSeries::BeginSurfaceCells(TSurfaceSeries& surface) {
  // A surface that is not the chosen one gets false, and surfaceLines_ stays as it was.
  if (SurfaceDrawingLines() != &surface) return false;
  // drawnLines_ is refilled here and then kept by DrawAllValues, which skips drawing the lines
  // itself.
  drawnLines_.clear();
  const TGridValues grid(*this);
  if (grid.Empty() || std::isnan(grid.Minimum())) return false;
  const std::vector<double> levels = levelChoice_.LevelsFor(grid.Minimum(), grid.Maximum());
  TContourLineSet lines = ContourLines(grid.Grid(), levels);
  const TGridProjector at(*this, grid, ParenrOvede()->Canvas());
  // projected is indexed like lines.Points, so a segment's From and To index both of them.
  std::vector<TPointFloat> projected(lines.Points.size());
  for (const TContourPiece& piece : lines.Pieces) {
    TDrawnLine line{piece.Level, {}};
    const double level = levels[static_cast<std::size_t>(piece.Level)];
    for (int i = piece.First; i < piece.First + piece.Count; ++i) {
      const TContourPoint& p = lines.Points[static_cast<std::size_t>(i)];
      // Unlike DrawLines, every point is always projected at its own level's height, never at the
      // floor.
      projected[static_cast<std::size_t>(i)] = at.At(p.X, p.Y, level);
      line.Points.push_back(projected[static_cast<std::size_t>(i)]);
    }
    if (piece.Closed) line.Points.push_back(line.Points.front());
    drawnLines_.push_back(std::move(line));
  }
  std::vector<TColor> colors;
  // One colour per level, looked up by a segment's Level while the cells are drawn.
  for (double level : levels) colors.push_back(colorEachLevel_ ? GetValueColorValue(level) : Pen().Color());
  const int columns = grid.Grid().Columns, rows = grid.Grid().Rows;
  // The cells are built while lines is still intact; the lines are moved into surfaceLines_ only
  // afterwards.
  TCellSegments cells(lines, columns, rows);
  surfaceLines_ = std::make_unique<TSurfaceLines>(
      TSurfaceLines{std::move(lines), std::move(projected), std::move(cells), std::move(colors)});
  return true;
}

// Grid positions count from 1, the contour grid's cells from 0.
bool TContourSeries::HasInSurfaceCell(int column, int row) const {
  return surfaceLines_ && !surfaceLines_->Cells.In(column - 1, row - 1).empty();
}

void TContourSeries::DrawInSurfaceCell(int column, int row) {
  if (!surfaceLines_) return;
  // As in HasInSurfaceCell, the grid position counting from 1 becomes a cell index counting from
  // 0.
  const std::span<const TCellSegment> segments = surfaceLines_->Cells.In(column - 1, row - 1);
  if (segments.empty()) return;
  TCanvas3D& canvas = ParenrOvede()->Canvas();
  canvas.SetAntiAlias(true);
  canvas.Brush().SetStyle(bsClear);
  // The pen colour changes only when a segment's level differs from the one before; -1 forces a
  // colour for the first segment.
  int level = -1;
  for (const TCellSegment& s : segments) {
    if (s.Level != level) {
      level = s.Level;
      canvas.AssignVisiblePenColor(Pen(), surfaceLines_->LevelColors[static_cast<std::size_t>(level)]);
    }
    const TPointFloat ends[2] = {surfaceLines_->Projected[static_cast<std::size_t>(s.From)],
                                 surfaceLines_->Projected[static_cast<std::size_t>(s.To)]};
    canvas.PolylineFloat(ends, 2);
  }
}

// After this, HasInSurfaceCell answers false and DrawInSurfaceCell draws nothing, until the next
// BeginSurfaceCells.
void TContourSeries::EndSurfaceCells() { surfaceLines_.reset(); }

}  // namespace quil
