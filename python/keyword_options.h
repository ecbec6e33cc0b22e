#pragma once

#include <pybind11/pybind11.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "view/contour_options.h"
#include "view/data_file_options.h"
#include "view/view_options.h"

namespace quil::python {

// The one place where keyword arguments become the options of the programs' command lines: a
// keyword is the long option with "_" for "-" ("wire_frame=True" is "--wire-frame"), a flag
// takes True or False, an option with a value takes text or a number, None leaves it unset.
// The values are checked by the option tables themselves, so a keyword accepts exactly what the
// option does. An unknown keyword raises TypeError, a bad value ValueError.

// What surface()'s keywords ask for: the data view's look and its contours.
struct TSurfaceOptions {
  TViewOptions View;
  TContourOptions Contour;
};

// surface()'s keywords: the view options (title, palette, rotation, elevation, zoom, the axes'
// titles and ranges, the map view, ...) and the contour options.
TSurfaceOptions SurfaceOptionsFromKeywords(const pybind11::dict& keywords);

// read()'s keywords: the data file options but the file itself (points, matrix, columns, ...).
TDataFileOptions ReaderOptionsFromKeywords(const std::string& path, const pybind11::dict& keywords);

// The keywords each function takes through the option tables, in the tables' order.
std::vector<std::string> SurfaceKeywords();
std::vector<std::string> ReaderKeywords();

// One line a keyword, "name=VALUE: what it does", for the docstrings; skips the names in
// `except` (keywords a function documents itself).
std::string SurfaceKeywordHelp(std::initializer_list<std::string_view> except);
std::string ReaderKeywordHelp();

}  // namespace quil::python
