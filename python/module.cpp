// The Python module quilchart: surfaces from numpy arrays, drawn by the library.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "array_surface.h"
#include "canvas/picture_file.h"
#include "keyword_options.h"
#include "python_chart.h"
#include "read_data.h"
#include "view/command_line.h"
#include "view/data_view.h"
#include "view/form_file.h"
#include "view/main_form.h"

namespace py = pybind11;

namespace quil::python {

namespace {

// view=(rotation, elevation), in degrees.
void AddView(const py::handle& view, py::dict& keywords) {
  // None leaves both angles unset.
  if (view.is_none()) return;
  // A str is also a sequence, so it is excluded explicitly; otherwise view="ab" would pass as two
  // angles.
  if (!py::isinstance<py::sequence>(view) || py::isinstance<py::str>(view) || py::len(view) != 2)
    throw py::type_error("view= takes (rotation, elevation) in degrees");
  const py::sequence angles = py::reinterpret_borrow<py::sequence>(view);
  // The angles go in as the rotation and elevation keywords, and their ranges are checked along
  // with the other options.
  keywords["rotation"] = angles[0];
  keywords["elevation"] = angles[1];
}

// nullopt passes through unchanged and means the chart's own size. A given size must be 1 to
// kMaxPictureSide on each side.
std::optional<std::pair<int, int>> PictureSize(const std::optional<std::pair<int, int>>& size) {
  if (size && (size->first < 1 || size->first > kMaxPictureSide || size->second < 1 || size->second > kMaxPictureSide))
    throw py::value_error("size=(" + std::to_string(size->first) + ", " + std::to_string(size->second) +
                          "): width and height must be 1 to " + std::to_string(kMaxPictureSide));
  return size;
}

std::unique_ptr<TPythonChart> Surface(const py::handle& z, const py::handle& x, const py::handle& y,
                                      const py::handle& title, const py::handle& palette, const py::handle& view,
                                      const std::optional<std::pair<int, int>>& size, const py::kwargs& options) {
  py::dict keywords(options);
  // Direct rotation= and elevation= are refused because view= writes the same keys, and one would
  // overwrite the other.
  for (const char* taken : {"rotation", "elevation"})
    if (keywords.contains(taken)) throw py::type_error(std::string("give the view as view=(rotation, elevation), not ") + taken + "=");
  // title and palette are always set; when they are None, AsCommandLine leaves them unset.
  keywords["title"] = title;
  keywords["palette"] = palette;
  AddView(view, keywords);
  // The options and arrays are checked while the GIL is still held, because these checks touch
  // Python objects. Their errors are raised before the library is used.
  const TSurfaceOptions surfaceOptions = SurfaceOptionsFromKeywords(keywords);
  const std::optional<std::pair<int, int>> pictureSize = PictureSize(size);
  const TSurfaceArrays arrays = SurfaceArrays(z, x, y);
  const auto library = Library();
  std::unique_ptr<TForm> form;
  std::stringstream notes;
  {
    // The release lasts until the end of the block. The GIL is therefore held again before the
    // warnings are raised and before arrays, whose views keep numpy arrays, is destroyed on
    // return.
    const py::gil_scoped_release released;
    const TSurfaceData layout = SurfaceLayout(arrays);
    // The layout is computed before the lock is taken, so only the library calls wait for other
    // threads.
    const std::lock_guard lock(LibraryLock());
    try {
      form = CreateMainForm();
      // HeightRows reads arrays.Z by reference, and arrays is declared outside this block, so it
      // outlives the reader.
      SetUpDataView(*form, layout, HeightRows(arrays.Z));
      ApplyViewOptions(*form, surfaceOptions.View);
      ApplyContourOptions(*form, surfaceOptions.Contour, notes);
    } catch (...) {
      form.reset();  // under the lock, as every use of the library
      throw;
    }
  }
  // What the programs say on stderr (contours asked of a grid without lines) is a warning here.
  for (std::string note; std::getline(notes, note);)
    if (!note.empty() && PyErr_WarnEx(PyExc_UserWarning, note.c_str(), 1) != 0) throw py::error_already_set();
  // This is reached only if no warning was turned into an error; in that case PyErr_WarnEx returns
  // nonzero and the pending Python exception is thrown.
  TControl* chart = FirstChart(*form);
  // Without size=, the picture takes the chart control's own width and height.
  const int width = pictureSize ? pictureSize->first : chart->Width();
  const int height = pictureSize ? pictureSize->second : chart->Height();
  // The chart takes ownership of the form.
  return std::make_unique<TPythonChart>(std::move(form), width, height);
}

// What the module holds of the library.
struct TLibraryHandle {
  // Shared ownership: the library keeps running until the last holder of this pointer is gone.
  std::shared_ptr<TLibraryStartup> Library;
};

void TranslateErrors() {
  // pybind11 calls the translator with the pending exception. Rethrowing it lets the catch clauses
  // choose the Python type; any other exception matches no clause and goes on to pybind11's own
  // translations.
  py::register_exception_translator([](std::exception_ptr raised) {
    try {
      if (raised) std::rethrow_exception(raised);
    } catch (const EPictureFileError& error) {
      PyErr_SetString(PyExc_OSError, error.what());
    } catch (const EUsageError& error) {
      PyErr_SetString(PyExc_ValueError, error.what());
    }
  });
}

constexpr const char* kModuleDoc = R"(3D surface charts from numpy arrays.

    import numpy, quilchart
    z = numpy.random.rand(50, 40)
    quilchart.surface(z, title="Noise").save("noise.png")

surface() draws a 2-D array as a surface chart; the Chart it returns is written to PNG, SVG or
PDF, returned as PNG bytes or as an array of pixels, shown inline in Jupyter or opened in the
viewer window. read() reads a data file as the quilchart program does.)";

// The keyword lines from the option table follow this text, then the paragraph on errors.
constexpr const char* kSurfaceDoc = R"(Draws the 2-D array z as a surface chart, dressed as the data view of
the quilchart program.

z[i, j] is the height at column j and row i: x runs along z's columns, y along its rows, as
numpy.meshgrid(x, y) lays them out. z may hold floats or integers in any memory order and with
any strides (a float32, float64 or integer array is read in place, without a copy). NaN values
are holes: the cells around them are left out.

x, y: the coordinates of the columns and rows, 1-D (one per column or row) or 2-D of z's shape
as numpy.meshgrid(x, y) gives them; finite, each value once. By default the column and row
numbers.
title: the chart's title ("" for none).
view: (rotation, elevation) in degrees, 0 to 360.
size: (width, height) of the picture in pixels; by default the chart's own size.

The other keywords are the programs' options, "_" for "-": a flag takes True or False, an
option with a value takes text or a number, None leaves it unset:
)";

constexpr const char* kSurfaceErrorsDoc = R"(
Raises ValueError for an array that makes no surface (not 2-D, fewer than 2 x 2 values,
complex or object values, infinite heights, x or y of the wrong shape, repeated or not finite)
and for an option value out of range; TypeError for an unknown keyword. Contours asked of a
grid that has none (all holes, one value) are a UserWarning.)";

constexpr const char* kReadDoc = R"(Reads a data file with the library's reader.

Returns SurfaceData(z, x, y), the arrays surface() takes: a matrix file gives its rows as z and
the x of each column and the y of each row (from its header and row names where they are
numbers, else the column and row numbers); a points file (lines of x, y, height) gives the grid
of its distinct x values (x) and y values (y) with the heights as z, NaN where a point is
missing. The header's names are its xlabel, ylabel and zlabel (None without a header), and
data.labels gives them as surface() takes them: surface(*data, **data.labels).

The keywords are the programs' data file options, "_" for "-":
)";

constexpr const char* kReadErrorsDoc = R"(
Raises OSError when the file cannot be opened, ValueError when it holds no surface; the message
names the file and, where one line is at fault, the line.)";

// Docstrings that list the option tables' keywords, made once: they live as long as the module.
const char* SurfaceDoc() {
  // title is documented in the text itself, and rotation and elevation are given through view=, so
  // their lines are left out.
  static const std::string doc = kSurfaceDoc + SurfaceKeywordHelp({"title", "rotation", "elevation"}) + kSurfaceErrorsDoc;
  return doc.c_str();
}

const char* ReadDoc() {
  // ReaderKeywordHelp already leaves out data, since read() takes the file as path.
  static const std::string doc = kReadDoc + ReaderKeywordHelp() + kReadErrorsDoc;
  return doc.c_str();
}

}  // namespace

}  // namespace quil::python

PYBIND11_MODULE(quilchart, module) {
  using namespace quil::python;
  namespace py = pybind11;
  module.doc() = kModuleDoc;
  module.attr("__version__") = std::string(quil::kQuilVersion);
  // The library runs while the module is loaded (and as long as any chart lives).
  py::class_<TLibraryHandle>(module, "_Library");
  // The class is registered first because pybind11 can only convert a registered type to a Python
  // object.
  module.attr("_library") = TLibraryHandle{Library()};
  // Registered once at import, the translator applies to every function the module defines.
  TranslateErrors();
  AddSurfaceDataType(module);

  py::class_<TPythonChart>(module, "Chart", "A chart drawn by the library; surface() makes one.")
      .def_property_readonly("size", [](const TPythonChart& chart) { return py::make_tuple(chart.Width(), chart.Height()); },
                             "The picture's (width, height) in pixels.")
      .def("save", &TPythonChart::Save, py::arg("path"),
           "Writes the picture to path as PNG, SVG or PDF, by the extension (.png, .svg, .pdf in any case).\n\n"
           "Raises ValueError for another extension and OSError when the file cannot be written; an existing\n"
           "file is replaced only once the new one is complete.")
      .def("png", &TPythonChart::Png, "The picture as the bytes of a PNG file.")
      .def("_repr_png_", &TPythonChart::Png, "The picture as PNG bytes, for Jupyter's inline display.")
      .def("to_array", &TPythonChart::ToArray,
           "The picture as a (height, width, 4) uint8 array of RGBA pixels, the pixels of png().")
      .def("show", &TPythonChart::Show,
           "Opens the chart in the viewer window (the quilchart program: mouse, keys and hover readout)\n"
           "and returns when the window is closed. Raises RuntimeError without a display or when the\n"
           "viewer cannot run; QUILCHART_VIEWER names another viewer program.")
      .def("__repr__", [](const TPythonChart& chart) {
        return "<quilchart.Chart " + std::to_string(chart.Width()) + "x" + std::to_string(chart.Height()) + ">";
      });

  // py::kw_only makes every argument after y keyword-only. Keywords that match none of the named
  // arguments reach Surface as options.
  module.def("surface", &Surface, py::arg("z"), py::arg("x") = py::none(), py::arg("y") = py::none(), py::kw_only(),
             py::arg("title") = py::none(), py::arg("palette") = py::none(), py::arg("view") = py::none(),
             py::arg("size") = py::none(), SurfaceDoc());
  module.def("read", &ReadData, py::arg("path"), ReadDoc());
  // What the stub's keyword lists are checked against.
  module.attr("_SURFACE_KEYWORDS") = py::tuple(py::cast(SurfaceKeywords()));
  module.attr("_READ_KEYWORDS") = py::tuple(py::cast(ReaderKeywords()));
}
