#pragma once

#include <cstdint>
#include <vector>

namespace quil {

// The border of the cells that have no hole (a cell needs all four corners): closed rings of
// grid edges walked with those cells on the left, so the grid's outside runs counter-clockwise
// and each hole clockwise. Two cells that touch only at a corner keep rings of their own.
struct TDomainBoundary {
  enum TDirection : std::int8_t { Right, Up, Left, Down };

  std::vector<int> Nodes;               // the node each step leaves
  std::vector<TDirection> Directions;   // the way that step goes
  std::vector<int> RingStart;           // ring r is steps RingStart[r] to RingStart[r + 1] - 1

  int RingCount() const { return static_cast<int>(RingStart.size()) - 1; }
};

// cellExists holds one flag per cell, (columns - 1) x (rows - 1), row after row.
TDomainBoundary FindDomainBoundary(int columns, int rows, const std::vector<unsigned char>& cellExists);

}  // namespace quil
