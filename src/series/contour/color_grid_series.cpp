/*
 * Implements a heat-map grid series. It registers the class with two persistent floor properties,
 * works out the floor height, and draws each grid cell as a flat quadrilateral at that height.
 * Each cell is coloured by the mean of its four corner values.
 */
#include "series/contour/color_grid_series.h"

#include <cmath>
#include <memory>

#include "canvas/canvas3d.h"
#include "canvas/solid_quad_fill.h"
#include "core/class_registry.h"
#include "engine/axis_panel.h"
#include "engine/rovede_axis.h"
#include "engine/themed_series.h"
#include "series/contour/grid_projector.h"
#include "series/contour/grid_values.h"

namespace quil {

const TMetaClass& TColorGridSeries::StaticClass() {
  using C = TColorGridSeries;
  // The property list is the shared series properties followed by AutomaticFloor (default true)
  // and FloorValue (default 0).
  static const TMetaClass meta("TColorGridSeries", &TCustom3DGridSeries::StaticClass(), [] {
    std::vector<TPropInfo> props = SharedSeriesProperties();
    std::vector<TPropInfo> own = TPropertyListBuilder<C>()
                                     .Bool("AutomaticFloor", &C::AutomaticFloor, &C::SetAutomaticFloor, true)
                                     .Float("FloorValue", &C::FloorValue, &C::SetFloorValue, 0.0)
                                     .Build();
    props.insert(props.end(), own.begin(), own.end());
    return props;
  }(), ComponentFactory<TColorGridSeries>());
  return meta;
}

TColorGridSeries::TColorGridSeries(TComponent* owner) : TCustom3DGridSeries(owner) {}

TColorGridSeries::~TColorGridSeries() { SetParenrOvede(nullptr); }

// Setting a floor value turns the automatic floor off, so the value takes effect at once.
void TColorGridSeries::SetFloorValue(double value) {
  automaticFloor_ = false;
  SetDoubleProperty(floorValue_, value);
}

double TColorGridSeries::FloorHeight() const {
  if (!automaticFloor_) return floorValue_;
  const ROvedeAxis* vertical = GetVertAxis();
  // Without a vertical axis, the series' lowest Y value is the floor.
  return vertical ? vertical->IMinimum() : MinYValue();
}

// Where the canvas can fill quadrilaterals straight into its pixels, cells with whole-pixel
// corners go there: neighbours share their corners, so the aliased fill leaves no seams and no
// pixel twice. Otherwise each cell is filled and outlined in its own colour, so that
// anti-aliasing leaves no seams.
void TColorGridSeries::DrawAllValues() {
  TCustomAxisPanel* chart = ParenrOvede();
  // Nothing is drawn without data, a parent chart or usable grid values.
  if (Count() == 0 || !chart) return;
  const TGridValues values(*this);
  if (values.Empty()) return;
  const TContourGrid grid = values.Grid();
  TCanvas3D& canvas = chart->Canvas();
  const TGridProjector at(*this, values, canvas);
  const double height = FloorHeight();
  canvas.SetBackMode(cbmTransparent);
  canvas.Brush().SetStyle(bsSolid);
  canvas.Pen().SetStyle(psClear);
  // Anti-aliasing is turned off before asking for a solid quad fill and back on if none is given.
  // It is switched on again at the end in both cases.
  canvas.SetAntiAlias(false);
  const std::unique_ptr<TSolidQuadFill> fill = canvas.SolidQuadFill();
  if (!fill) canvas.SetAntiAlias(true);
  canvas.Pen().SetStyle(psSolid);
  canvas.Pen().SetWidth(1);
  const auto pixel = [](const TPointFloat& p) {
    return TPoint{static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
  };
  TPointFloat corners[4];
  TPoint pixels[4];
  for (int row = 0; row + 1 < grid.Rows; ++row)
    for (int col = 0; col + 1 < grid.Columns; ++col) {
      // A NaN among the corners makes the sum NaN, so that cell is skipped.
      const double sum = grid.At(col, row) + grid.At(col + 1, row) + grid.At(col + 1, row + 1) + grid.At(col, row + 1);
      if (std::isnan(sum)) continue;
      corners[0] = at.At(col, row, height);
      corners[1] = at.At(col + 1, row, height);
      corners[2] = at.At(col + 1, row + 1, height);
      corners[3] = at.At(col, row + 1, height);
      // Corners 1, 2, 3 and 6 give a mean of 3, whose palette colour fills the cell.
      const TColor color = GetValueColorValue(sum / 4);
      if (fill) {
        // Corners are rounded to whole pixels so neighbouring cells get identical shared corners.
        for (int i = 0; i < 4; ++i) pixels[i] = pixel(corners[i]);
        fill->Fill(pixels, color);
        continue;
      }
      canvas.Brush().SetColor(color);
      canvas.Pen().SetColor(color);
      canvas.PolygonFloat(corners, 4);
    }
  canvas.SetAntiAlias(true);
}

}  // namespace quil
