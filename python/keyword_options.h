#pragma once

#include <pybind11/pybind11.h>

#include <string>

#include "view/data_file_options.h"
#include "view/view_options.h"

namespace quil::python {

// The one place where keyword arguments become the options of the programs' command lines: a
// keyword is the long option with "_" for "-" ("wire_frame=True" is "--wire-frame"), a flag
// takes True or False, an option with a value takes text or a number, None leaves it unset.
// The values are checked by the option tables themselves, so a keyword accepts exactly what the
// option does. An unknown keyword raises TypeError, a bad value ValueError.

// surface()'s keywords: the view options (title, palette, rotation, elevation, zoom, wire_frame,
// smooth_palette).
TViewOptions ViewOptionsFromKeywords(const pybind11::dict& keywords);

// read()'s keywords: the data file options but the file itself (points, matrix).
TDataFileOptions ReaderOptionsFromKeywords(const std::string& path, const pybind11::dict& keywords);

}  // namespace quil::python
