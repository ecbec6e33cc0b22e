#pragma once

#include <vector>

#include "canvas/area_coverage.h"
#include "canvas/pen.h"

namespace quil {

// A convex cell filled and outlined by a pen one pixel wide, as the anti-aliased canvas fills
// its path and then strokes it: the fill covers the polygon; the outline covers what lies within
// half a pixel of its sides, its corners joined round, mitred (within the graphics library's
// default limit of 10, bevelled beyond) or bevelled. Inside the cell that is the cell less its
// sides moved half a pixel inwards; outside, the cell grown by half a pixel with the joins at its
// corners.
class TOutlinedCell {
 public:
  // Corners in pixel units, in order. Valid() is false unless they make a convex polygon of
  // three or four distinct corners (repeated and straight-through corners are dropped).
  TOutlinedCell(const TPixelPoint* corners, int count, TPenJoinStyle join);

  bool Valid() const { return valid_; }
  // The pixels the fill and the outline reach.
  TRect PixelBounds() const;
  // The cell's share of each pixel of fill's window, and the outline's of stroke's.
  void AddFill(TAreaCoverage& fill) const;
  void AddOutline(TAreaCoverage& stroke) const;

 private:
  void BuildOuter(TPenJoinStyle join);
  void BuildInner();

  bool valid_ = false;
  std::vector<TPixelPoint> cell_;
  std::vector<TPixelPoint> outer_;
  std::vector<TPixelPoint> inner_;
};

}  // namespace quil
