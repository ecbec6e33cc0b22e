#pragma once

#include <cstdint>
#include <functional>

namespace quil {

// The grid rows and columns of a cell walk in visiting order: walk row i is grid row
// FirstRow + i * RowStep, walk column j grid column FirstColumn + j * ColumnStep.
struct TCellWalk {
  int FirstRow = 0;
  int RowStep = 1;
  int Rows = 0;
  int FirstColumn = 0;
  int ColumnStep = 1;
  int Columns = 0;

  int Row(int i) const { return FirstRow + i * RowStep; }
  int Column(int j) const { return FirstColumn + j * ColumnStep; }
};

// A block of a cell walk: the rows at walk positions [FirstRow, EndRow) and, in each, the
// columns at walk positions [FirstColumn, EndColumn).
struct TCellBlock {
  int FirstRow = 0;
  int EndRow = 0;
  int FirstColumn = 0;
  int EndColumn = 0;
};

// The first cell of a walk (rows in order, each row's columns in order) that holds a point, as
// its place in the walk (row * columns + column), or -1. The walk is split into halves and
// quarters: a block is skipped whole when mayReach says its bounds miss the point, or when it
// begins after a cell already found, so holds tests only cells near the point. mayReach may
// answer true for a block that holds nothing, never false for one that holds the point.
int64_t FirstHoldingCell(int rows, int columns, const std::function<bool(const TCellBlock&)>& mayReach,
                         const std::function<bool(int row, int column)>& holds);

}  // namespace quil
