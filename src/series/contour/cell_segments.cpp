/*
 * Indexes contour line segments by grid cell in counting-sort fashion. A first pass counts
 * segments per cell, a prefix sum turns the counts into start offsets, and a second pass places
 * each segment. In then returns a cell's stretch as a span.
 */
#include "series/contour/cell_segments.h"

#include <algorithm>
#include <cmath>

namespace quil {

namespace {

template <class Visit>  // void(const TCellSegment&)
void ForEachSegment(const TContourLineSet& lines, Visit visit) {
  for (const TContourPiece& piece : lines.Pieces) {
    const int last = piece.First + piece.Count - 1;
    // Neighbouring points of a piece form segments; a closed piece of more than two points also
    // joins its last point back to its first.
    for (int i = piece.First; i < last; ++i) visit(TCellSegment{piece.Level, i, i + 1});
    if (piece.Closed && piece.Count > 2) visit(TCellSegment{piece.Level, last, piece.First});
  }
}

}  // namespace

TCellSegments::TCellSegments(const TContourLineSet& lines, int columns, int rows)
    : cellColumns_(std::max(columns - 1, 0)), cellRows_(std::max(rows - 1, 0)) {
  const std::size_t cells = static_cast<std::size_t>(cellColumns_) * static_cast<std::size_t>(cellRows_);
  first_.assign(cells + 1, 0);
  if (cells == 0) return;
  const auto cellOf = [&](const TCellSegment& s) {
    const TContourPoint& a = lines.Points[static_cast<std::size_t>(s.From)];
    const TContourPoint& b = lines.Points[static_cast<std::size_t>(s.To)];
    // A segment's cell comes from its midpoint, clamped into the grid so border points land in an
    // edge cell. Midpoint (2.5, 0.9) goes to column 2, row 0.
    const int column = std::clamp(static_cast<int>(std::floor((a.X + b.X) / 2)), 0, cellColumns_ - 1);
    const int row = std::clamp(static_cast<int>(std::floor((a.Y + b.Y) / 2)), 0, cellRows_ - 1);
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(cellColumns_) + static_cast<std::size_t>(column);
  };
  // Counts are stored one slot ahead, so after the prefix sum first_[c] is cell c's start and
  // first_[cells] is the total.
  ForEachSegment(lines, [&](const TCellSegment& s) { ++first_[cellOf(s) + 1]; });
  for (std::size_t c = 1; c <= cells; ++c) first_[c] += first_[c - 1];
  segments_.resize(static_cast<std::size_t>(first_[cells]));
  // next is each cell's fill position. It starts at the cell's offset and advances as segments are
  // placed, keeping their piece order.
  std::vector<int> next(first_.begin(), first_.end() - 1);
  ForEachSegment(lines, [&](const TCellSegment& s) { segments_[static_cast<std::size_t>(next[cellOf(s)]++)] = s; });
}

std::span<const TCellSegment> TCellSegments::In(int column, int row) const {
  // An empty span is returned outside the grid, including when there are no cells.
  if (column < 0 || row < 0 || column >= cellColumns_ || row >= cellRows_) return {};
  const std::size_t c = static_cast<std::size_t>(row) * static_cast<std::size_t>(cellColumns_) + static_cast<std::size_t>(column);
  return std::span<const TCellSegment>(segments_).subspan(static_cast<std::size_t>(first_[c]),
                                                          static_cast<std::size_t>(first_[c + 1] - first_[c]));
}

}  // namespace quil
