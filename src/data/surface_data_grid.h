#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/surface_data.h"

namespace quil {

// What messages about a file's points call its columns, and how to find a value as the file
// wrote it (on a later reading of its line, so no text is kept for every point).
struct TPointColumnNames {
  std::string X = "x";
  std::string Y = "y";
  std::string Height = "height";
  // The text of the x (0), y (1) or height (2) field of a line.
  std::function<std::string(int line, int column)> FieldText;
};

// Whether points read from a file make a surface: at least two different x and y values, no
// (x, y) twice (the later line is reported with the earlier one; lines holds each point's line),
// at least a quarter of the grid's places holding a point, and a grid the series can index.
// Sets IrregularGrid when x or y are not consecutive integers. Raises EDataFileError.
void CheckPointGrid(TSurfaceData& data, const std::vector<uint32_t>& lines, const std::string& fileName,
                    const TPointColumnNames& names);

// Whether a matrix makes a surface: at least two rows and two columns, within kMaxGridCells,
// its column and row values (when given) all different. Sets IrregularGrid.
void CheckMatrixGrid(TSurfaceData& data, const std::string& fileName);

// Whether the heights, and the x and y values, can be drawn: each range must be a finite number
// that is not too close to zero to scale by (a range of 0, a flat surface, is fine).
void CheckValueRanges(const TSurfaceData& data, const std::string& fileName);

// The message for a grid beyond the series' limit.
[[noreturn]] void FailGridTooLarge(const std::string& fileName, int64_t columns, int64_t rows);

}  // namespace quil
