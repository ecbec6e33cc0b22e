#pragma once

#include <pybind11/pybind11.h>

#include <filesystem>

namespace quil::python {

// quilchart.read(): the data file read by the library's reader, as the arrays surface() takes:
// SurfaceData(z, x, y). A file that cannot be opened raises OSError (FileNotFoundError,
// PermissionError, ...), one that holds no surface ValueError, both with the reader's message.
pybind11::object ReadData(const std::filesystem::path& path, const pybind11::kwargs& readerOptions);

// The SurfaceData type read() returns.
void AddSurfaceDataType(pybind11::module_& module);

}  // namespace quil::python
