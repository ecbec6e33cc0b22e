#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstdint>
#include <optional>

#include "data/surface_data.h"

namespace quil::python {

// A numpy array of one or two dimensions as the module reads it: element (row, column) is at
// Data + row * RowStride + column * ColumnStride. Holds the array (or its conversion, for the
// few element types read through a float64 copy), so it must be dropped while holding the GIL.
struct TArrayView {
  pybind11::array Keep;
  const char* Data = nullptr;
  int64_t Rows = 0;
  int64_t Columns = 0;
  int64_t RowStride = 0;
  int64_t ColumnStride = 0;
  char Kind = 'f';
  int ItemSize = 8;
};

// z, x and y as surface() takes them, checked for shape and element type (ValueError); x and y
// are None or 1-D or 2-D coordinates. Needs the GIL.
struct TSurfaceArrays {
  TArrayView Z;
  std::optional<TArrayView> X;
  std::optional<TArrayView> Y;
};
TSurfaceArrays SurfaceArrays(const pybind11::handle& z, const pybind11::handle& x, const pybind11::handle& y);

// The grid of the arrays as the data view takes it (a matrix with the columns' x and the rows'
// y where given), for heights read through HeightRows. Needs no GIL. Raises
// std::invalid_argument for coordinates that are not finite or repeat, or a grid too large to
// index.
TSurfaceData SurfaceLayout(const TSurfaceArrays& arrays);

// Reads z's rows in place, whatever its strides, as the series takes them; needs no GIL, and z
// must outlive it. Raises std::invalid_argument for an infinite height.
TSurfaceRowReader HeightRows(const TArrayView& z);

}  // namespace quil::python
