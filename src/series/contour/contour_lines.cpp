/*
 * Joins the crossings found by FindContourCrossings into polylines, one level at a time.
 * TLineJoiner follows the Next links, first from every crossing with no predecessor, which gives
 * the open lines ending on the border or at a hole, and then from each unvisited crossing that is
 * still linked, which lies on a ring. Each walk appends to the shared point list of the output,
 * skips repeated points and undoes degenerate results. The kept pieces are then grouped by level
 * with a counting sort.
 */
#include "series/contour/contour_lines.h"

#include <cmath>

#include "series/contour/contour_crossings.h"

namespace quil {

namespace {

class TLineJoiner {
 public:
  TLineJoiner(const TContourCrossings& crossings, TContourLineSet& out)
      : c_(crossings), out_(out), visited_(crossings.Points.size(), 0) {}

  void Run() {
    std::vector<TContourPiece> pieces;
    for (int i = 0; i < c_.Count(); ++i)
      if (c_.Prev[i] < 0 && c_.Next[i] >= 0) Follow(i, false, pieces);
    // This pass relies on the marks left by the open pass, so no line is followed again from its
    // middle as if it were a ring.
    for (int i = 0; i < c_.Count(); ++i)
      if (!visited_[i] && c_.Next[i] >= 0) Follow(i, true, pieces);
    out_.Pieces = SortedByLevel(pieces);
  }

 private:
  void Follow(int start, bool closed, std::vector<TContourPiece>& pieces) {
    TContourPiece piece{c_.Level[start], static_cast<int>(out_.Points.size()), 0, closed};
    int i = start;
    do {
      visited_[i] = 1;
      Add(c_.Points[i], piece);
      i = c_.Next[i];
    } while (i >= 0 && i != start);
    // A ring can come back to the position of its first point through a different crossing, for
    // example where a level passes through a node; that repeat is dropped, because closed pieces
    // do not repeat their first point.
    if (closed && piece.Count > 1 && out_.Points.back() == out_.Points[piece.First]) {
      out_.Points.pop_back();
      --piece.Count;
    }
    if (piece.Count < 2 || (closed && piece.Count < 3) || Negligible(piece)) {
      // The points of a rejected piece are the last ones appended, so truncating the list removes
      // them.
      out_.Points.resize(piece.First);
      return;
    }
    pieces.push_back(piece);
  }

  // A level at a peak's value circles the peak at a hair's distance: nothing to draw.
  bool Negligible(const TContourPiece& piece) const {
    const TContourPoint& first = out_.Points[piece.First];
    for (int i = piece.First + 1; i < piece.First + piece.Count; ++i)
      if (std::abs(out_.Points[i].X - first.X) > 1e-6 || std::abs(out_.Points[i].Y - first.Y) > 1e-6) return false;
    return true;
  }

  // A level through a node meets both of its edges at the node itself: such a point is kept once.
  void Add(const TContourPoint& p, TContourPiece& piece) {
    if (piece.Count > 0 && out_.Points.back() == p) return;
    out_.Points.push_back(p);
    ++piece.Count;
  }

  std::vector<TContourPiece> SortedByLevel(const std::vector<TContourPiece>& pieces) const {
    // A counting sort: start[k + 1] first counts the pieces of level k, and the prefix sums turn
    // the counts into each level's first slot; order within a level is kept. Levels {1, 0, 1} give
    // start {0, 1, 3}.
    std::vector<int> start(out_.Levels.size() + 1, 0);
    for (const TContourPiece& p : pieces) ++start[p.Level + 1];
    for (std::size_t k = 1; k < start.size(); ++k) start[k] += start[k - 1];
    std::vector<TContourPiece> sorted(pieces.size());
    for (const TContourPiece& p : pieces) sorted[start[p.Level]++] = p;
    return sorted;
  }

  const TContourCrossings& c_;
  TContourLineSet& out_;
  std::vector<unsigned char> visited_;
};

}  // namespace

TContourLineSet ContourLines(const TContourGrid& grid, const std::vector<double>& levels) {
  TContourLineSet out;
  out.Levels = levels;
  const TContourCrossings crossings = FindContourCrossings(grid, levels);
  out.Points.reserve(crossings.Points.size());
  TLineJoiner(crossings, out).Run();
  return out;
}

}  // namespace quil
