/*
 * Traces the border of the cells that exist in a grid as closed rings of unit steps between nodes,
 * where node n is row * columns + col. out_ keeps, for every node, a bit for each border edge
 * leaving it in each of the four directions. MarkBorderEdges sets one bit for each cell side that
 * has no existing neighbour across it. WalkRing follows those bits and clears them until it is
 * back at its start. Run keeps starting rings at each node until no bits remain.
 */
#include "series/contour/domain_boundary.h"

namespace quil {

namespace {

class TBoundaryWalker {
 public:
  TBoundaryWalker(int columns, int rows, const std::vector<unsigned char>& cellExists)
      : nx_(columns), ny_(rows), cells_(cellExists), out_(static_cast<std::size_t>(columns) * rows, 0) {}

  TDomainBoundary Run() {
    MarkBorderEdges();
    // A leading 0 lets ring r span RingStart[r] to RingStart[r + 1] - 1.
    result_.RingStart.push_back(0);
    for (int n = 0; n < nx_ * ny_; ++n)
      while (out_[n]) {
        WalkRing(n);
        result_.RingStart.push_back(static_cast<int>(result_.Nodes.size()));
      }
    return std::move(result_);
  }

 private:
  bool CellExists(int col, int row) const {
    // Positions outside the grid count as missing cells, so the grid's outer edges become border.
    if (col < 0 || row < 0 || col + 1 >= nx_ || row + 1 >= ny_) return false;
    return cells_[static_cast<std::size_t>(row) * (nx_ - 1) + col];
  }

  void MarkBorderEdges() {
    for (int row = 0; row + 1 < ny_; ++row)
      for (int col = 0; col + 1 < nx_; ++col) {
        if (!CellExists(col, row)) continue;
        const int n = row * nx_ + col;
        // The cell's corners are n, n + 1, n + nx + 1 and n + nx. Its bottom, right, top and left
        // sides are walked Right, Up, Left and Down from those corners, which keeps the cell on
        // the left.
        if (!CellExists(col, row - 1)) out_[n] |= 1 << TDomainBoundary::Right;
        if (!CellExists(col + 1, row)) out_[n + 1] |= 1 << TDomainBoundary::Up;
        if (!CellExists(col, row + 1)) out_[n + nx_ + 1] |= 1 << TDomainBoundary::Left;
        if (!CellExists(col - 1, row)) out_[n + nx_] |= 1 << TDomainBoundary::Down;
      }
  }

  int Step(int n, int direction) const {
    // Directions are indexed Right, Up, Left, Down; Up adds one row (+nx).
    static constexpr int dx[4] = {1, 0, -1, 0}, dy[4] = {0, 1, 0, -1};
    return n + dx[direction] + dy[direction] * nx_;
  }

  // Where two ways leave a node, the sharper left turn stays with the cells just walked along.
  static int Choose(unsigned ways, int arriving) {
    // Arriving Right (0), for example, the walk tries Up (1), then Right (0), then Down (3); it
    // never turns back.
    for (const int turn : {1, 0, 3})
      if (ways >> ((arriving + turn) & 3) & 1) return (arriving + turn) & 3;
    return -1;
  }

  void WalkRing(int start) {
    int first = 0;
    while (!(out_[start] >> first & 1)) ++first;
    int n = start, direction = first;
    do {
      out_[n] &= static_cast<unsigned char>(~(1u << direction));
      result_.Nodes.push_back(n);
      result_.Directions.push_back(static_cast<TDomainBoundary::TDirection>(direction));
      n = Step(n, direction);
      // The start's first direction is offered again after its bit was cleared, so the walk can
      // recognise that it has returned.
      const unsigned ways = out_[n] | (n == start ? 1u << first : 0u);
      direction = Choose(ways, direction);
    } while (!(n == start && direction == first) && direction >= 0);
  }

  int nx_, ny_;
  const std::vector<unsigned char>& cells_;
  std::vector<unsigned char> out_;
  TDomainBoundary result_;
};

}  // namespace

TDomainBoundary FindDomainBoundary(int columns, int rows, const std::vector<unsigned char>& cellExists) {
  return TBoundaryWalker(columns, rows, cellExists).Run();
}

}  // namespace quil
