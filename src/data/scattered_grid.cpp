#include "data/scattered_grid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

extern "C" {
#include <libqhull_r/qhull_ra.h>
}

#include "core/messages.h"
#include "data/data_file_error.h"
#include "data/surface_data_grid.h"
#include "series/surface/grid_index.h"

namespace quil {

namespace {

using TTriangle = std::array<int, 3>;

struct TRange {
  double Low = std::numeric_limits<double>::infinity();
  double High = -std::numeric_limits<double>::infinity();
  void Take(double v) {
    Low = std::min(Low, v);
    High = std::max(High, v);
  }
  double Span() const { return High - Low; }
};

// The lower Delaunay triangles of the points (coordinates x0, y0, x1, y1, ...), as indices;
// none when qhull finds no triangulation (too few points, all on one line).
std::vector<TTriangle> DelaunayTriangles(std::vector<coordT>& coordinates) {
  std::vector<TTriangle> triangles;
  const int count = static_cast<int>(coordinates.size() / 2);
  // qhull reports its faults to a stream; ours are told as one line of our own.
  FILE* quiet = std::fopen("/dev/null", "w");
  qhT context;
  qhT* qh = &context;
  qh_zero(qh, quiet);
  char command[] = "qhull d Qt Qbb Qc Qz Q12";
  const int failed = qh_new_qhull(qh, 2, count, coordinates.data(), False, command, nullptr, quiet);
  if (!failed) {
    facetT* facet;
    FORALLfacets {
      if (facet->upperdelaunay || qh_setsize(qh, facet->vertices) != 3) continue;
      TTriangle triangle{};
      int corner = 0;
      vertexT* vertex;
      vertexT** vertexp;
      FOREACHvertex_(facet->vertices) triangle[static_cast<std::size_t>(corner++)] = qh_pointid(qh, vertex->point);
      triangles.push_back(triangle);
    }
  }
  qh_freeqhull(qh, !qh_ALL);
  int longMemory = 0;
  int totalMemory = 0;
  qh_memfreeshort(qh, &longMemory, &totalMemory);
  if (quiet) std::fclose(quiet);
  return triangles;
}

// A triangle's doubled signed area, in grid steps; one far below a cell's is a sliver of points on
// one line.
constexpr double kLeastArea = 1e-9;

double Area(const TTriangle& t, const std::vector<coordT>& at) {
  const double x0 = at[2 * t[0]], y0 = at[2 * t[0] + 1];
  return (at[2 * t[1]] - x0) * (at[2 * t[2] + 1] - y0) - (at[2 * t[2]] - x0) * (at[2 * t[1] + 1] - y0);
}

// Fills the grid places inside one triangle by linear interpolation of its corners' heights.
// Coordinates are in grid steps, so place (i, j) is at (i, j).
void FillTriangle(const TTriangle& t, const std::vector<coordT>& at, const std::vector<double>& heights, int columns,
                  int rows, std::vector<double>& grid) {
  const double x0 = at[2 * t[0]], y0 = at[2 * t[0] + 1];
  const double x1 = at[2 * t[1]], y1 = at[2 * t[1] + 1];
  const double x2 = at[2 * t[2]], y2 = at[2 * t[2] + 1];
  const double area = Area(t, at);
  if (std::fabs(area) <= kLeastArea) return;
  // Places on an edge belong to both triangles; the small tolerance keeps them from falling
  // between two by rounding.
  constexpr double kEdge = -1e-9;
  const int iLow = std::max(0, static_cast<int>(std::ceil(std::min({x0, x1, x2}) - 1e-9)));
  const int iHigh = std::min(columns - 1, static_cast<int>(std::floor(std::max({x0, x1, x2}) + 1e-9)));
  const int jLow = std::max(0, static_cast<int>(std::ceil(std::min({y0, y1, y2}) - 1e-9)));
  const int jHigh = std::min(rows - 1, static_cast<int>(std::floor(std::max({y0, y1, y2}) + 1e-9)));
  for (int j = jLow; j <= jHigh; ++j)
    for (int i = iLow; i <= iHigh; ++i) {
      const double w1 = ((i - x0) * (y2 - y0) - (x2 - x0) * (j - y0)) / area;
      const double w2 = ((x1 - x0) * (j - y0) - (i - x0) * (y1 - y0)) / area;
      const double w0 = 1 - w1 - w2;
      if (w0 < kEdge || w1 < kEdge || w2 < kEdge) continue;
      grid[static_cast<std::size_t>(j) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(i)] =
          w0 * heights[static_cast<std::size_t>(t[0])] + w1 * heights[static_cast<std::size_t>(t[1])] +
          w2 * heights[static_cast<std::size_t>(t[2])];
    }
}

std::vector<double> Steps(double low, double high, int count) {
  std::vector<double> values(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) values[static_cast<std::size_t>(i)] = low + (high - low) * i / (count - 1);
  values.back() = high;
  return values;
}

}  // namespace

TSurfaceData GridScatteredPoints(const TSurfaceData& points, int columns, int rows, const std::string& fileName) {
  if (columns < 2 || rows < 2 || !GridSizeAllowed(columns, rows) || columns > kMaxIrregularValues ||
      rows > kMaxIrregularValues)
    FailGridTooLarge(fileName, columns, rows);
  TRange xs;
  TRange ys;
  std::vector<double> heights;
  for (std::size_t i = 0; i < points.Y.size(); ++i) {
    if (std::isnan(points.Y[i])) continue;
    xs.Take(points.X[i]);
    ys.Take(points.Z[i]);
    heights.push_back(points.Y[i]);
  }
  const auto fail = [&] { throw EDataFileError(QuilFormat(QuilMsg_DataFileGridPoints, fileName), fileName, 0); };
  if (heights.size() < 3 || !(xs.Span() > 0) || !(ys.Span() > 0) || !std::isfinite(xs.Span()) || !std::isfinite(ys.Span()))
    fail();
  // Triangulated in the file's units (from the low corner, for precision), as scipy does;
  // filled in grid steps.
  std::vector<coordT> at;
  at.reserve(heights.size() * 2);
  for (std::size_t i = 0; i < points.Y.size(); ++i) {
    if (std::isnan(points.Y[i])) continue;
    at.push_back(points.X[i] - xs.Low);
    at.push_back(points.Z[i] - ys.Low);
  }
  const std::vector<TTriangle> triangles = DelaunayTriangles(at);
  if (triangles.empty()) fail();
  const double xStep = xs.Span() / (columns - 1);
  const double yStep = ys.Span() / (rows - 1);
  for (std::size_t i = 0; i < at.size(); i += 2) {
    at[i] /= xStep;
    at[i + 1] /= yStep;
  }
  // Points on one line leave qhull only slivers without area.
  if (std::none_of(triangles.begin(), triangles.end(), [&](const TTriangle& t) { return std::fabs(Area(t, at)) > kLeastArea; }))
    fail();
  TSurfaceData grid;
  grid.Form = TDataForm::Matrix;
  grid.Columns = columns;
  grid.Rows = rows;
  grid.XName = points.XName;
  grid.YName = points.YName;
  grid.HeightName = points.HeightName;
  grid.Name = points.Name;
  grid.Y.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), std::numeric_limits<double>::quiet_NaN());
  for (const TTriangle& t : triangles) FillTriangle(t, at, heights, columns, rows, grid.Y);
  grid.ColumnValues = Steps(xs.Low, xs.High, columns);
  grid.RowValues = Steps(ys.Low, ys.High, rows);
  CheckMatrixGrid(grid, fileName);
  return grid;
}

}  // namespace quil
