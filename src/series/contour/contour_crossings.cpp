#include "series/contour/contour_crossings.h"

#include <algorithm>
#include <array>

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

std::uint16_t ClassOf(double value, const std::vector<double>& levels) {
  if (TContourGrid::IsHole(value)) return TContourCrossings::HoleClass;
  return static_cast<std::uint16_t>(std::upper_bound(levels.begin(), levels.end(), value) - levels.begin());
}

class TCrossingFinder {
 public:
  TCrossingFinder(const TContourGrid& grid, TContourCrossings& out) : grid_(grid), out_(out) {}

  void Run() {
    ClassifyNodes();
    PlaceEdgeCrossings();
    out_.Next.assign(out_.Points.size(), -1);
    out_.Prev.assign(out_.Points.size(), -1);
    for (int row = 0; row + 1 < grid_.Rows; ++row) JoinRow(row);
  }

 private:
  void ClassifyNodes() {
    const std::size_t n = static_cast<std::size_t>(grid_.Columns) * grid_.Rows;
    out_.NodeClass.resize(n);
    for (std::size_t i = 0; i < n; ++i) out_.NodeClass[i] = ClassOf(grid_.Values[i], out_.Levels);
  }

  // Adds the crossings of the edge from node a to node b (b is one step right or up of a), in
  // the order of their levels, and returns the edge's base.
  int AddEdge(int a, int b, double ax, double ay, double dx, double dy) {
    const std::uint16_t ca = out_.NodeClass[a], cb = out_.NodeClass[b];
    if (ca == cb || ca == TContourCrossings::HoleClass || cb == TContourCrossings::HoleClass) return 0;
    const int lo = std::min(ca, cb), hi = std::max(ca, cb);
    const int base = static_cast<int>(out_.Points.size()) - lo;
    const double va = grid_.Values[a], vb = grid_.Values[b];
    const double scale = 1.0 / (vb - va);
    for (int k = lo; k < hi; ++k) {
      const double t = (out_.Levels[k] - va) * scale;
      out_.Points.push_back({ax + t * dx, ay + t * dy});
      out_.Level.push_back(k);
    }
    return base;
  }

  void PlaceEdgeCrossings() {
    const int nx = grid_.Columns, ny = grid_.Rows;
    out_.HorizontalBase.assign(static_cast<std::size_t>(nx) * ny, 0);
    out_.VerticalBase.assign(static_cast<std::size_t>(nx) * ny, 0);
    for (int row = 0; row < ny; ++row)
      for (int col = 0; col < nx; ++col) {
        const int n = row * nx + col;
        if (col + 1 < nx) out_.HorizontalBase[n] = AddEdge(n, n + 1, col, row, 1, 0);
        if (row + 1 < ny) out_.VerticalBase[n] = AddEdge(n, n + nx, col, row, 0, 1);
      }
  }

  void JoinRow(int row) {
    const int nx = grid_.Columns;
    const std::uint16_t* below = out_.NodeClass.data() + static_cast<std::size_t>(row) * nx;
    const std::uint16_t* above = below + nx;
    for (int col = 0; col + 1 < nx; ++col) {
      const int c0 = below[col], c1 = below[col + 1], c2 = above[col + 1], c3 = above[col];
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
