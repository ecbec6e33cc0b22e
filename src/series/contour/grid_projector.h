#pragma once

#include "canvas/canvas_types.h"
#include "series/contour/grid_values.h"

namespace quil {

class TCanvas3D;
class TCustom3DSeries;

// Projects positions of a grid (in cells) at a height onto the chart's canvas, through the
// series' axes, with sub-pixel precision so that lines stay smooth.
class TGridProjector {
 public:
  TGridProjector(const TCustom3DSeries& series, const TGridValues& grid, TCanvas3D& canvas);

  TPointFloat At(double column, double row, double value) const;

 private:
  // A linear axis as a float mapping, from the pixels of its two ends.
  struct TLinear {
    double Origin = 0;
    double Base = 0;
    double Factor = 0;
    double operator()(double v) const { return Origin + (v - Base) * Factor; }
  };

  const TGridValues& grid_;
  TCanvas3D& canvas_;
  TLinear x_, y_, z_;
};

}  // namespace quil
