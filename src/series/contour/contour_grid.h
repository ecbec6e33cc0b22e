#pragma once

#include <cmath>
#include <cstddef>

namespace quil {

// A regular grid of values seen by the contour algorithms: Values[Row * Columns + Column], with
// NaN where the grid has a hole. Positions are measured in cells: node (i, j) is at (i, j).
struct TContourGrid {
  int Columns = 0;
  int Rows = 0;
  const double* Values = nullptr;

  double At(int column, int row) const { return Values[static_cast<std::size_t>(row) * Columns + column]; }
  static bool IsHole(double v) { return std::isnan(v); }
};

struct TContourPoint {
  double X = 0;
  double Y = 0;
  bool operator==(const TContourPoint&) const = default;
};

// Twice the signed area of a closed ring: positive when it runs counter-clockwise.
double DoubleSignedArea(const TContourPoint* points, int count);

}  // namespace quil
