#pragma once

#include <array>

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
  TOutlinedCell(const TPixelPoint (&corners)[4], TPenJoinStyle join);

  bool Valid() const { return valid_; }
  // The pixels the fill and the outline reach.
  TRect PixelBounds() const;
  // The cell's share of each pixel of fill's window, and the outline's of stroke's; only the
  // outline's rows have spans (Span), which hold the fill's too.
  void AddFill(TAreaCoverage& fill) const;
  void AddOutline(TAreaCoverage& stroke) const;

 private:
  // Round joins are arcs of at most an eighth of a turn between corners (a chord then lies
  // within 1/26 pixel of the arc), so a join takes at most 5 corners.
  static constexpr int kMaxOuter = 4 * 5;
  // Each of four cuts adds at most one corner.
  static constexpr int kMaxInner = 8;

  void BuildOuter(TPenJoinStyle join);
  void BuildInner();
  void AddOuter(const TPixelPoint& p) { outer_[static_cast<std::size_t>(outerCount_++)] = p; }

  bool valid_ = false;
  // +1 or -1: the way the corners turn.
  double turn_ = 1;
  std::array<TPixelPoint, 4> cell_;
  int cellCount_ = 0;
  // Each side's unit normal pointing out of the cell.
  std::array<TPixelPoint, 4> normals_;
  std::array<TPixelPoint, kMaxOuter> outer_;
  int outerCount_ = 0;
  std::array<TPixelPoint, kMaxInner> inner_;
  int innerCount_ = 0;
};

}  // namespace quil
