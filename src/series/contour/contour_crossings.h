#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "series/contour/contour_grid.h"

namespace quil {

// Every place where a level crosses a grid edge, for all levels at once, with the directed
// segments that join them cell by cell (higher values on the left of the direction). A crossing
// inside the grid has a next and a previous crossing; one on the border of the grid or of a hole
// has only one of them, so lines end there.
//
// Each node falls in the class "number of levels at or below its value", so a cell is crossed
// exactly by the levels between its lowest and highest corner class: one pass over the cells
// finds all levels. Saddle cells join by the mean of their four corners, the same way for the
// same corners and level, for lines and bands alike.
struct TContourCrossings {
  static constexpr std::uint16_t HoleClass = 0xFFFF;

  int Columns = 0;
  int Rows = 0;
  std::vector<double> Levels;
  std::vector<std::uint16_t> NodeClass;

  std::vector<TContourPoint> Points;
  std::vector<int> Level;
  std::vector<int> Next;
  std::vector<int> Prev;

  // The crossing of level k on the edge from node n to its right (HorizontalBase[n] + k) or
  // up (VerticalBase[n] + k), set only where k lies between the two nodes' classes.
  std::unique_ptr<int[]> HorizontalBase;
  std::unique_ptr<int[]> VerticalBase;

  int Count() const { return static_cast<int>(Points.size()); }
  int Node(int column, int row) const { return row * Columns + column; }
};

// Levels must be increasing and at most 65534 of them.
TContourCrossings FindContourCrossings(const TContourGrid& grid, const std::vector<double>& levels);

}  // namespace quil
