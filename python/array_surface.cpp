/*
 * Turns the numpy arrays given to surface() into what the data view reads. SurfaceArrays checks z,
 * x and y for element type and shape while the GIL is held, and wraps each in a TArrayView that
 * keeps its array alive. SurfaceLayout then works without Python: it reads the coordinates, checks
 * that they are finite and distinct, and chooses between a regular and an irregular grid.
 * HeightRows gives the series a reader that copies z row by row. Every element is reached through
 * its strides and copied with memcpy, so any memory order is read in place.
 */
#include "array_surface.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "series/surface/grid_index.h"

namespace py = pybind11;

namespace quil::python {

namespace {

// A tuple as Python writes it: (3,) for one dimension, (2, 3) for two.
std::string ShapeText(const py::array& array) {
  std::string text = "(";
  for (py::ssize_t i = 0; i < array.ndim(); ++i) text += (i ? ", " : "") + std::to_string(array.shape(i));
  return text + (array.ndim() == 1 ? ",)" : ")");
}

// Seventeen significant digits are enough to show the exact double, so 0.1 is printed as
// 0.10000000000000001.
std::string NumberText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// Integers and the common floats are read as they are; other real types (float16, long double,
// another byte order) through one float64 copy. Anything else is not a height.
py::array Readable(const py::handle& object, const char* name) {
  // ensure also converts lists and other sequences. When no array can be made, it returns an empty
  // handle instead of raising.
  py::array array = py::array::ensure(object);
  if (!array) throw py::value_error(std::string(name) + " must be an array of numbers");
  const py::dtype type = array.dtype();
  // Kind 'f' is float, 'i' a signed integer and 'u' an unsigned one. Bool, complex and object
  // arrays stop here.
  const char kind = type.kind();
  if (kind != 'f' && kind != 'i' && kind != 'u')
    throw py::value_error(std::string(name) + " must hold real numbers, not " + py::str(type.attr("name")).cast<std::string>());
  // Byte order '>' is big-endian. A non-native integer array is also copied to float64, because
  // direct needs native order. float16 (itemsize 2) is copied; float32 and float64 are not.
  const bool native = type.byteorder() != '>';
  const bool direct = native && (kind != 'f' || type.itemsize() == 4 || type.itemsize() == 8);
  // astype returns a new float64 array, and the view keeps that copy alive.
  return direct ? array : py::array(array.attr("astype")(py::dtype::of<double>()));
}

TArrayView ViewOf(py::array array) {
  TArrayView view;
  // Data is taken before the move. The moved handle still refers to the same array object, so the
  // pointer stays valid while Keep holds it.
  view.Data = static_cast<const char*>(array.data());
  view.Kind = array.dtype().kind();
  view.ItemSize = static_cast<int>(array.itemsize());
  // A 1-D array becomes a single row and RowStride stays 0, so row 0 starts at Data.
  if (array.ndim() == 1) {
    view.Rows = 1;
    view.Columns = array.shape(0);
    view.ColumnStride = array.strides(0);
  } else {
    view.Rows = array.shape(0);
    view.Columns = array.shape(1);
    view.RowStride = array.strides(0);
    view.ColumnStride = array.strides(1);
  }
  view.Keep = std::move(array);
  return view;
}

// x runs along z's columns and y along its rows: 1-D with one value a column (row), or 2-D of
// z's shape as numpy.meshgrid(x, y) makes them, read as the 1-D first row (column).
std::optional<TArrayView> CoordinateView(const py::handle& object, const char* name, const py::array& z, bool alongColumns) {
  // None stands for the column or row numbers, which SurfaceLayout fills in.
  if (object.is_none()) return std::nullopt;
  const py::array array = Readable(object, name);
  // For z of shape (3, 4), x must have shape (4,) or (3, 4), and y must have shape (3,) or (3, 4).
  const py::ssize_t length = z.shape(alongColumns ? 1 : 0);
  const bool asVector = array.ndim() == 1 && array.shape(0) == length;
  const bool asGrid = array.ndim() == 2 && array.shape(0) == z.shape(0) && array.shape(1) == z.shape(1);
  if (!asVector && !asGrid)
    throw py::value_error(std::string(name) + " has shape " + ShapeText(array) + ": z of shape " + ShapeText(z) +
                          " needs " + name + " of shape (" + std::to_string(length) + ",) or " + ShapeText(z));
  TArrayView view = ViewOf(array);
  // y of a meshgrid is read column after column: each must be the first.
  if (asGrid && !alongColumns) {
    // After the swap, view row r is column r of the array: y of shape (3, 4) becomes 4 view rows
    // of 3 values, and Coordinates compares each of them with the first.
    std::swap(view.Rows, view.Columns);
    std::swap(view.RowStride, view.ColumnStride);
  }
  return view;
}

template <typename T>
double ValueAt(const char* data) {
  // memcpy is used instead of a cast pointer because, with arbitrary strides, an element need not
  // be aligned for T.
  T value;
  std::memcpy(&value, data, sizeof value);
  return static_cast<double>(value);
}

using TReader = double (*)(const char*);

TReader ReaderOf(const TArrayView& view) {
  // Readable lets through only float32 and float64, or its float64 copy, so any float that is not
  // 4 bytes here is 8.
  if (view.Kind == 'f') return view.ItemSize == 4 ? ValueAt<float> : ValueAt<double>;
  const bool isSigned = view.Kind == 'i';
  switch (view.ItemSize) {
    case 1: return isSigned ? ValueAt<int8_t> : ValueAt<uint8_t>;
    case 2: return isSigned ? ValueAt<int16_t> : ValueAt<uint16_t>;
    case 4: return isSigned ? ValueAt<int32_t> : ValueAt<uint32_t>;
    // The default case covers the 8-byte integers, the only numpy integer size besides 1, 2 and 4.
    default: return isSigned ? ValueAt<int64_t> : ValueAt<uint64_t>;
  }
}

// Row r of the view, whatever its strides; a float64 row of unit stride is copied in one step.
void ReadRow(const TArrayView& view, int64_t r, std::span<double> row) {
  const char* start = view.Data + r * view.RowStride;
  // The kind is checked as well as the size, because an int64 row also has a stride of 8.
  if (view.Kind == 'f' && view.ItemSize == 8 && view.ColumnStride == 8) {
    std::memcpy(row.data(), start, row.size() * sizeof(double));
    return;
  }
  const TReader read = ReaderOf(view);
  // c is cast to int64 before the multiplication, so a negative ColumnStride does not become a
  // huge unsigned offset.
  for (std::size_t c = 0; c < row.size(); ++c) row[c] = read(start + static_cast<int64_t>(c) * view.ColumnStride);
}

template <typename Visit>
void ForEachRow(const TArrayView& view, Visit visit) {
  // One buffer serves every row. visit sees it overwritten by the next row, so a caller that keeps
  // a row must copy it.
  std::vector<double> row(static_cast<std::size_t>(view.Columns));
  for (int64_t r = 0; r < view.Rows; ++r) {
    ReadRow(view, r, row);
    visit(r, row);
  }
}

// The coordinate of each column (row): finite, each once, and the same down a meshgrid.
std::vector<double> Coordinates(const TArrayView& view, const char* name) {
  std::vector<double> values;
  ForEachRow(view, [&](int64_t r, const std::vector<double>& row) {
    if (r == 0) {
      // Row 0 is copied as the coordinates. Every later row must then equal it exactly, element by
      // element.
      values = row;
    } else if (row != values) {
      throw std::invalid_argument(std::string(name) + " is 2-D but not a grid as numpy.meshgrid(x, y) makes it: each " +
                                  (std::string(name) == "x" ? "row of x" : "column of y") + " must be the same");
    }
  });
  for (const double value : values)
    if (!std::isfinite(value)) throw std::invalid_argument(std::string(name) + " holds " + NumberText(value) + ": coordinates must be finite");
  // Sorting a copy keeps the given order, which may be descending or unordered, while equal values
  // end up side by side: x = [0, 2, 2] is reported as holding 2 twice.
  std::vector<double> sorted(values);
  std::sort(sorted.begin(), sorted.end());
  const auto repeated = std::adjacent_find(sorted.begin(), sorted.end());
  if (repeated != sorted.end())
    throw std::invalid_argument(std::string(name) + " holds " + NumberText(*repeated) + " twice: each coordinate must differ");
  return values;
}

// The default coordinates 0, 1, ..., count - 1, used for the axis that was not given when only one
// of x and y is.
std::vector<double> Counting(int64_t count) {
  std::vector<double> values(static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<double>(i);
  return values;
}

// The grid index places values at their distance from the smallest one: whole numbers without
// gaps are a regular grid, anything else an irregular one with its own limit of values.
bool ConsecutiveIntegers(std::vector<double> values) {
  // values is taken by copy, so this sort leaves the caller's order alone. Coordinates has already
  // made the values distinct, so whole numbers with max - min + 1 equal to the count have no gaps.
  // [3, 1, 2] gives 3 - 1 + 1 = 3, regular; [0, 2, 4] gives 5, not 3, irregular.
  std::sort(values.begin(), values.end());
  // Any value whose magnitude exceeds kLargest makes the axis count as irregular.
  constexpr double kLargest = 1e9;
  if (std::fabs(values.front()) > kLargest || std::fabs(values.back()) > kLargest) return false;
  for (const double value : values)
    if (value != std::floor(value)) return false;
  return values.back() - values.front() + 1 == static_cast<double>(values.size());
}

}  // namespace

TSurfaceArrays SurfaceArrays(const py::handle& z, const py::handle& x, const py::handle& y) {
  // z is checked first, because x and y are measured against its shape.
  const py::array heights = Readable(z, "z");
  if (heights.ndim() != 2) throw py::value_error("z must be 2-D, not of shape " + ShapeText(heights));
  if (heights.shape(0) < 2 || heights.shape(1) < 2)
    throw py::value_error("z of shape " + ShapeText(heights) + " makes no surface: it needs at least 2 x 2 values");
  // GridSizeAllowed takes the column count first, then the row count.
  if (!GridSizeAllowed(heights.shape(1), heights.shape(0)))
    throw py::value_error("z of shape " + ShapeText(heights) + " is too large: a surface holds at most " +
                          std::to_string(kMaxDataPoints) + " values");
  TSurfaceArrays arrays;
  arrays.X = CoordinateView(x, "x", heights, true);
  arrays.Y = CoordinateView(y, "y", heights, false);
  arrays.Z = ViewOf(heights);
  return arrays;
}

TSurfaceData SurfaceLayout(const TSurfaceArrays& arrays) {
  TSurfaceData layout;
  layout.Form = TDataForm::Matrix;
  layout.Rows = static_cast<int>(arrays.Z.Rows);
  layout.Columns = static_cast<int>(arrays.Z.Columns);
  // Without x and y the layout holds only the shape, with no coordinate lists.
  if (!arrays.X && !arrays.Y) return layout;
  layout.ColumnValues = arrays.X ? Coordinates(*arrays.X, "x") : Counting(layout.Columns);
  layout.RowValues = arrays.Y ? Coordinates(*arrays.Y, "y") : Counting(layout.Rows);
  // One irregular axis makes the whole grid irregular, and each side is then limited to
  // kMaxIrregularValues. The std::invalid_argument thrown here and in Coordinates reaches Python
  // as ValueError through pybind11.
  layout.IrregularGrid = !ConsecutiveIntegers(layout.ColumnValues) || !ConsecutiveIntegers(layout.RowValues);
  if (layout.IrregularGrid && (layout.Columns > kMaxIrregularValues || layout.Rows > kMaxIrregularValues))
    throw std::invalid_argument("x and y that are not consecutive whole numbers may hold at most " +
                                std::to_string(kMaxIrregularValues) + " values each");
  return layout;
}

TSurfaceRowReader HeightRows(const TArrayView& z) {
  // z is captured by reference, so the reader reads the caller's view, which must outlive it.
  return [&z](int index, std::span<double> row) {
    ReadRow(z, index, row);
    // NaN passes as a hole; only infinities fail, and the message names the element as [row,
    // column], e.g. [2, 5].
    for (std::size_t c = 0; c < row.size(); ++c)
      if (std::isinf(row[c]))
        throw std::invalid_argument("z holds an infinite value at [" + std::to_string(index) + ", " + std::to_string(c) +
                                    "]; use NaN for a hole");
  };
}

}  // namespace quil::python
