#include "canvas/area_coverage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quil {

void TAreaCoverage::Reset(const TRect& window) {
  window_ = window;
  stride_ = static_cast<std::size_t>(std::max(window.Width(), 0)) + 1;
  cells_.assign(stride_ * static_cast<std::size_t>(std::max(window.Height(), 0)), 0.0f);
}

void TAreaCoverage::AddPolygon(const TPixelPoint* points, int count, double sign) {
  for (int i = 0; i < count; ++i) AddEdge(points[i], points[(i + 1) % count], sign);
}

// In each row the edge crosses, the part of it in that row (dy high) leaves dy times the share
// of each pixel lying right of it: the pixels it passes take the trapezoids right of it, the
// pixels right of those all of dy (carried by the running sum from the first one after it).
void TAreaCoverage::AddEdge(TPixelPoint from, TPixelPoint to, double sign) {
  if (from.Y == to.Y) return;
  double direction = sign;
  if (from.Y > to.Y) {
    std::swap(from, to);
    direction = -direction;
  }
  const double top = std::max(from.Y, double(window_.Top));
  const double bottom = std::min(to.Y, double(window_.Bottom));
  if (top >= bottom) return;
  const double dxdy = (to.X - from.X) / (to.Y - from.Y);
  double x = from.X + (top - from.Y) * dxdy;
  const int firstRow = static_cast<int>(std::floor(top));
  const int endRow = static_cast<int>(std::ceil(bottom));
  for (int row = firstRow; row < endRow; ++row) {
    const double dy = std::min(double(row + 1), bottom) - std::max(double(row), top);
    const double xNext = x + dxdy * dy;
    const double d = dy * direction;
    float* line = cells_.data() + static_cast<std::size_t>(row - window_.Top) * stride_ - window_.Left;
    const double x0 = std::min(x, xNext), x1 = std::max(x, xNext);
    const double x0Floor = std::floor(x0);
    const int x0i = static_cast<int>(x0Floor);
    const double x1Ceil = std::ceil(x1);
    const int x1i = static_cast<int>(x1Ceil);
    if (x1i <= x0i + 1) {
      // Within one pixel: the share right of the edge's middle.
      const double middle = 0.5 * (x + xNext) - x0Floor;
      line[x0i] += static_cast<float>(d - d * middle);
      line[x0i + 1] += static_cast<float>(d * middle);
    } else {
      const double s = 1.0 / (x1 - x0);
      const double x0f = x0 - x0Floor;
      const double a0 = 0.5 * s * (1 - x0f) * (1 - x0f);
      const double x1f = x1 - x1Ceil + 1;
      const double am = 0.5 * s * x1f * x1f;
      line[x0i] += static_cast<float>(d * a0);
      if (x1i == x0i + 2) {
        line[x0i + 1] += static_cast<float>(d * (1 - a0 - am));
      } else {
        const double a1 = s * (1.5 - x0f);
        line[x0i + 1] += static_cast<float>(d * (a1 - a0));
        for (int xi = x0i + 2; xi < x1i - 1; ++xi) line[xi] += static_cast<float>(d * s);
        const double a2 = a1 + (x1i - x0i - 3) * s;
        line[x1i - 1] += static_cast<float>(d * (1 - a2 - am));
      }
      line[x1i] += static_cast<float>(d * am);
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
      line[i] = std::min(std::fabs(sum), 1.0f);
    }
  }
}

}  // namespace quil
