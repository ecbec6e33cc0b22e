#pragma once

#include <vector>

#include "series/contour/contour_bands.h"

namespace quil {

// A traced ring of a band before it is known which region it belongs to.
struct TBandRing {
  int Band = 0;
  TContourRing Ring;
  bool Outer = false;
  double Area = 0;
};

// Groups each band's rings into polygons: every hole goes to the innermost outer ring of its band
// that surrounds it. Every ring side lies within one row of cells, so whether an outer surrounds a
// hole is told by the sides of that row alone.
void GroupBandRings(const std::vector<TBandRing>& rings, int bandCount, TContourBandSet& out);

}  // namespace quil
