#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas/pixel_run.h"
#include "core/geometry.h"

namespace quil {

// A point in pixel units: pixel (x, y) is the square from (x, y) to (x + 1, y + 1).
struct TPixelPoint {
  double X = 0;
  double Y = 0;
};

// The exact share of each pixel of a window that closed polygons cover (their signed areas
// summed, so a polygon added with the opposite sign takes its area out of one added before):
// each edge leaves in the rows it crosses the area it adds right of itself, and a row's running
// sum of those is the covered area of each pixel. Rows outside the window are left out, edges in
// them cost nothing; every polygon must lie within the window's columns, its rightmost point
// left of the window's right side (an edge leaves area in the pixel after it).
class TAreaCoverage {
 public:
  // The pixels from Left up to Right and from Top up to Bottom, all uncovered.
  void Reset(const TRect& window);
  // With spans off the rows' spans (Span) do not take the polygon in: for a polygon inside one
  // added with them.
  void AddPolygon(const TPixelPoint* points, int count, double sign = 1, bool spans = true);
  // Turns the areas into each pixel's covered share, 0 to 1.
  void Accumulate();
  // After Accumulate: the covered share of a pixel inside the window.
  float At(int x, int y) const {
    return cells_[static_cast<std::size_t>(y - window_.Top) * stride_ + static_cast<std::size_t>(x - window_.Left)];
  }
  const TRect& Window() const { return window_; }
  // Before Accumulate, for a caller that sums as it goes: the areas of a row from the window's
  // left; their running sum, given to Share, is each pixel's covered share.
  const float* Areas(int y) const { return cells_.data() + static_cast<std::size_t>(y - window_.Top) * stride_; }
  static float Share(float runningSum) { return std::min(std::fabs(runningSum), 1.0f); }
  // The pixels of a row the edges of polygons added with spans reached, Left up to Right (empty
  // when none did): outside them those polygons, and polygons inside them, cover nothing.
  TPixelRun Span(int y) const { return spans_[static_cast<std::size_t>(y - window_.Top)]; }

 private:
  template <bool Spans>
  void AddEdge(TPixelPoint from, TPixelPoint to, double sign);

  TRect window_;
  // One column more than the window: an edge on its right side leaves its area there.
  std::size_t stride_ = 0;
  std::vector<float> cells_;
  std::vector<TPixelRun> spans_;
};

}  // namespace quil
