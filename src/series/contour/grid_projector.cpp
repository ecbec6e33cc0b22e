/*
 * Maps positions in grid cells to canvas points. Column and row become X and Z values through
 * TGridValues, the value is used as Y, and each of the three passes through its axis reduced to a
 * straight line between the pixels of the axis' two ends; the canvas then applies depth.
 */
#include "series/contour/grid_projector.h"

#include "canvas/canvas3d.h"
#include "engine/rovede_axis.h"
#include "series/surface/custom3d_series.h"

namespace quil {

namespace {

template <class Linear>
Linear LinearOf(const ROvedeAxis* axis) {
  Linear l;
  // A missing axis leaves every field at 0, so every value maps to pixel 0.
  if (!axis) return l;
  const double a = axis->IMinimum(), b = axis->IMaximum();
  const TAxisMapping& m = axis->Scale().Mapping();
  l.Base = a;
  l.Origin = m.CalcPosValue(a);
  // Factor is pixels per unit. For example, ends 0 and 10 at pixels 100 and 300 give 20, and 2.5
  // maps to 150. When both ends are equal, Factor stays 0 and every value maps to Origin.
  if (b != a) l.Factor = (m.CalcPosValue(b) - l.Origin) / (b - a);
  return l;
}

}  // namespace

TGridProjector::TGridProjector(const TCustom3DSeries& series, const TGridValues& grid, TCanvas3D& canvas)
    : grid_(grid),
      canvas_(canvas),
      x_(LinearOf<TLinear>(series.GetHorizAxis())),
      y_(LinearOf<TLinear>(series.GetVertAxis())),
      z_(LinearOf<TLinear>(series.DepthAxis())) {}

TPointFloat TGridProjector::At(double column, double row, double value) const {
  TPointFloat p{static_cast<float>(x_(grid_.XAt(column))), static_cast<float>(y_(value))};
  canvas_.Calculate3DPosition(p, static_cast<float>(z_(grid_.ZAt(row))));
  return p;
}

}  // namespace quil
