#include "canvas/area_coverage.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace quil {

void TAreaCoverage::Reset(const TRect& window) {
  window_ = window;
  stride_ = static_cast<std::size_t>(std::max(window.Width(), 0)) + 1;
  cells_.assign(stride_ * static_cast<std::size_t>(std::max(window.Height(), 0)), 0.0f);
  spans_.assign(static_cast<std::size_t>(std::max(window.Height(), 0)), {INT_MAX, INT_MIN});
}

void TAreaCoverage::AddPolygon(const TPixelPoint* points, int count, double sign, bool spans) {
  for (int i = 0; i < count; ++i) {
    if (spans)
      AddEdge<true>(points[i], points[(i + 1) % count], sign);
    else
      AddEdge<false>(points[i], points[(i + 1) % count], sign);
  }
}

namespace {

int FloorInt(float v) {
  const int i = static_cast<int>(v);
  return i - (v < static_cast<float>(i));
}

int CeilInt(float v) {
  const int i = static_cast<int>(v);
  return i + (v > static_cast<float>(i));
}

}  // namespace

// In each row the edge crosses, the part of it in that row (dy high) leaves dy times the share
// of each pixel lying right of it: the pixels it passes take the trapezoids right of it, the
// pixels right of those all of dy (carried by the running sum from the first one after it).
template <bool Spans>
void TAreaCoverage::AddEdge(TPixelPoint from, TPixelPoint to, double sign) {
  if (from.Y == to.Y) return;
  float direction = static_cast<float>(sign);
  if (from.Y > to.Y) {
    std::swap(from, to);
    direction = -direction;
  }
  const float top = static_cast<float>(std::max(from.Y, double(window_.Top)));
  const float bottom = static_cast<float>(std::min(to.Y, double(window_.Bottom)));
  if (top >= bottom) return;
  const float dxdy = static_cast<float>((to.X - from.X) / (to.Y - from.Y));
  float x = static_cast<float>(from.X + (double(top) - from.Y) * dxdy);
  const int firstRow = FloorInt(top);
  const int endRow = CeilInt(bottom);
  float* line = cells_.data() + static_cast<std::size_t>(firstRow - window_.Top) * stride_;
  TPixelRun* span = spans_.data() + (firstRow - window_.Top);
  const float left = static_cast<float>(window_.Left), right = static_cast<float>(window_.Right);
  for (int row = firstRow; row < endRow; ++row, line += stride_, ++span) {
    const float dy = std::min(float(row + 1), bottom) - std::max(float(row), top);
    const float xNext = x + dxdy * dy;
    const float d = dy * direction;
    // Rounding may carry a crossing a hair past the window's sides, which the polygon lies within.
    const float x0 = std::max(std::min(x, xNext), left), x1 = std::min(std::max(x, xNext), right);
    const int x0i = FloorInt(x0);
    const float x0Floor = static_cast<float>(x0i);
    const int x1i = CeilInt(x1);
    // Indices into the row from the window's left.
    const int i0 = x0i - window_.Left, i1 = x1i - window_.Left;
    if constexpr (Spans) {
      span->Left = std::min(span->Left, x0i);
      span->Right = std::max(span->Right, std::min(std::max(x1i, x0i + 1), window_.Right));
    }
    if (x1i <= x0i + 1) {
      // Within one pixel: the share right of the edge's middle.
      const float middle = 0.5f * (x + xNext) - x0Floor;
      line[i0] += d - d * middle;
      line[i0 + 1] += d * middle;
    } else {
      const float s = 1.0f / (x1 - x0);
      const float x0f = x0 - x0Floor;
      const float a0 = 0.5f * s * (1 - x0f) * (1 - x0f);
      const float x1f = x1 - static_cast<float>(x1i) + 1;
      const float am = 0.5f * s * x1f * x1f;
      line[i0] += d * a0;
      if (x1i == x0i + 2) {
        line[i0 + 1] += d * (1 - a0 - am);
      } else {
        const float a1 = s * (1.5f - x0f);
        line[i0 + 1] += d * (a1 - a0);
        for (int i = i0 + 2; i < i1 - 1; ++i) line[i] += d * s;
        const float a2 = a1 + static_cast<float>(x1i - x0i - 3) * s;
        line[i1 - 1] += d * (1 - a2 - am);
      }
      line[i1] += d * am;
    }
    x = xNext;
  }
}

void TAreaCoverage::Accumulate() {
  const int width = window_.Width();
  for (int row = 0; row < window_.Height(); ++row) {
    float* line = cells_.data() + static_cast<std::size_t>(row) * stride_;
    float sum = 0;
    for (int i = 0; i < width; ++i) {
      sum += line[i];
      line[i] = Share(sum);
    }
  }
}

}  // namespace quil
