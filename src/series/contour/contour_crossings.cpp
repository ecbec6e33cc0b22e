#include "series/contour/contour_crossings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace quil {

namespace {

// Edges of a cell counter-clockwise from its lower left corner: bottom, right, top, left. Edge e
// runs from corner e to corner e + 1 (lower left, lower right, upper right, upper left). A segment
// runs from an edge that leaves an upper corner ("down") to one that enters it ("up").
struct TCellSegments {
  int Count = 0;
  std::array<std::int8_t, 2> From{};
  std::array<std::int8_t, 2> To{};
};

constexpr bool Corner(int bits, int corner) { return (bits >> (corner & 3)) & 1; }

constexpr TCellSegments SegmentsOf(int bits, bool centreAbove) {
  TCellSegments s;
  for (int e = 0; e < 4; ++e) {
    if (!Corner(bits, e) || Corner(bits, e + 1)) continue;
    int partner = 0;
    if (bits == 5 || bits == 10) {
      partner = centreAbove ? (e + 1) & 3 : (e + 3) & 3;
    } else {
      for (int u = 0; u < 4; ++u)
        if (!Corner(bits, u) && Corner(bits, u + 1)) partner = u;
    }
    s.From[s.Count] = static_cast<std::int8_t>(e);
    s.To[s.Count] = static_cast<std::int8_t>(partner);
    ++s.Count;
  }
  return s;
}

constexpr std::array<std::array<TCellSegments, 2>, 16> MakeTable() {
  std::array<std::array<TCellSegments, 2>, 16> table{};
  for (int bits = 0; bits < 16; ++bits)
    for (int centre = 0; centre < 2; ++centre) table[bits][centre] = SegmentsOf(bits, centre == 1);
  return table;
}

constexpr auto SegmentTable = MakeTable();

// How many levels lie at or below a value, or the hole class. Evenly spaced levels (the usual
// case) give a first guess by division, which one comparison on each side makes exact; other
// levels are searched without branches on the data.
class Classifier {
 public:
  explicit Classifier(const std::vector<double>& levels) : levels_(levels.data()), count_(levels.size()) {
    if (count_ < 2) return;
    const double step = (levels.back() - levels.front()) / static_cast<double>(count_ - 1);
    even_ = step > 0;
    for (std::size_t k = 1; k < count_ && even_; ++k)
      even_ = std::abs(levels[k] - (levels.front() + step * static_cast<double>(k))) <= step * 1e-6;
    inverseStep_ = even_ ? 1 / step : 0;
  }

  std::uint16_t operator()(double value) const {
    if (TContourGrid::IsHole(value)) return TContourCrossings::HoleClass;
    return static_cast<std::uint16_t>(even_ ? ByDivision(value) : BySearch(value));
  }

 private:
  std::size_t ByDivision(double value) const {
    const double guess = std::floor((value - levels_[0]) * inverseStep_) + 1;
    std::size_t k = guess <= 0 ? 0 : guess >= static_cast<double>(count_) ? count_ : static_cast<std::size_t>(guess);
    if (k > 0 && levels_[k - 1] > value) --k;
    if (k < count_ && levels_[k] <= value) ++k;
    return k;
  }

  std::size_t BySearch(double value) const {
    if (count_ == 0) return 0;
    const double* base = levels_;
    for (std::size_t length = count_; length > 1;) {
      const std::size_t half = length / 2;
      base = base[half] <= value ? base + half : base;
      length -= half;
    }
    return static_cast<std::size_t>(base - levels_) + (*base <= value);
  }

  const double* levels_;
  std::size_t count_;
  bool even_ = false;
  double inverseStep_ = 0;
};

// A node at a level's value counts as above it; its crossings stay a hair off the node, on the
// side of the node's class, so that a line along the border or through a node never touches the
// border or another line where its class says it does not.
constexpr double EdgeMargin = 1e-9;

class TCrossingFinder {
 public:
  TCrossingFinder(const TContourGrid& grid, TContourCrossings& out) : grid_(grid), out_(out) {}

  // Row by row, so that a row's classes, crossings and cells are handled while in cache.
  void Run() {
    const int nx = grid_.Columns, ny = grid_.Rows;
    const std::size_t nodes = static_cast<std::size_t>(nx) * ny;
    out_.NodeClass.resize(nodes);
    // An edge's base is read only for the levels that cross it, so edges without crossings are
    // never written.
    out_.HorizontalBase = std::make_unique_for_overwrite<int[]>(nodes);
    out_.VerticalBase = std::make_unique_for_overwrite<int[]>(nodes);
    for (int row = 0; row < ny; ++row) {
      ClassifyRow(row);
      const std::uint16_t* classes = out_.NodeClass.data();
      for (int col = 0; col + 1 < nx; ++col) {
        const int n = row * nx + col;
        if (classes[n] != classes[n + 1]) out_.HorizontalBase[n] = AddEdge(n, n + 1, col, row, 1, 0);
      }
      if (row == 0) continue;
      for (int col = 0; col < nx; ++col) {
        const int n = (row - 1) * nx + col;
        if (classes[n] != classes[n + nx]) out_.VerticalBase[n] = AddEdge(n, n + nx, col, row - 1, 0, 1);
      }
      JoinRow(row - 1);
    }
  }

 private:
  void ClassifyRow(int row) {
    const std::size_t first = static_cast<std::size_t>(row) * grid_.Columns;
    const Classifier classify(out_.Levels);
    for (std::size_t i = first; i < first + grid_.Columns; ++i) out_.NodeClass[i] = classify(grid_.Values[i]);
  }

  // Adds the crossings of the edge from node a to node b (b is one step right or up of a, in
  // another class), in the order of their levels, and returns the edge's base.
  int AddEdge(int a, int b, double ax, double ay, double dx, double dy) {
    const std::uint16_t ca = out_.NodeClass[a], cb = out_.NodeClass[b];
    if (ca == TContourCrossings::HoleClass || cb == TContourCrossings::HoleClass) return 0;
    const int lo = std::min(ca, cb), hi = std::max(ca, cb);
    const int base = static_cast<int>(out_.Points.size()) - lo;
    const double va = grid_.Values[a], vb = grid_.Values[b];
    const double scale = 1.0 / (vb - va);
    for (int k = lo; k < hi; ++k) {
      const double t = std::clamp((out_.Levels[k] - va) * scale, EdgeMargin, 1 - EdgeMargin);
      out_.Points.push_back({ax + t * dx, ay + t * dy});
      out_.Level.push_back(k);
      out_.Next.push_back(-1);
      out_.Prev.push_back(-1);
    }
    return base;
  }

  void JoinRow(int row) {
    const int nx = grid_.Columns;
    const std::uint16_t* below = out_.NodeClass.data() + static_cast<std::size_t>(row) * nx;
    const std::uint16_t* above = below + nx;
    for (int col = 0; col + 1 < nx; ++col) {
      const int c0 = below[col], c1 = below[col + 1], c2 = above[col + 1], c3 = above[col];
      if (((c0 ^ c1) | (c0 ^ c2) | (c0 ^ c3)) == 0) continue;
      const int lo = std::min(std::min(c0, c1), std::min(c2, c3));
      const int hi = std::max(std::max(c0, c1), std::max(c2, c3));
      if (lo == hi || hi == TContourCrossings::HoleClass) continue;
      JoinCell(row * nx + col, lo, hi, {c0, c1, c2, c3});
    }
  }

  void JoinCell(int n, int lo, int hi, std::array<int, 4> classes) {
    const int nx = grid_.Columns;
    const std::array<int, 4> edgeBase = {out_.HorizontalBase[n], out_.VerticalBase[n + 1],
                                         out_.HorizontalBase[n + nx], out_.VerticalBase[n]};
    for (int k = lo; k < hi; ++k) {
      const int bits = (classes[0] > k) | (classes[1] > k) << 1 | (classes[2] > k) << 2 | (classes[3] > k) << 3;
      bool centreAbove = false;
      if (bits == 5 || bits == 10) {
        const double* v = grid_.Values;
        centreAbove = (v[n] + v[n + 1] + v[n + nx + 1] + v[n + nx]) * 0.25 >= out_.Levels[k];
      }
      const TCellSegments& s = SegmentTable[bits][centreAbove];
      for (int i = 0; i < s.Count; ++i) {
        const int from = edgeBase[s.From[i]] + k, to = edgeBase[s.To[i]] + k;
        out_.Next[from] = to;
        out_.Prev[to] = from;
      }
    }
  }

  const TContourGrid& grid_;
  TContourCrossings& out_;
};

}  // namespace

TContourCrossings FindContourCrossings(const TContourGrid& grid, const std::vector<double>& levels) {
  TContourCrossings out;
  out.Columns = grid.Columns;
  out.Rows = grid.Rows;
  out.Levels = levels;
  if (grid.Columns < 1 || grid.Rows < 1) return out;
  TCrossingFinder(grid, out).Run();
  return out;
}

double DoubleSignedArea(const TContourPoint* points, int count) {
  double sum = 0;
  for (int i = 0, j = count - 1; i < count; j = i++)
    sum += (points[j].X - points[i].X) * (points[j].Y + points[i].Y);
  return sum;
}

}  // namespace quil
