#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "canvas/view3d_options.h"
#include "core/rounding.h"
#include "series/surface/surface_test_support.h"

namespace quil::testing {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct TGridPoint {
  double X, Y, Z;
};

// A grid given row by row, the way a matrix file or a grid of sample values arrives: the lists
// keep its columns and rows as ramps and the index keeps no table, where the points allow.
struct TGridCase {
  std::string Name;
  std::vector<TGridPoint> Points;
  bool Irregular = false;
};

std::vector<TGridPoint> RowByRow(int columns, int rows, double x0, double xStep, double z0, double zStep) {
  std::vector<TGridPoint> points;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c)
      points.push_back({x0 + xStep * c, std::sin(c * 0.7) * 2 + std::cos(r * 0.9) * 1.5, z0 + zStep * r});
  return points;
}

std::vector<TGridPoint> Without(std::vector<TGridPoint> points, std::size_t at) {
  points.erase(points.begin() + static_cast<std::ptrdiff_t>(at));
  return points;
}

std::vector<TGridPoint> WithHeight(std::vector<TGridPoint> points, std::size_t at, double y) {
  points[at].Y = y;
  return points;
}

std::vector<TGridCase> GridCases() {
  return {
      {"matrix columns and rows", RowByRow(9, 7, 0, 1, 0, 1)},
      {"a grid starting at 5, rows descending", RowByRow(8, 6, 5, 1, 20, -1)},
      {"a height that is no number", WithHeight(RowByRow(9, 7, 0, 1, 0, 1), 30, kNaN)},
      {"a missing point", Without(RowByRow(9, 7, 0, 1, 0, 1), 12)},
      {"an irregular grid of a file's own values", RowByRow(9, 7, -3, 0.75, 100, 2.5), true},
      {"points in no order", [] {
         std::vector<TGridPoint> points = RowByRow(9, 7, 0, 1, 0, 1);
         std::swap(points[3], points[40]);
         return points;
       }()},
  };
}

class SurfaceCompactGridTest : public SurfaceChart {
 protected:
  void Load(const TGridCase& c, bool reversed) {
    series.Clear();
    series.SetIrregularGrid(c.Irregular);
    series.BeginUpdate();
    for (std::size_t i = 0; i < c.Points.size(); ++i) {
      const TGridPoint& p = c.Points[reversed ? c.Points.size() - 1 - i : i];
      series.AddXYZ(p.X, p.Y, p.Z);
    }
    series.EndUpdate();
    series.Pen().SetVisible(false);
    chart.View3DOptions().SetOrthogonal(false);
    chart.View3DOptions().SetElevation(340);
    chart.View3DOptions().SetRotation(330);
  }

  std::vector<uint32_t> Pixels() {
    const TBitmap& image = Render();
    return {image.PixelData(), image.PixelData() + static_cast<std::size_t>(image.StridePixels()) * image.Height()};
  }
};

// The same points added in the opposite order are stored one by one and indexed through a table;
// both must give the same picture, the same cells under the mouse and the same grid values.
TEST_F(SurfaceCompactGridTest, DrawsAndFindsWhatAStoredGridDoes) {
  for (const TGridCase& c : GridCases()) {
    SCOPED_TRACE(c.Name);
    Load(c, true);
    const std::vector<uint32_t> stored = Pixels();
    std::vector<std::optional<TSurfaceSeries::TPlacedCell>> storedCells;
    for (int y = 20; y < 300; y += 23)
      for (int x = 20; x < 400; x += 17) storedCells.push_back(series.CellAt(x, y));
    const std::vector<double> storedHeights = [&] {
      std::vector<double> heights;
      for (int x = 1; x <= series.NumXValues(); ++x)
        for (int z = 1; z <= series.NumZValues(); ++z)
          heights.push_back(series.GridIndex()(x, z) < 0 ? -1e9 : series.GetValue(x, z));
      return heights;
    }();

    Load(c, false);
    EXPECT_TRUE(Pixels() == stored) << "the picture differs";
    std::size_t k = 0;
    int found = 0;
    for (int y = 20; y < 300; y += 23)
      for (int x = 20; x < 400; x += 17, ++k) {
        const std::optional<TSurfaceSeries::TPlacedCell> cell = series.CellAt(x, y);
        ASSERT_EQ(cell.has_value(), storedCells[k].has_value()) << x << "," << y;
        if (!cell) continue;
        ++found;
        EXPECT_EQ(cell->Outline, storedCells[k]->Outline) << x << "," << y;
      }
    EXPECT_GT(found, 20);
    std::size_t h = 0;
    for (int x = 1; x <= series.NumXValues(); ++x)
      for (int z = 1; z <= series.NumZValues(); ++z, ++h) {
        const double height = series.GridIndex()(x, z) < 0 ? -1e9 : series.GetValue(x, z);
        if (std::isnan(storedHeights[h]))
          EXPECT_TRUE(std::isnan(height)) << x << "," << z;
        else
          EXPECT_EQ(height, storedHeights[h]) << x << "," << z;
      }
  }
}

// Every position must name the point whose X and Z lie there (the last such point), or none.
void ExpectIndexPlacesEveryPoint(TSurfaceSeries& series) {
  const TGridIndex& index = series.GridIndex();
  std::vector<int> expected(static_cast<std::size_t>(index.Columns() * index.Rows()), -1);
  for (int i = 0; i < series.Count(); ++i) {
    const int x = static_cast<int>(QuilRoundFloat(series.XValues().Value(i) - series.GridXValue(1))) + 1;
    const int z = static_cast<int>(QuilRoundFloat(series.ZValues().Value(i) - series.GridZValue(1))) + 1;
    ASSERT_TRUE(index.Contains(x, z)) << i;
    expected[static_cast<std::size_t>(x * index.Rows() + z)] = i;
  }
  for (int x = 0; x < index.Columns(); ++x)
    for (int z = 0; z < index.Rows(); ++z)
      EXPECT_EQ(index(x, z), expected[static_cast<std::size_t>(x * index.Rows() + z)]) << x << "," << z;
}

// Writing into a grid whose lists and index were kept compactly: each write must land where it
// says and leave every other point where it was.
TEST_F(SurfaceCompactGridTest, WritesIntoACompactGrid) {
  const TGridCase grid{"matrix", RowByRow(6, 5, 0, 1, 0, 1)};
  {
    SCOPED_TRACE("height through the grid position");
    Load(grid, false);
    series.FillGridIndex();
    EXPECT_TRUE(series.GridIndex().RowOrder());
    series.SetValue(3, 2, 42);
    EXPECT_EQ(series.GetValue(3, 2), 42);
    EXPECT_EQ(series.YValues().Value(1 * 6 + 2), 42);
    ExpectIndexPlacesEveryPoint(series);
  }
  {
    SCOPED_TRACE("a point moved to another column");
    Load(grid, false);
    series.FillGridIndex();
    series.XValues().SetValue(7, 4);  // row 1, column 1 moves onto column 4, replacing point 10
    series.FillGridIndex();
    EXPECT_FALSE(series.GridIndex().RowOrder());
    EXPECT_EQ(series.GridIndex()(2, 2), -1);
    EXPECT_EQ(series.GridIndex()(5, 2), 10);
    ExpectIndexPlacesEveryPoint(series);
  }
  {
    SCOPED_TRACE("a point added past the grid");
    Load(grid, false);
    series.FillGridIndex();
    series.AddXYZ(6, 1, 4);
    series.FillGridIndex();
    EXPECT_EQ(series.NumXValues(), 7);
    ExpectIndexPlacesEveryPoint(series);
  }
  {
    SCOPED_TRACE("a point deleted");
    Load(grid, false);
    series.FillGridIndex();
    series.Delete(0);
    series.FillGridIndex();
    EXPECT_EQ(series.GridIndex()(1, 1), -1);
    ExpectIndexPlacesEveryPoint(series);
  }
}

}  // namespace
}  // namespace quil::testing
