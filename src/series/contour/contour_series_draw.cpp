#include <cmath>

#include "canvas/canvas3d.h"
#include "engine/axis_panel.h"
#include "series/contour/contour_bands.h"
#include "series/contour/contour_lines.h"
#include "series/contour/contour_series.h"
#include "series/contour/grid_projector.h"
#include "series/contour/grid_values.h"

namespace quil {

namespace {

// A band's colour: the palette's colour at the middle of its values.
double BandMiddle(const std::vector<double>& levels, int band, const TGridValues& grid) {
  const double lo = band == 0 ? grid.Minimum() : levels[band - 1];
  const double hi = band == static_cast<int>(levels.size()) ? grid.Maximum() : levels[band];
  return (lo + hi) / 2;
}

}  // namespace

// Lines drawn with a surface's cells are that surface's drawing's, before or after this one.
void TContourSeries::DrawAllValues() {
  TCustomAxisPanel* chart = ParenrOvede();
  const bool withSurface = DrawnWithASurface();
  if (!withSurface) drawnLines_.clear();
  if (Count() == 0 || !chart) return;
  const TGridValues grid(*this);
  if (grid.Empty() || std::isnan(grid.Minimum())) return;
  const std::vector<double> levels = levelChoice_.LevelsFor(grid.Minimum(), grid.Maximum());
  const TGridProjector at(*this, grid, chart->Canvas());
  chart->Canvas().SetBackMode(cbmTransparent);
  if (filled_) DrawBands(grid, at, levels);
  if (!withSurface) DrawLines(grid, at, levels);
}

// Each polygon with its holes is one path: the rings one after the other, joined by a step from
// the outer ring's first point to each hole and back, which the fill cancels out. A stroke of the
// band's own colour along each ring closes the hair-thin seams anti-aliasing leaves between
// neighbouring bands.
void TContourSeries::DrawBands(const TGridValues& grid, const TGridProjector& at, const std::vector<double>& levels) {
  const TContourBandSet bands = ContourBands(grid.Grid(), levels);
  TCanvas3D& canvas = ParenrOvede()->Canvas();
  const double floor = FloorHeight();
  std::vector<TPointFloat> path, ring;
  for (const TContourPolygon& polygon : bands.Polygons) {
    const double height = onSurface_ ? BandMiddle(levels, polygon.Band, grid) : floor;
    const TColor color = GetValueColorValue(BandMiddle(levels, polygon.Band, grid));
    path.clear();
    for (int r = polygon.FirstRing; r < polygon.FirstRing + polygon.RingCount; ++r) {
      const TContourRing& rr = bands.Rings[r];
      for (int i = 0; i <= rr.Count; ++i) {
        const TContourPoint& p = bands.Points[rr.First + i % rr.Count];
        path.push_back(at.At(p.X, p.Y, height));
      }
      if (r > polygon.FirstRing) path.push_back(path.front());
    }
    canvas.Pen().SetStyle(psClear);
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(color);
    canvas.PolygonFloat(path.data(), static_cast<int>(path.size()));
    canvas.Pen().SetStyle(psSolid);
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetColor(color);
    for (int r = polygon.FirstRing; r < polygon.FirstRing + polygon.RingCount; ++r) {
      const TContourRing& rr = bands.Rings[r];
      ring.clear();
      for (int i = 0; i <= rr.Count; ++i) {
        const TContourPoint& p = bands.Points[rr.First + i % rr.Count];
        ring.push_back(at.At(p.X, p.Y, height));
      }
      canvas.PolylineFloat(ring.data(), static_cast<int>(ring.size()));
    }
  }
}

void TContourSeries::DrawLines(const TGridValues& grid, const TGridProjector& at, const std::vector<double>& levels) {
  if (!Pen().Visible()) return;
  const TContourLineSet lines = ContourLines(grid.Grid(), levels);
  TCanvas3D& canvas = ParenrOvede()->Canvas();
  canvas.Brush().SetStyle(bsClear);
  const double floor = FloorHeight();
  for (const TContourPiece& piece : lines.Pieces) {
    const double level = levels[static_cast<std::size_t>(piece.Level)];
    canvas.AssignVisiblePenColor(Pen(), colorEachLevel_ ? GetValueColorValue(level) : Pen().Color());
    TDrawnLine line{piece.Level, {}};
    const double height = onSurface_ ? level : floor;
    for (int i = 0; i < piece.Count + (piece.Closed ? 1 : 0); ++i) {
      const TContourPoint& p = lines.Points[piece.First + i % piece.Count];
      line.Points.push_back(at.At(p.X, p.Y, height));
    }
    canvas.PolylineFloat(line.Points.data(), static_cast<int>(line.Points.size()));
    drawnLines_.push_back(std::move(line));
  }
}

}  // namespace quil
