#pragma once

#include <string>

#include "data/surface_data.h"

namespace quil {

// Whether the file is a regular file that begins as a NumPy array file (.npy) does.
bool IsNpyFile(const std::string& fileName);

// A 2-D NumPy array of a boolean, integer or floating dtype, in either byte order and C or
// Fortran order, as a matrix: element [i, j] is the height at column j of row i. Raises
// EDataFileError for a damaged header, another shape or dtype, fewer values than the header
// promises, and for what does not make a surface (as a text matrix).
TSurfaceData ReadNpyFile(const std::string& fileName);

}  // namespace quil
