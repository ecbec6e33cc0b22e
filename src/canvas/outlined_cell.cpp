#include "canvas/outlined_cell.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quil {

namespace {

constexpr double kHalfWidth = 0.5;
// The graphics library's default: a mitre longer than 10 line widths is bevelled.
constexpr double kMiterLimit = 10;
// Round joins as arcs of this many steps a quarter turn: a chord of a half-pixel arc then lies
// within 1/100 pixel of it.
constexpr int kArcStepsPerQuarter = 4;

double Cross(const TPixelPoint& o, const TPixelPoint& a, const TPixelPoint& b) {
  return (a.X - o.X) * (b.Y - o.Y) - (a.Y - o.Y) * (b.X - o.X);
}

TPixelPoint Plus(const TPixelPoint& p, double dx, double dy) { return {p.X + dx, p.Y + dy}; }

// The unit normal of side a to b pointing out of a polygon whose corners turn by sign `turn`.
TPixelPoint OutwardNormal(const TPixelPoint& a, const TPixelPoint& b, double turn) {
  const double dx = b.X - a.X, dy = b.Y - a.Y;
  const double length = std::hypot(dx, dy);
  return turn > 0 ? TPixelPoint{dy / length, -dx / length} : TPixelPoint{-dy / length, dx / length};
}

// Keeps the part of a convex polygon at least `distance` inside the line through a and b,
// on the side its corners turn towards.
std::vector<TPixelPoint> KeepInside(const std::vector<TPixelPoint>& polygon, const TPixelPoint& a,
                                    const TPixelPoint& b, double turn, double distance) {
  const TPixelPoint n = OutwardNormal(a, b, turn);
  // Distance past the moved line: negative inside.
  const auto past = [&](const TPixelPoint& p) { return (p.X - a.X) * n.X + (p.Y - a.Y) * n.Y + distance; };
  std::vector<TPixelPoint> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const TPixelPoint& p = polygon[i];
    const TPixelPoint& q = polygon[(i + 1) % polygon.size()];
    const double dp = past(p), dq = past(q);
    if (dp <= 0) kept.push_back(p);
    if ((dp < 0) != (dq < 0) && dp != 0 && dq != 0) {
      const double t = dp / (dp - dq);
      kept.push_back({p.X + (q.X - p.X) * t, p.Y + (q.Y - p.Y) * t});
    }
  }
  return kept;
}

}  // namespace

TOutlinedCell::TOutlinedCell(const TPixelPoint* corners, int count, TPenJoinStyle join) {
  for (int i = 0; i < count; ++i)
    if (cell_.empty() || corners[i].X != cell_.back().X || corners[i].Y != cell_.back().Y) cell_.push_back(corners[i]);
  while (cell_.size() > 1 && cell_.front().X == cell_.back().X && cell_.front().Y == cell_.back().Y) cell_.pop_back();
  // Corners on the straight line between their neighbours add nothing.
  for (std::size_t i = 0; i < cell_.size() && cell_.size() >= 3;) {
    const std::size_t n = cell_.size();
    if (Cross(cell_[(i + n - 1) % n], cell_[i], cell_[(i + 1) % n]) == 0)
      cell_.erase(cell_.begin() + static_cast<std::ptrdiff_t>(i));
    else
      ++i;
  }
  if (cell_.size() < 3) return;
  const std::size_t n = cell_.size();
  double turn = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double c = Cross(cell_[i], cell_[(i + 1) % n], cell_[(i + 2) % n]);
    if (turn != 0 && (c > 0) != (turn > 0)) return;
    turn = c;
  }
  valid_ = true;
  BuildOuter(join);
  BuildInner();
}

// Each side moved half a pixel outwards, and at each corner the join from one moved side's end
// to the next one's start.
void TOutlinedCell::BuildOuter(TPenJoinStyle join) {
  const std::size_t n = cell_.size();
  const double turn = Cross(cell_[0], cell_[1], cell_[2]);
  for (std::size_t i = 0; i < n; ++i) {
    const TPixelPoint& corner = cell_[i];
    const TPixelPoint in = OutwardNormal(cell_[(i + n - 1) % n], corner, turn);
    const TPixelPoint out = OutwardNormal(corner, cell_[(i + 1) % n], turn);
    const TPixelPoint from = Plus(corner, in.X * kHalfWidth, in.Y * kHalfWidth);
    const TPixelPoint to = Plus(corner, out.X * kHalfWidth, out.Y * kHalfWidth);
    outer_.push_back(from);
    const double cosine = std::clamp(in.X * out.X + in.Y * out.Y, -1.0, 1.0);
    if (join == jsMitter) {
      // The mitre's length over the line width is 1 / sin(half the angle between the sides),
      // which is 1 / cos(half the angle between the normals).
      const double halfCos = std::sqrt((1 + cosine) / 2);
      if (halfCos * kMiterLimit >= 1) {
        const double bx = in.X + out.X, by = in.Y + out.Y;
        const double length = std::hypot(bx, by);
        const double reach = kHalfWidth / halfCos;
        outer_.push_back(Plus(corner, bx / length * reach, by / length * reach));
      }
    } else if (join == jsRound) {
      const double angle = std::acos(cosine);
      const int steps = static_cast<int>(std::ceil(angle / (std::numbers::pi / 2) * kArcStepsPerQuarter));
      const double start = std::atan2(in.Y, in.X);
      const double direction = (in.X * out.Y - in.Y * out.X) >= 0 ? 1 : -1;
      for (int k = 1; k < steps; ++k) {
        const double a = start + direction * angle * k / steps;
        outer_.push_back(Plus(corner, std::cos(a) * kHalfWidth, std::sin(a) * kHalfWidth));
      }
    }
    outer_.push_back(to);
  }
}

// Inside a convex cell the nearest side is the nearest line through a side, so what lies half
// a pixel or more inside every side's line is the part the outline leaves.
void TOutlinedCell::BuildInner() {
  const std::size_t n = cell_.size();
  const double turn = Cross(cell_[0], cell_[1], cell_[2]);
  inner_ = cell_;
  for (std::size_t i = 0; i < n && inner_.size() >= 3; ++i)
    inner_ = KeepInside(inner_, cell_[i], cell_[(i + 1) % n], turn, kHalfWidth);
  if (inner_.size() < 3) inner_.clear();
}

TRect TOutlinedCell::PixelBounds() const {
  double left = outer_.front().X, right = left, top = outer_.front().Y, bottom = top;
  for (const TPixelPoint& p : outer_) {
    left = std::min(left, p.X);
    right = std::max(right, p.X);
    top = std::min(top, p.Y);
    bottom = std::max(bottom, p.Y);
  }
  return {static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)), static_cast<int>(std::floor(right)) + 1,
          static_cast<int>(std::floor(bottom)) + 1};
}

void TOutlinedCell::AddFill(TAreaCoverage& fill) const { fill.AddPolygon(cell_.data(), static_cast<int>(cell_.size())); }

void TOutlinedCell::AddOutline(TAreaCoverage& stroke) const {
  stroke.AddPolygon(outer_.data(), static_cast<int>(outer_.size()));
  if (!inner_.empty()) stroke.AddPolygon(inner_.data(), static_cast<int>(inner_.size()), -1);
}

}  // namespace quil
