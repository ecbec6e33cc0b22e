#pragma once

#include <vector>

#include "series/contour/contour_grid.h"

namespace quil {

// A closed ring of Count points from First (the first point is not repeated).
struct TContourRing {
  int First = 0;
  int Count = 0;
};

// One connected region of a band: its outer ring (counter-clockwise) followed by its holes
// (clockwise), RingCount rings from FirstRing.
struct TContourPolygon {
  int Band = 0;
  int FirstRing = 0;
  int RingCount = 0;
};

// The filled bands of a grid. Band b holds the values from level b - 1 up to (not including)
// level b: band 0 lies below the first level and band Levels.size() at or above the last, so the
// bands together cover every cell without a hole exactly once. Polygons are ordered by band.
struct TContourBandSet {
  std::vector<double> Levels;
  std::vector<TContourPoint> Points;
  std::vector<TContourRing> Rings;
  std::vector<TContourPolygon> Polygons;
};

// Levels must be increasing.
TContourBandSet ContourBands(const TContourGrid& grid, const std::vector<double>& levels);

}  // namespace quil
