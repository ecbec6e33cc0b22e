#include "canvas/outlined_cell.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quil {

namespace {

constexpr double kHalfWidth = 0.5;
// The graphics library's default: a mitre longer than 10 line widths is bevelled.
constexpr double kMiterLimit = 10;

double Cross(const TPixelPoint& o, const TPixelPoint& a, const TPixelPoint& b) {
  return (a.X - o.X) * (b.Y - o.Y) - (a.Y - o.Y) * (b.X - o.X);
}

TPixelPoint Along(const TPixelPoint& p, const TPixelPoint& direction, double distance) {
  return {p.X + direction.X * distance, p.Y + direction.Y * distance};
}

TPixelPoint Unit(const TPixelPoint& v) {
  const double length = std::sqrt(v.X * v.X + v.Y * v.Y);
  return {v.X / length, v.Y / length};
}

bool Same(const TPixelPoint& a, const TPixelPoint& b) { return a.X == b.X && a.Y == b.Y; }

}  // namespace

TOutlinedCell::TOutlinedCell(const TPixelPoint (&corners)[4], TPenJoinStyle join) {
  for (const TPixelPoint& p : corners)
    if (cellCount_ == 0 || !Same(p, cell_[static_cast<std::size_t>(cellCount_ - 1)]))
      cell_[static_cast<std::size_t>(cellCount_++)] = p;
  while (cellCount_ > 1 && Same(cell_[0], cell_[static_cast<std::size_t>(cellCount_ - 1)])) --cellCount_;
  // Corners on the straight line between their neighbours add nothing.
  for (int i = 0; i < cellCount_ && cellCount_ >= 3;) {
    const auto at = [&](int k) { return cell_[static_cast<std::size_t>((k + cellCount_) % cellCount_)]; };
    if (Cross(at(i - 1), at(i), at(i + 1)) == 0) {
      std::copy(cell_.begin() + i + 1, cell_.begin() + cellCount_, cell_.begin() + i);
      --cellCount_;
    } else {
      ++i;
    }
  }
  if (cellCount_ < 3) return;
  const auto at = [&](int k) { return cell_[static_cast<std::size_t>(k % cellCount_)]; };
  double first = 0;
  for (int i = 0; i < cellCount_; ++i) {
    const double c = Cross(at(i), at(i + 1), at(i + 2));
    if (i == 0) first = c;
    if ((c > 0) != (first > 0)) return;
  }
  valid_ = true;
  turn_ = first > 0 ? 1 : -1;
  for (int i = 0; i < cellCount_; ++i) {
    const TPixelPoint& a = at(i);
    const TPixelPoint& b = at(i + 1);
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double length = std::hypot(dx, dy);
    normals_[static_cast<std::size_t>(i)] = {turn_ * dy / length, -turn_ * dx / length};
  }
  BuildOuter(join);
  BuildInner();
}

// Each side moved half a pixel outwards, and at each corner the join from one moved side's end
// to the next one's start.
void TOutlinedCell::BuildOuter(TPenJoinStyle join) {
  for (int i = 0; i < cellCount_; ++i) {
    const TPixelPoint& corner = cell_[static_cast<std::size_t>(i)];
    const TPixelPoint& in = normals_[static_cast<std::size_t>((i + cellCount_ - 1) % cellCount_)];
    const TPixelPoint& out = normals_[static_cast<std::size_t>(i)];
    AddOuter(Along(corner, in, kHalfWidth));
    const double cosine = std::clamp(in.X * out.X + in.Y * out.Y, -1.0, 1.0);
    if (join == jsMitter) {
      // The mitre's length over the line width is 1 / sin(half the angle between the sides),
      // which is 1 / cos(half the angle between the normals).
      const double halfCos = std::sqrt((1 + cosine) / 2);
      if (halfCos * kMiterLimit >= 1) {
        const TPixelPoint bisector{in.X + out.X, in.Y + out.Y};
        const double length = std::hypot(bisector.X, bisector.Y);
        AddOuter(Along(corner, {bisector.X / length, bisector.Y / length}, kHalfWidth / halfCos));
      }
    } else if (join == jsRound) {
      // The arc in equal steps of at most an eighth of a turn, found by halving the angle
      // between the normals: none up to an eighth, its middle up to a quarter, else its
      // quarters (a convex cell's corner turns by less than a half).
      const TPixelPoint middle = Unit({in.X + out.X, in.Y + out.Y});
      if (cosine < 0) AddOuter(Along(corner, Unit({in.X + middle.X, in.Y + middle.Y}), kHalfWidth));
      if (cosine < std::numbers::sqrt2 / 2) AddOuter(Along(corner, middle, kHalfWidth));
      if (cosine < 0) AddOuter(Along(corner, Unit({middle.X + out.X, middle.Y + out.Y}), kHalfWidth));
    }
    AddOuter(Along(corner, out, kHalfWidth));
  }
}

// Inside a convex cell the nearest side is the nearest line through a side, so what lies half
// a pixel or more inside every side's line is the part the outline leaves.
void TOutlinedCell::BuildInner() {
  std::array<TPixelPoint, kMaxInner> kept;
  std::copy(cell_.begin(), cell_.begin() + cellCount_, inner_.begin());
  innerCount_ = cellCount_;
  for (int side = 0; side < cellCount_ && innerCount_ >= 3; ++side) {
    const TPixelPoint& a = cell_[static_cast<std::size_t>(side)];
    const TPixelPoint& n = normals_[static_cast<std::size_t>(side)];
    // How far past the side's line moved inwards: negative inside.
    const auto past = [&](const TPixelPoint& p) { return (p.X - a.X) * n.X + (p.Y - a.Y) * n.Y + kHalfWidth; };
    int count = 0;
    for (int i = 0; i < innerCount_; ++i) {
      const TPixelPoint& p = inner_[static_cast<std::size_t>(i)];
      const TPixelPoint& q = inner_[static_cast<std::size_t>((i + 1) % innerCount_)];
      const double dp = past(p), dq = past(q);
      if (dp <= 0) kept[static_cast<std::size_t>(count++)] = p;
      if ((dp < 0 && dq > 0) || (dp > 0 && dq < 0)) {
        const double t = dp / (dp - dq);
        kept[static_cast<std::size_t>(count++)] = {p.X + (q.X - p.X) * t, p.Y + (q.Y - p.Y) * t};
      }
    }
    std::copy(kept.begin(), kept.begin() + count, inner_.begin());
    innerCount_ = count;
  }
  if (innerCount_ < 3) innerCount_ = 0;
}

TRect TOutlinedCell::PixelBounds() const {
  double left = outer_[0].X, right = left, top = outer_[0].Y, bottom = top;
  for (int i = 1; i < outerCount_; ++i) {
    const TPixelPoint& p = outer_[static_cast<std::size_t>(i)];
    left = std::min(left, p.X);
    right = std::max(right, p.X);
    top = std::min(top, p.Y);
    bottom = std::max(bottom, p.Y);
  }
  return {static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)), static_cast<int>(std::floor(right)) + 1,
          static_cast<int>(std::floor(bottom)) + 1};
}

// The fill lies inside the outline's outer polygon, whose spans cover it.
void TOutlinedCell::AddFill(TAreaCoverage& fill) const { fill.AddPolygon(cell_.data(), cellCount_, 1, false); }

void TOutlinedCell::AddOutline(TAreaCoverage& stroke) const {
  stroke.AddPolygon(outer_.data(), outerCount_);
  if (innerCount_ > 0) stroke.AddPolygon(inner_.data(), innerCount_, -1, false);
}

}  // namespace quil
