#pragma once

#include <vector>

#include "series/contour/contour_grid.h"

namespace quil {

// One joined line of one level: Count points from First in the set's point list. A closed line
// does not repeat its first point.
struct TContourPiece {
  int Level = 0;
  int First = 0;
  int Count = 0;
  bool Closed = false;
};

// The iso-lines of a grid: pieces ordered by level, points in cell units. Lines run with the
// higher values on their left.
struct TContourLineSet {
  std::vector<double> Levels;
  std::vector<TContourPoint> Points;
  std::vector<TContourPiece> Pieces;
};

// Levels must be increasing; levels outside the values simply give no pieces.
TContourLineSet ContourLines(const TContourGrid& grid, const std::vector<double>& levels);

}  // namespace quil
