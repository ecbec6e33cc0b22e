// Scattered points resampled onto a grid: linear over their Delaunay triangles, holes outside
// their hull, and the faults of too few points or an impossible grid.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/data_file_error.h"
#include "data/surface_data.h"
#include "data_file_fixture.h"

namespace quil::testing {
namespace {

using TValues = std::vector<double>;

// Each helper writes the text to the same file name and reads it back with a grid size set, so
// every case goes through the resampling path and not plain points.
class ScatteredGrid : public DataFileFixture {
 protected:
  TSurfaceData Gridded(const std::string& text, int columns, int rows) {
    TDataReadOptions options;
    options.GridColumns = columns;
    options.GridRows = rows;
    return ReadSurfaceData(Write("scattered.xyz", text), options);
  }
  // Returns the refusal's message, or "accepted" when the read succeeds; "accepted" holds none of
  // the expected phrases, so the match fails. Other exception types are not caught here.
  std::string Refusal(const std::string& text, int columns, int rows) {
    try {
      Gridded(text, columns, rows);
    } catch (const EDataFileError& e) {
      return e.what();
    }
    return "accepted";
  }
};

// Linear interpolation over triangles reproduces a plane exactly, so each grid value inside the
// hull can be checked against this function; for example Plane(1, 1) = 2 + 3 - 1 = 4.
double Plane(double x, double y) { return 2 * x + 3 * y - 1; }

std::string PointsOnPlane(const std::vector<std::pair<double, double>>& at) {
  std::string text = "# x y z\n";
  for (const auto& [x, y] : at) text += std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(Plane(x, y)) + "\n";
  return text;
}

TEST_F(ScatteredGrid, APlaneIsResampledExactlyOverTheRangeOfThePoints) {
  const TSurfaceData grid = Gridded(
      PointsOnPlane({{0, 0}, {4, 0}, {0, 2}, {4, 2}, {1.25, 0.5}, {2.5, 1.75}, {3.125, 0.25}, {0.5, 1.5}}), 5, 3);
  EXPECT_EQ(grid.Form, TDataForm::Matrix);
  // Five columns over the points' x range 0 to 4 give steps of exactly 1, and three rows over 0 to
  // 2 do the same.
  EXPECT_EQ(grid.ColumnValues, (TValues{0, 1, 2, 3, 4}));
  EXPECT_EQ(grid.RowValues, (TValues{0, 1, 2}));
  ASSERT_EQ(grid.Y.size(), 15u);
  // Y runs row by row: node (i, j) sits at j * 5 + i, so (3, 2) is index 13, with height 6 + 6 - 1
  // = 11.
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(grid.Y[static_cast<std::size_t>(j * 5 + i)], Plane(i, j), 1e-9) << i << "," << j;
}

TEST_F(ScatteredGrid, PlacesOutsideTheHullAreHoles) {
  // The hull is the triangle below x + y = 2.
  const TSurfaceData grid = Gridded(PointsOnPlane({{0, 0}, {2, 0}, {0, 2}, {0.5, 0.5}, {0.25, 1}}), 3, 3);
  // Three nodes a side over 0 to 2 lie at 0, 1 and 2; index 5 is (2, 1), 7 is (1, 2) and 8 is (2,
  // 2), each with x + y above 2.
  ASSERT_EQ(grid.Y.size(), 9u);
  EXPECT_NEAR(grid.Y[4], Plane(1, 1), 1e-9) << "on the hull's edge";
  EXPECT_NEAR(grid.Y[2], Plane(2, 0), 1e-9);
  EXPECT_TRUE(std::isnan(grid.Y[5]));
  EXPECT_TRUE(std::isnan(grid.Y[7]));
  EXPECT_TRUE(std::isnan(grid.Y[8]));
  // PointCount counts only the cells that are not holes: 9 minus the three above.
  EXPECT_EQ(grid.PointCount(), 6);
}

TEST_F(ScatteredGrid, PointsWithoutAHeightAreLeftOut) {
  // The centre point's height is NaN, so only the four corners, all at height 1, are triangulated.
  const TSurfaceData grid = Gridded("0 0 1\n1 0 1\n0 1 1\n1 1 1\n0.5 0.5 nan\n", 2, 2);
  EXPECT_EQ(grid.Y, (TValues{1, 1, 1, 1}));
}

TEST_F(ScatteredGrid, TooFewPointsOrAnImpossibleGridAreRefused) {
  const std::string square = PointsOnPlane({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
  struct TCase {
    std::string Text;
    int Columns, Rows;
    std::string Says;
  };
  // Two points, four on the line y = x, three on y = 0, and three with one height missing all
  // break the three-point rule. A side below 2 and 5792 on both sides break the size rule, and
  // 40000 x 10 is refused although it holds fewer values than 5791 x 5791.
  const std::vector<TCase> cases{
      {"0 0 1\n1 1 2\n", 10, 10, "--grid needs at least three points with a height, not all on one line"},
      {"0 0 1\n1 1 2\n2 2 3\n3 3 4\n", 10, 10, "not all on one line"},
      {"0 0 1\n1 0 2\n2 0 3\n", 10, 10, "not all on one line"},
      {"0 0 1\n1 0 nan\n0 1 3\n", 10, 10, "at least three points with a height"},
      {square, 0, 10, "a grid of 0 x 10 values is not possible: each side needs 2 or more"},
      {square, 1, 10, "a grid of 1 x 10 values"},
      {square, 5792, 5792, "the largest square grid is 5791 x 5791"},
      {square, 40000, 10, "a grid of 40000 x 10 values"},
  };
  for (const TCase& c : cases) {
    const std::string message = Refusal(c.Text, c.Columns, c.Rows);
    EXPECT_NE(message.find(c.Says), std::string::npos) << c.Text << c.Columns << "x" << c.Rows << ": " << message;
  }
}

}  // namespace
}  // namespace quil::testing
