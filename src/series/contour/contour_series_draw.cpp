/*
 * Draws a contour series on its own: it picks levels from the grid's value range, fills the bands
 * between them with palette colours, then strokes the level lines and draws their labels.
 * DrawAllValues builds one TGridValues and one TGridProjector per drawing and passes them to
 * DrawBands and DrawLines. drawnLines_ and placedLabels_ are shared between steps. DrawLines fills
 * drawnLines_, PlaceLabels reads it to fill placedLabels_, and then the stroking loop and
 * DrawLabels read placedLabels_. Labels are therefore placed before any line is stroked, so that
 * lines can stop short of the label boxes.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "canvas/canvas3d.h"
#include "engine/axis_panel.h"
#include "engine/series_marks.h"
#include "series/contour/contour_bands.h"
#include "series/contour/contour_labels.h"
#include "series/contour/contour_lines.h"
#include "series/contour/contour_series.h"
#include "series/contour/grid_projector.h"
#include "series/contour/grid_values.h"

namespace quil {

namespace {

// Label text colour, set after the marks' font is assigned, so it overrides that font's own
// colour.
constexpr TColor kLabelColor = 0x202020;

// Levels written with one decimal more than their spacing needs, without trailing zeros.
std::vector<std::string> LevelTexts(const std::vector<double>& levels) {
  // step becomes the smallest gap between neighbouring levels; it stays 0 when there are fewer
  // than two levels.
  double step = 0;
  for (std::size_t i = 1; i < levels.size(); ++i)
    if (const double d = levels[i] - levels[i - 1]; step == 0 || d < step) step = d;
  // For example, a step of 0.25 gives ceil(0.60) + 1 = 2 decimals, and a step of 10 gives ceil(-1)
  // + 1 = 0 decimals. With no step, 3 decimals are used.
  const int decimals = step > 0 ? std::clamp(static_cast<int>(std::ceil(-std::log10(step))) + 1, 0, 12) : 3;
  std::vector<std::string> texts;
  for (double level : levels) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, level);
    std::string t = text;
    // Zeros are trimmed only after a decimal point, so "100" keeps its zeros; with 2 decimals, 0.5
    // prints "0.50" and ends as "0.5".
    if (t.find('.') != std::string::npos) {
      while (t.back() == '0') t.pop_back();
      if (t.back() == '.') t.pop_back();
    }
    // A small negative value rounded to zero prints as "-0".
    if (t == "-0") t = "0";
    texts.push_back(t);
  }
  return texts;
}

// A band's colour: the palette's colour at the middle of its values.
double BandMiddle(const std::vector<double>& levels, int band, const TGridValues& grid) {
  // Band 0 lies below the first level and band levels.size() above the last, so the outer bands
  // take the grid's extremes. For example, with levels {10, 20}, minimum 4 and maximum 27, bands
  // 0, 1 and 2 give 7, 15 and 23.5.
  const double lo = band == 0 ? grid.Minimum() : levels[band - 1];
  const double hi = band == static_cast<int>(levels.size()) ? grid.Maximum() : levels[band];
  return (lo + hi) / 2;
}

}  // namespace

// Lines drawn with a surface's cells are that surface's drawing's, before or after this one.
void TContourSeries::DrawAllValues() {
  TCustomAxisPanel* chart = ParenrOvede();
  // When a surface draws this series' lines among its cells, drawnLines_ already holds the lines
  // BeginSurfaceCells projected, so they are kept and only the bands are drawn here.
  const bool withSurface = SurfaceDrawingLines() != nullptr;
  if (!withSurface) drawnLines_.clear();
  // Labels are placed afresh in every drawing; with a surface no labels are placed, since
  // DrawLines is not called.
  placedLabels_.clear();
  if (Count() == 0 || !chart) return;
  const TGridValues grid(*this);
  // Nothing is drawn for a grid smaller than 2 x 2 or one with no finite value.
  if (grid.Empty() || std::isnan(grid.Minimum())) return;
  const std::vector<double> levels = levelChoice_.LevelsFor(grid.Minimum(), grid.Maximum());
  const TGridProjector at(*this, grid, chart->Canvas());
  chart->Canvas().SetBackMode(cbmTransparent);
  // Bands are drawn first, so that the lines lie on top of them.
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
    // On the surface each band sits at the height of its middle value; otherwise every band lies
    // flat at the floor.
    const double height = onSurface_ ? BandMiddle(levels, polygon.Band, grid) : floor;
    const TColor color = GetValueColorValue(BandMiddle(levels, polygon.Band, grid));
    path.clear();
    for (int r = polygon.FirstRing; r < polygon.FirstRing + polygon.RingCount; ++r) {
      const TContourRing& rr = bands.Rings[r];
      // The loop runs to i == Count so that i % Count repeats the ring's first point and closes
      // it.
      for (int i = 0; i <= rr.Count; ++i) {
        const TContourPoint& p = bands.Points[rr.First + i % rr.Count];
        path.push_back(at.At(p.X, p.Y, height));
      }
      if (r > polygon.FirstRing) path.push_back(path.front());
    }
    // The fill has no outline; the seams are covered by the strokes below.
    canvas.Pen().SetStyle(psClear);
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(color);
    canvas.PolygonFloat(path.data(), static_cast<int>(path.size()));
    canvas.Pen().SetStyle(psSolid);
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetColor(color);
    // Each ring is stroked separately, so the joining steps of the fill path are never drawn.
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
  // With an invisible pen, no lines are added to drawnLines_ and no labels are placed or drawn.
  if (!Pen().Visible()) return;
  const TContourLineSet lines = ContourLines(grid.Grid(), levels);
  TCanvas3D& canvas = ParenrOvede()->Canvas();
  canvas.Brush().SetStyle(bsClear);
  const double floor = FloorHeight();
  for (const TContourPiece& piece : lines.Pieces) {
    TDrawnLine line{piece.Level, {}};
    // piece.Level is an index into levels, used both for the height and, later, for the colour and
    // the label text.
    const double height = onSurface_ ? levels[static_cast<std::size_t>(piece.Level)] : floor;
    // A closed piece repeats its first point so that the polyline ends where it started.
    for (int i = 0; i < piece.Count + (piece.Closed ? 1 : 0); ++i) {
      const TContourPoint& p = lines.Points[piece.First + i % piece.Count];
      line.Points.push_back(at.At(p.X, p.Y, height));
    }
    drawnLines_.push_back(std::move(line));
  }
  // Labels are placed before stroking, so each line can leave gaps at its own label boxes.
  if (labels_) PlaceLabels(canvas, levels);
  std::vector<TLabelBox> own;
  // Index l matches label.Line, because PlaceLabels passes the lines in drawnLines_ order.
  for (std::size_t l = 0; l < drawnLines_.size(); ++l) {
    const TDrawnLine& line = drawnLines_[l];
    const double level = levels[static_cast<std::size_t>(line.Level)];
    canvas.AssignVisiblePenColor(Pen(), colorEachLevel_ ? GetValueColorValue(level) : Pen().Color());
    own.clear();
    for (const TContourLabel& label : placedLabels_)
      if (label.Line == static_cast<int>(l)) own.push_back(label.Box);
    if (own.empty()) {
      canvas.PolylineFloat(line.Points.data(), static_cast<int>(line.Points.size()));
      continue;
    }
    // OutsideBoxes splits the line into the parts that lie outside the label boxes, and each part
    // is stroked as its own polyline.
    for (const std::vector<TPointFloat>& part : OutsideBoxes(line.Points, own))
      canvas.PolylineFloat(part.data(), static_cast<int>(part.size()));
  }
  if (labels_) DrawLabels(canvas, levels);
}

// Labels keep a margin of a third of the text's height around their text, clear of lines.
void TContourSeries::PlaceLabels(TCanvas3D& canvas, const std::vector<double>& levels) {
  // The marks' font is assigned first, so that TextWidth and TextHeight measure with the font the
  // labels are drawn in.
  canvas.AssignFont(Marks().Font());
  std::vector<TPointFloat> sizes;
  for (const std::string& text : LevelTexts(levels)) {
    // For example, a text 30 wide and 12 high gets a margin of 4 and a box of 38 x 20.
    const float margin = static_cast<float>(canvas.TextHeight(text)) / 3;
    sizes.push_back({static_cast<float>(canvas.TextWidth(text)) + 2 * margin,
                     static_cast<float>(canvas.TextHeight(text)) + 2 * margin});
  }
  std::vector<TLabelledLine> lines;
  // Each entry keeps the address of a line's points in drawnLines_, so drawnLines_ must not change
  // size while these entries are in use.
  for (const TDrawnLine& line : drawnLines_) lines.push_back({line.Level, &line.Points});
  // The chart's bounds are passed to PlaceContourLabels as the area the labels are placed in.
  const TRect bounds = ParenrOvede()->ChartBounds();
  placedLabels_ = PlaceContourLabels(lines, sizes, {static_cast<double>(bounds.Left), static_cast<double>(bounds.Top),
                                                    static_cast<double>(bounds.Right), static_cast<double>(bounds.Bottom)});
}

void TContourSeries::DrawLabels(TCanvas3D& canvas, const std::vector<double>& levels) {
  canvas.AssignFont(Marks().Font());
  canvas.Font().SetColor(kLabelColor);
  canvas.SetBackMode(cbmTransparent);
  // Text is centred horizontally on x and hangs down from y.
  canvas.SetTextAlign(TA_CENTER | TA_TOP);
  const std::vector<std::string> texts = LevelTexts(levels);
  for (const TContourLabel& label : placedLabels_) {
    const std::string& text = texts[static_cast<std::size_t>(label.Level)];
    // Starting the text half its height above the box's middle centres it vertically. For example,
    // a box from 100 to 120 with 12-pixel text puts the text's top at 104.
    const double middle = (label.Box.Top + label.Box.Bottom) / 2;
    canvas.TextOut(static_cast<int>(std::lround((label.Box.Left + label.Box.Right) / 2)),
                   static_cast<int>(std::lround(middle - canvas.TextHeight(text) / 2.0)), text);
  }
}

}  // namespace quil
