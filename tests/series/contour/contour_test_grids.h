/*
 * Test grids whose values come from a function of column and row, kept in the same object as the
 * TContourGrid that points at them.
 */
#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "series/contour/contour_grid.h"

namespace quil {

// A grid filled from f(column, row), kept alive with its values.
struct TTestGrid {
  std::vector<double> Values;
  TContourGrid Grid;

  TTestGrid(int columns, int rows, const std::function<double(double, double)>& f) : Values(columns * rows) {
    for (int j = 0; j < rows; ++j)
      for (int i = 0; i < columns; ++i) Values[j * columns + i] = f(i, j);
    // Grid is set after filling and points into Values, so a node made NaN by Hole shows through
    // Grid.
    Grid = {columns, rows, Values.data()};
  }
  void Hole(int column, int row) { Values[row * Grid.Columns + column] = std::numeric_limits<double>::quiet_NaN(); }
};

inline double Cone(double x, double y, double cx, double cy) { return std::hypot(x - cx, y - cy); }

}  // namespace quil
