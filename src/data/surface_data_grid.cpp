/*
 * Checks that surface data read from a file can become a grid the series can draw, and otherwise
 * raises EDataFileError naming the file. Points and matrices each have their own check. Each
 * counts the different x and y values, rejects grids too small, too large or too sparse, and
 * records in IrregularGrid whether places must be used as given. CheckValueRanges then looks at
 * the finished data of either form.
 */
#include "data/surface_data_grid.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <charconv>
#include <numeric>

#include "core/messages.h"
#include "data/data_file_error.h"
#include "series/surface/grid_index.h"

namespace quil {

namespace {

// The different values of a list, smallest first.
std::vector<double> DistinctValues(const std::vector<double>& values) {
  std::vector<double> sorted(values);
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  return sorted;
}

// The regular grid places a value at its rounded distance from the smallest one, so only whole
// numbers without gaps land where they are.
bool ConsecutiveIntegers(const std::vector<double>& distinct) {
  constexpr double kLargest = 1e9;
  if (distinct.empty() || std::fabs(distinct.front()) > kLargest || std::fabs(distinct.back()) > kLargest) return false;
  for (const double value : distinct)
    if (value != std::floor(value)) return false;
  // Example: {2, 3, 4} spans 4 - 2 + 1 = 3 values and holds 3, so true; {1, 3} spans 3 but holds
  // 2, so false. With the 1e9 bound, every whole number and this sum are exact in a double.
  return distinct.back() - distinct.front() + 1 == static_cast<double>(distinct.size());
}

// The shortest text that reads back as the value.
std::string NumberText(double value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

// The repeated point with the earliest later line, if any.
void CheckNoDuplicates(const TSurfaceData& data, const std::vector<uint32_t>& lines, const std::string& fileName,
                       const TPointColumnNames& names) {
  std::vector<uint32_t> order(data.X.size());
  std::iota(order.begin(), order.end(), 0u);
  const auto before = [&](uint32_t a, uint32_t b) {
    if (data.X[a] != data.X[b]) return data.X[a] < data.X[b];
    if (data.Z[a] != data.Z[b]) return data.Z[a] < data.Z[b];
    return a < b;
  };
  // Ties fall back to the index, so equal positions sit side by side in reading order, and the
  // first of each run is its earliest point.
  std::sort(order.begin(), order.end(), before);
  std::size_t found = order.size();
  for (std::size_t i = 1; i < order.size(); ++i) {
    const uint32_t a = order[i - 1];
    const uint32_t b = order[i];
    // Each equal neighbour b is a later repeat, and the one with the smallest index wins. Example:
    // points 0 and 2 at (1, 1) and points 1 and 3 at (2, 2) sort as 0, 2, 1, 3. The pair (0, 2)
    // sets found, and 3 is not before 2, so point 2's line is reported against point 0's.
    if (data.X[a] == data.X[b] && data.Z[a] == data.Z[b] && (found == order.size() || b < order[found])) found = i;
  }
  if (found == order.size()) return;
  // The first of the run is the earliest line with that position.
  std::size_t first = found;
  while (first > 0 && data.X[order[first - 1]] == data.X[order[found]] && data.Z[order[first - 1]] == data.Z[order[found]])
    --first;
  // lines is indexed by point; FieldText reads that line again for the x and y texts.
  const int line = static_cast<int>(lines[order[found]]);
  throw EDataFileError(QuilFormat(QuilMsg_DataFileDuplicate, fileName, std::to_string(line), names.X,
                                  names.FieldText(line, 0), names.Y, names.FieldText(line, 1),
                                  std::to_string(lines[order[first]])),
                       fileName, line);
}

[[noreturn]] void FailTooSmall(const std::string& fileName, const std::string& x, const std::string& y) {
  throw EDataFileError(QuilFormat(QuilMsg_DataFileTooSmall, fileName, x, y), fileName, 0);
}

// Column or row values a matrix file gives: finite, each once.
void CheckPlaces(const std::vector<double>& values, const std::string& fileName, const char* what) {
  // An empty list means the file gave no places, so columns or rows stand at their indices.
  if (values.empty()) return;
  const std::vector<double> distinct = DistinctValues(values);
  const bool finite = std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
  // A non-finite value is reported ahead of a repeat; fewer distinct values than values means a
  // repeat.
  if (!finite || distinct.size() != values.size())
    throw EDataFileError(QuilFormat(QuilMsg_DataFilePlaces, fileName, what, finite ? "one repeats" : "one is not"),
                         fileName, 0);
}

// Empty lists place at 0, 1, 2 and so on, which are consecutive integers.
bool PlacesRegular(const std::vector<double>& values) { return values.empty() || ConsecutiveIntegers(DistinctValues(values)); }

}  // namespace

void FailGridTooLarge(const std::string& fileName, int64_t columns, int64_t rows) {
  throw EDataFileError(QuilFormat(QuilMsg_DataFileGridTooLarge, fileName, std::to_string(columns), std::to_string(rows),
                                  std::to_string(kMaxGridCells)),
                       fileName, 0);
}

void CheckPointGrid(TSurfaceData& data, const std::vector<uint32_t>& lines, const std::string& fileName,
                    const TPointColumnNames& names) {
  int64_t numX = 0;
  int64_t numZ = 0;
  bool regular = false;
  {
    const std::vector<double> xs = DistinctValues(data.X);
    numX = static_cast<int64_t>(xs.size());
    regular = ConsecutiveIntegers(xs);
  }
  {
    const std::vector<double> zs = DistinctValues(data.Z);
    numZ = static_cast<int64_t>(zs.size());
    regular = regular && ConsecutiveIntegers(zs);
  }
  if (numX < 2 || numZ < 2) FailTooSmall(fileName, names.X, names.Y);
  const auto points = static_cast<int64_t>(data.X.size());
  // Scattered points put each x with few y: a grid of them would be nearly all holes and the
  // surface nearly empty.
  const bool sparse = static_cast<double>(points) * 4 < static_cast<double>(numX) * static_cast<double>(numZ);
  // Only irregular grids are held to kMaxIrregularValues per axis.
  const bool tooManyValues = !regular && (numX > kMaxIrregularValues || numZ > kMaxIrregularValues);
  if (sparse || tooManyValues)
    throw EDataFileError(QuilFormat(QuilMsg_DataFileScattered, fileName, std::to_string(points), std::to_string(numX),
                                    names.X, std::to_string(numZ), names.Y),
                         fileName, 0);
  if (!GridSizeAllowed(numX, numZ)) FailGridTooLarge(fileName, numX, numZ);
  CheckNoDuplicates(data, lines, fileName, names);
  data.IrregularGrid = !regular;
}

void CheckMatrixGrid(TSurfaceData& data, const std::string& fileName) {
  if (data.Columns < 2 || data.Rows < 2) FailTooSmall(fileName, "x", "y");
  if (!GridSizeAllowed(data.Columns, data.Rows)) FailGridTooLarge(fileName, data.Columns, data.Rows);
  CheckPlaces(data.ColumnValues, fileName, "column");
  CheckPlaces(data.RowValues, fileName, "row");
  // Irregular when either given list is not consecutive integers, such as columns at 0.5, 1 and 2.
  const bool irregular = !PlacesRegular(data.ColumnValues) || !PlacesRegular(data.RowValues);
  // An irregular matrix beyond kMaxIrregularValues on an axis gets the grid-too-large message.
  if (irregular && (data.Columns > kMaxIrregularValues || data.Rows > kMaxIrregularValues))
    FailGridTooLarge(fileName, data.Columns, data.Rows);
  data.IrregularGrid = irregular;
}

namespace {

// The chart scales values by their range: an infinite one, or one whose reciprocal is
// infinite, leaves every cell without a place.
void CheckRange(const std::vector<double>& values, const std::string& what, const std::string& fileName) {
  double low = INFINITY;
  double high = -INFINITY;
  for (const double v : values) {
    if (std::isnan(v)) continue;
    low = std::min(low, v);
    high = std::max(high, v);
  }
  // An empty or all-NaN list leaves low above high, and there is nothing to check.
  if (!(low <= high)) return;
  const double range = high - low;
  // Example: values from -1e308 to 1e308 give an infinite range, and 0 to 1e-310 give a range
  // below DBL_MIN. Both are rejected, while a range of exactly 0 passes.
  const char* why = !std::isfinite(range)                  ? "span more than a number can hold"
                    : (range > 0 && range < DBL_MIN)       ? "lie too close together to be told apart"
                                                           : nullptr;
  if (why)
    throw EDataFileError(QuilFormat(QuilMsg_DataFileRange, fileName, what, NumberText(low), NumberText(high), why),
                         fileName, 0);
}

std::string ValuesOf(const std::string& name, const char* otherwise) {
  return (name.empty() ? std::string(otherwise) : name) + " values";
}

}  // namespace

void CheckValueRanges(const TSurfaceData& data, const std::string& fileName) {
  CheckRange(data.Y, "heights", fileName);
  // Points keep positions in X and Z, and a matrix keeps them in ColumnValues and RowValues. Those
  // lists are empty when the file gave none, and then they pass.
  CheckRange(data.Form == TDataForm::Points ? data.X : data.ColumnValues, ValuesOf(data.XName, "x"), fileName);
  CheckRange(data.Form == TDataForm::Points ? data.Z : data.RowValues, ValuesOf(data.YName, "y"), fileName);
}

}  // namespace quil
