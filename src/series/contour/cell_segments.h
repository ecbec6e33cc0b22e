#pragma once

#include <span>
#include <vector>

#include "series/contour/contour_lines.h"

namespace quil {

// One straight stretch of a contour line: from point From to point To of its line set.
struct TCellSegment {
  int Level = 0;
  int From = 0;
  int To = 0;
};

// The segments of a line set grouped by the grid cell each one crosses, so that they can be drawn
// cell by cell with a surface. Every segment of a marching-squares line joins two sides of one
// cell; its middle tells which.
class TCellSegments {
 public:
  // A grid of columns x rows values, so (columns - 1) x (rows - 1) cells.
  TCellSegments(const TContourLineSet& lines, int columns, int rows);

  // The segments in the cell between columns column and column + 1, rows row and row + 1 (from
  // 0); none outside the grid.
  std::span<const TCellSegment> In(int column, int row) const;

 private:
  int cellColumns_ = 0;
  int cellRows_ = 0;
  // Cell c's segments are segments_[first_[c]] up to segments_[first_[c + 1]].
  std::vector<int> first_;
  std::vector<TCellSegment> segments_;
};

}  // namespace quil
