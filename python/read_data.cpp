/*
 * Reads a data file with the library's reader and returns it to Python as a SurfaceData named
 * tuple of NumPy arrays, with the names from the header. Reader options come from the keywords.
 * The read runs without the GIL under LibraryLock. A reader failure becomes OSError when the file
 * cannot be opened and ValueError otherwise. Matrix data maps straight onto a rows-by-columns
 * array, while scattered points are laid on the grid of their distinct coordinates.
 * AddSurfaceDataType must have added SurfaceData to the quilchart module first, because ReadData
 * looks the type up there.
 */
#include "read_data.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>
#include <vector>

#include <pybind11/eval.h>
#include <pybind11/numpy.h>

#include "data/data_file_error.h"
#include "keyword_options.h"
#include "python_chart.h"

namespace py = pybind11;

namespace quil::python {

namespace {

// Why the file cannot be opened for reading, or 0 when it can.
int OpenError(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  struct stat info {};
  // A folder can be opened read-only, so fstat is what catches it, and it is reported as EISDIR.
  const bool folder = ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
  ::close(fd);
  return folder ? EISDIR : 0;
}

std::vector<double> Distinct(std::vector<double> values) {
  // Sorting first lets unique drop every repeat, not only neighbouring ones: {3, 1, 3} gives {1,
  // 3}.
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  return values;
}

py::array_t<double> Vector(const std::vector<double>& values) {
  return py::array_t<double>(static_cast<py::ssize_t>(values.size()), values.data());
}

std::size_t IndexOf(const std::vector<double>& sorted, double value) {
  // Every value looked up here is in the list, so lower_bound lands on its exact position.
  return static_cast<std::size_t>(std::lower_bound(sorted.begin(), sorted.end(), value) - sorted.begin());
}

// Points become the grid of their distinct x and depth values; a place without a point is a
// hole, as it is in the surface.
py::tuple PointArrays(const TSurfaceData& data) {
  const std::vector<double> xs = Distinct(data.X);
  const std::vector<double> ys = Distinct(data.Z);
  py::array_t<double> z({static_cast<py::ssize_t>(ys.size()), static_cast<py::ssize_t>(xs.size())});
  double* cells = z.mutable_data();
  std::fill(cells, cells + z.size(), std::numeric_limits<double>::quiet_NaN());
  // Rows follow depth (Z) and columns follow x, and a later point at the same place overwrites an
  // earlier one. Points (1,0), (2,0) and (1,5) as (x, z) give xs {1, 2} and ys {0, 5}, and the
  // cell at row 1, column 1 stays NaN.
  for (std::size_t i = 0; i < data.Y.size(); ++i) cells[IndexOf(ys, data.Z[i]) * xs.size() + IndexOf(xs, data.X[i])] = data.Y[i];
  return py::make_tuple(z, Vector(xs), Vector(ys));
}

py::array_t<double> PlacesOr(const std::vector<double>& values, int count) {
  if (!values.empty()) return Vector(values);
  std::vector<double> places(static_cast<std::size_t>(count));
  // Without stored values the places are just the indices: a count of 3 gives 0, 1, 2.
  for (std::size_t i = 0; i < places.size(); ++i) places[i] = static_cast<double>(i);
  return Vector(places);
}

py::tuple MatrixArrays(const TSurfaceData& data) {
  // Y is read in row order as Rows by Columns, so it must hold Rows * Columns heights.
  py::array_t<double> z({data.Rows, data.Columns}, data.Y.data());
  return py::make_tuple(z, PlacesOr(data.ColumnValues, data.Columns), PlacesOr(data.RowValues, data.Rows));
}

py::object NameOrNone(const std::string& name) { return name.empty() ? py::object(py::none()) : py::object(py::str(name)); }

// A named tuple of the three arrays, so that surface(*data) draws it, with the header's names
// beside them.
constexpr const char* kSurfaceDataType = R"(
import collections

class SurfaceData(collections.namedtuple("SurfaceData", ("z", "x", "y"))):
    """A surface read from a data file: z is the 2-D array of heights (NaN where the file has no
    point), x the coordinate of each column and y that of each row, so that surface(z, x, y)
    draws it. xlabel, ylabel and zlabel are the names the file's header gives x, y and the
    height (None without a header); labels holds them as surface() takes them."""

    def __new__(cls, z, x, y, xlabel=None, ylabel=None, zlabel=None):
        data = super().__new__(cls, z, x, y)
        data.xlabel, data.ylabel, data.zlabel = xlabel, ylabel, zlabel
        return data

    @property
    def labels(self):
        """The header's names as surface()'s keywords: surface(*data, **data.labels)."""
        names = {"xlabel": self.xlabel, "ylabel": self.ylabel, "zlabel": self.zlabel}
        return {keyword: name for keyword, name in names.items() if name is not None}
)";

}  // namespace

void AddSurfaceDataType(py::module_& module) {
  py::dict scope;
  // Runs in a fresh dictionary so the class's helper names stay out of the module.
  py::exec(kSurfaceDataType, scope);
  py::object type = scope["SurfaceData"];
  // Makes the type report itself as part of this module instead of the exec scope.
  type.attr("__module__") = module.attr("__name__");
  module.add_object("SurfaceData", type);
}

py::object ReadData(const std::filesystem::path& file, const py::kwargs& readerOptions) {
  const std::string path = file.string();
  // The options are taken from the keywords before the GIL is released, because that step reads
  // Python objects.
  const TDataFileOptions options = ReaderOptionsFromKeywords(path, readerOptions);
  const auto library = Library();  // the reader's messages are the library's
  TSurfaceData data;
  try {
    const py::gil_scoped_release released;
    const std::lock_guard lock(LibraryLock());
    // The first data set, or the one the index keyword picks.
    data = std::move(ReadDataFile(options).Sets.at(0));
  } catch (const EDataFileError& error) {
    // The guard's scope has ended by the time this handler runs, so the GIL is held again. When
    // the file itself cannot be opened, its errno picks the exception: OSError built from (errno,
    // message) becomes the matching subclass, such as FileNotFoundError for ENOENT.
    if (const int reason = OpenError(path)) {
      PyErr_SetObject(PyExc_OSError, py::make_tuple(reason, error.what()).ptr());
      throw py::error_already_set();
    }
    throw py::value_error(error.what());
  }
  // Matrix data keeps its stored places; any other form is treated as scattered points.
  const py::tuple arrays = data.Form == TDataForm::Matrix ? MatrixArrays(data) : PointArrays(data);
  return py::module_::import("quilchart").attr("SurfaceData")(*arrays, NameOrNone(data.XName), NameOrNone(data.YName),
                                                              NameOrNone(data.HeightName));
}

}  // namespace quil::python
