#include "canvas/aliased_quad.h"

#include <algorithm>
#include <utility>

namespace quil {

namespace {

constexpr int64_t kOne = 256;
constexpr int64_t kHalfDown = 127;  // the rasteriser's rounding: integer part of (f + 127/256)

// The pixel a fixed-point coordinate rounds to, halves going down.
int RoundDown(int64_t fixed) { return static_cast<int>((fixed + kHalfDown) >> 8); }

int64_t FloorDiv(int64_t n, int64_t d) {
  const int64_t q = n / d;
  return (n % d != 0 && n < 0) ? q - 1 : q;
}

// The same for d > 0, by the floating-point unit, whose division is much faster than the
// integer one; the quotient it rounds is put right from the remainder, exactly while n and d
// are below 2^52.
int64_t FloorDivPositive(int64_t n, int64_t d) {
  constexpr int64_t kExact = int64_t(1) << 52;
  if (n <= -kExact || n >= kExact || d >= kExact) return FloorDiv(n, d);
  // Truncated towards zero and rounded: within one of the floor.
  int64_t q = static_cast<int64_t>(static_cast<double>(n) / static_cast<double>(d));
  const int64_t r = n - q * d;
  if (r < 0)
    --q;
  else if (r >= d)
    ++q;
  return q;
}

int64_t Cross(const TPoint& o, const TPoint& a, const TPoint& b) {
  return (int64_t(a.X) - o.X) * (int64_t(b.Y) - o.Y) - (int64_t(a.Y) - o.Y) * (int64_t(b.X) - o.X);
}

// Whether segments ab and cd share a point (touching counts).
bool SegmentsMeet(const TPoint& a, const TPoint& b, const TPoint& c, const TPoint& d) {
  const int64_t d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  const auto onSegment = [](const TPoint& p, const TPoint& q, const TPoint& r) {
    return std::min(p.X, q.X) <= r.X && r.X <= std::max(p.X, q.X) && std::min(p.Y, q.Y) <= r.Y &&
           r.Y <= std::max(p.Y, q.Y);
  };
  return (d1 == 0 && onSegment(c, d, a)) || (d2 == 0 && onSegment(c, d, b)) || (d3 == 0 && onSegment(a, b, c)) ||
         (d4 == 0 && onSegment(a, b, d));
}

}  // namespace

TRect QuadBounds(const TPoint (&corners)[4]) {
  TRect bounds{corners[0].X, corners[0].Y, corners[0].X, corners[0].Y};
  for (int i = 1; i < 4; ++i) {
    bounds.Left = std::min(bounds.Left, corners[i].X);
    bounds.Top = std::min(bounds.Top, corners[i].Y);
    bounds.Right = std::max(bounds.Right, corners[i].X);
    bounds.Bottom = std::max(bounds.Bottom, corners[i].Y);
  }
  return bounds;
}

// The edges' rows together reach from the highest corner's row to the lowest's; a
// quadrilateral between two sample lines (most cells of a fine surface) has none.
int TAliasedQuad::FirstRowOf(const TRect& cornerBounds, TFixedOffset offset) {
  return RoundDown(cornerBounds.Top * kOne + offset.Y);
}

int TAliasedQuad::EndRowOf(const TRect& cornerBounds, TFixedOffset offset) {
  return RoundDown(cornerBounds.Bottom * kOne + offset.Y);
}

TAliasedQuad::TAliasedQuad(const TPoint (&corners)[4], TFixedOffset offset) {
  bounds_ = QuadBounds(corners);
  firstRow_ = FirstRowOf(bounds_, offset);
  endRow_ = EndRowOf(bounds_, offset);
  if (firstRow_ >= endRow_) {
    firstRow_ = endRow_ = 0;
    return;
  }
  for (int i = 0; i < 4; ++i) {
    const TPoint& a = corners[i];
    const TPoint& b = corners[(i + 1) % 4];
    if (a.Y == b.Y) continue;
    const TPoint& upper = a.Y < b.Y ? a : b;
    const TPoint& lower = a.Y < b.Y ? b : a;
    const int64_t x1 = upper.X * kOne + offset.X, y1 = upper.Y * kOne + offset.Y;
    const int64_t y2 = lower.Y * kOne + offset.Y;
    TEdge e{x1, y1, (int64_t(lower.X) - upper.X) * kOne, y2 - y1, RoundDown(y1), RoundDown(y2)};
    if (e.Top < e.Bottom) edges_[count_++] = e;
  }
}

bool QuadCrossesItself(const TPoint (&corners)[4]) {
  TPoint u[4];
  int m = 0;
  for (const TPoint& p : corners)
    if (m == 0 || !(u[m - 1] == p)) u[m++] = p;
  while (m > 1 && u[m - 1] == u[0]) --m;
  if (m < 4) return false;
  int64_t turns[4];
  bool positive = true, negative = true, collinear = true;
  for (int i = 0; i < 4; ++i) {
    turns[i] = Cross(u[i], u[(i + 1) % 4], u[(i + 2) % 4]);
    positive = positive && turns[i] > 0;
    negative = negative && turns[i] < 0;
    collinear = collinear && turns[i] == 0;
  }
  if (positive || negative || collinear) return false;
  if (u[0] == u[2] || u[1] == u[3]) return true;
  for (int i = 0; i < 4; ++i) {
    const TPoint& a = u[i];
    const TPoint& b = u[(i + 1) % 4];
    const TPoint& c = u[(i + 2) % 4];
    if (turns[i] == 0 && (int64_t(b.X) - a.X) * (int64_t(c.X) - b.X) + (int64_t(b.Y) - a.Y) * (int64_t(c.Y) - b.Y) < 0)
      return true;
  }
  return SegmentsMeet(u[0], u[1], u[2], u[3]) || SegmentsMeet(u[1], u[2], u[3], u[0]);
}

// The crossings of one row, in the order of the edges, and the outermost of them.
struct TAliasedQuad::TCrossings {
  int Xs[4];
  int Count = 0;
  int Lowest;
  int Highest;

  TCrossings(int left, int right) : Lowest(right), Highest(left) {}
  void Add(int x) {
    Xs[Count++] = x;
    Lowest = std::min(Lowest, x);
    Highest = std::max(Highest, x);
  }
  // The outermost crossings are kept apart, so that the usual two need not be read back.
  int Runs(TPixelRun (&runs)[2]) {
    // Every row is crossed by an even number of edges of a closed outline.
    if (Count < 2) return 0;
    if (Count == 2) {
      runs[0] = {Lowest, Highest};
      return 1;
    }
    int* xs = Xs;
    for (int i = 1; i < Count; ++i)
      for (int j = i; j > 0 && xs[j - 1] > xs[j]; --j) std::swap(xs[j - 1], xs[j]);
    runs[0] = {xs[0], xs[1]};
    if (Count < 4) return 1;
    // The rasteriser closes a run only when the next one starts more than one pixel further on.
    if (xs[2] <= xs[1] + 1) {
      runs[0].Right = xs[3];
      return 1;
    }
    runs[1] = {xs[2], xs[3]};
    return 2;
  }
};

int TAliasedQuad::Runs(int y, int left, int right, TPixelRun (&runs)[2]) const {
  TCrossings crossings(left, right);
  const int64_t sampleY = y * kOne + kHalfDown;
  for (int i = 0; i < count_; ++i) {
    const TEdge& e = edges_[i];
    if (y < e.Top || y >= e.Bottom) continue;
    const int64_t x = e.Dx == 0 ? e.X1 : e.X1 + FloorDivPositive((sampleY - e.Y1) * e.Dx, e.Dy);
    crossings.Add(std::clamp(RoundDown(x), left, right));
  }
  return crossings.Runs(runs);
}

// An edge's crossing moves by 256 Dx / Dy from one row to the next: its whole part and the
// remainder are added up exactly, so every row gets the crossing Runs computes, with one division
// an edge instead of one a row.
void TAliasedQuad::RowsRuns(int first, int count, int left, int right, TPixelRun (*runs)[2], int* counts) const {
  struct TStep {
    int64_t Whole = 0;  // floor((row's sample - Y1) Dx / Dy)
    int64_t Remainder = -1;
    int64_t StepWhole = 0;
    int64_t StepRemainder = -1;
  };
  TStep steps[4];
  for (int row = 0; row < count; ++row) {
    const int y = first + row;
    TCrossings crossings(left, right);
    for (int i = 0; i < count_; ++i) {
      const TEdge& e = edges_[i];
      if (y < e.Top || y >= e.Bottom) continue;
      TStep& s = steps[i];
      if (e.Dx != 0 && s.Remainder < 0) {
        const int64_t n = (y * kOne + kHalfDown - e.Y1) * e.Dx;
        s.Whole = FloorDivPositive(n, e.Dy);
        s.Remainder = n - s.Whole * e.Dy;
      } else if (e.Dx != 0) {
        if (s.StepRemainder < 0) {
          s.StepWhole = FloorDivPositive(kOne * e.Dx, e.Dy);
          s.StepRemainder = kOne * e.Dx - s.StepWhole * e.Dy;
        }
        s.Whole += s.StepWhole;
        s.Remainder += s.StepRemainder;
        if (s.Remainder >= e.Dy) {
          s.Remainder -= e.Dy;
          ++s.Whole;
        }
      }
      crossings.Add(std::clamp(RoundDown(e.X1 + s.Whole), left, right));
    }
    counts[row] = crossings.Runs(runs[row]);
  }
}

}  // namespace quil
