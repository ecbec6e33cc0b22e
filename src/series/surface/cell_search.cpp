#include "series/surface/cell_search.h"

#include <limits>

namespace quil {

namespace {

// Blocks this small are tested cell by cell: bounding them costs more than their cells.
constexpr int64_t kFewCells = 4;

class TFirstHoldingCell {
 public:
  TFirstHoldingCell(int columns, const std::function<bool(const TCellBlock&)>& mayReach,
                    const std::function<bool(int, int)>& holds)
      : columns_(columns), mayReach_(mayReach), holds_(holds) {}

  int64_t Found() const { return found_ == kNone ? -1 : found_; }

  void Visit(const TCellBlock& b) {
    if (Place(b.FirstRow, b.FirstColumn) >= found_) return;
    const int rows = b.EndRow - b.FirstRow;
    const int columns = b.EndColumn - b.FirstColumn;
    if (int64_t(rows) * columns <= kFewCells) return TestEach(b);
    if (!mayReach_(b)) return;
    // The earlier half first: a cell found there skips the whole later half.
    if (rows >= columns) {
      const int middle = b.FirstRow + rows / 2;
      Visit({b.FirstRow, middle, b.FirstColumn, b.EndColumn});
      Visit({middle, b.EndRow, b.FirstColumn, b.EndColumn});
    } else {
      const int middle = b.FirstColumn + columns / 2;
      Visit({b.FirstRow, b.EndRow, b.FirstColumn, middle});
      Visit({b.FirstRow, b.EndRow, middle, b.EndColumn});
    }
  }

 private:
  static constexpr int64_t kNone = std::numeric_limits<int64_t>::max();

  int64_t Place(int row, int column) const { return int64_t(row) * columns_ + column; }

  // In walk order, so the first cell that holds the point is the block's answer.
  void TestEach(const TCellBlock& b) {
    for (int row = b.FirstRow; row < b.EndRow; ++row)
      for (int column = b.FirstColumn; column < b.EndColumn; ++column) {
        const int64_t place = Place(row, column);
        if (place >= found_) return;
        if (holds_(row, column)) {
          found_ = place;
          return;
        }
      }
  }

  int columns_;
  const std::function<bool(const TCellBlock&)>& mayReach_;
  const std::function<bool(int, int)>& holds_;
  int64_t found_ = kNone;
};

}  // namespace

int64_t FirstHoldingCell(int rows, int columns, const std::function<bool(const TCellBlock&)>& mayReach,
                         const std::function<bool(int row, int column)>& holds) {
  if (rows <= 0 || columns <= 0) return -1;
  TFirstHoldingCell search(columns, mayReach, holds);
  search.Visit({0, rows, 0, columns});
  return search.Found();
}

}  // namespace quil
