#pragma once

#include <vector>

#include "series/contour/contour_grid.h"

namespace quil {

class TCustom3DGridSeries;

// The values of a grid series laid out for the contour algorithms: one per grid position, NaN
// where no point lies or its value is not a number, with the X and Z value of every column and
// row so that positions in cells map back to the series' own coordinates.
class TGridValues {
 public:
  // Rebuilds the series' grid index first when it is out of date.
  explicit TGridValues(TCustom3DGridSeries& series);

  TContourGrid Grid() const { return {columns_, rows_, values_.data()}; }
  bool Empty() const { return columns_ < 2 || rows_ < 2; }
  // The smallest and largest value, NaN when there is none.
  double Minimum() const { return minimum_; }
  double Maximum() const { return maximum_; }
  // The X (Z) value at a position in cells, between its neighbouring columns (rows).
  double XAt(double column) const { return Between(xs_, column); }
  double ZAt(double row) const { return Between(zs_, row); }

 private:
  static double Between(const std::vector<double>& values, double position);

  int columns_ = 0;
  int rows_ = 0;
  std::vector<double> values_;
  std::vector<double> xs_;
  std::vector<double> zs_;
  double minimum_;
  double maximum_;
};

}  // namespace quil
