// Data files that make a surface: the spellings of points and matrices, which form a file is
// read as, and when the grid must match values exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "data/data_file_error.h"
#include "data/surface_data.h"
#include "data_file_fixture.h"

namespace quil::testing {
namespace {

using TValues = std::vector<double>;

class SurfaceDataRead : public DataFileFixture {};

// The spellings cover a header line, a missing final newline, CR LF endings with quotes and spaces
// around fields, comments, blank lines, tabs and exponents, semicolons with a decimal comma, and
// tab-separated quoted names; each must give the same four points.
TEST_F(SurfaceDataRead, PointsReadTheSameInEverySpelling) {
  // The points x, y, height (0, 0, 1.5), (1, 0, -2), (0, 1, 3e2), (1, 1, 4).
  for (const std::string& text : std::vector<std::string>{
           "0,0,1.5\n1,0,-2\n0,1,3e2\n1,1,4\n",
           "x,y,z\n0,0,1.5\n1,0,-2\n0,1,3e2\n1,1,4",
           "\"x\", \"y\", \"height\"\r\n 0 , 0, 1.5 \r\n1,0,-2\r\n0,1,300\r\n1,1,+4\r\n",
           "# measured today\n\nx y z\n0 0 1.5   # first\n1\t0\t-2\n\n0  1  3E+2\n1 1 4.0\n",
           "\xEF\xBB\xBF" "0 0 1.5\n1 0 -2\n0 1 300\n1 1 4\n",
           "0;0;1,5\n1;0;-2\n0;1;300\n1;1;4\n",
           "\"x\"\t\"y\"\t\"z\"\n0\t0\t1.5\n1\t0\t-2\n0\t1\t300\n1\t1\t4\n",
       }) {
    const TSurfaceData data = ReadSurfaceData(Write("points.txt", text));
    EXPECT_EQ(data.Form, TDataForm::Points) << text;
    EXPECT_EQ(data.X, (TValues{0, 1, 0, 1})) << text;
    EXPECT_EQ(data.Y, (TValues{1.5, -2, 300, 4})) << text;
    // Z holds the second column, while Y holds the height.
    EXPECT_EQ(data.Z, (TValues{0, 0, 1, 1})) << text;
    // The x and y coordinates are only 0 and 1, which are consecutive whole numbers, so the grid
    // is regular.
    EXPECT_FALSE(data.IrregularGrid);
  }
}

TEST_F(SurfaceDataRead, APointsHeaderNamesTheColumns) {
  struct TCase {
    std::string Text;
    std::string X, Y, Height;
  };
  // Inside quotes a doubled quote stands for one, so the third name is h "m". A file whose first
  // data line is numeric has no header, and its names stay empty.
  for (const TCase& c : std::vector<TCase>{
           {"lon,lat,depth\n0,0,1\n1,0,2\n0,1,3\n1,1,4\n", "lon", "lat", "depth"},
           {"\"x\", \"y\", \"h \"\"m\"\"\"\n0,0,1\n1,0,2\n0,1,3\n1,1,4\n", "x", "y", "h \"m\""},
           {"# no header\n0 0 1\n1 0 2\n0 1 3\n1 1 4\n", "", "", ""},
       }) {
    const TSurfaceData data = ReadSurfaceData(Write("named.csv", c.Text));
    EXPECT_EQ(data.XName, c.X) << c.Text;
    EXPECT_EQ(data.YName, c.Y) << c.Text;
    EXPECT_EQ(data.HeightName, c.Height) << c.Text;
  }
}

TEST_F(SurfaceDataRead, AMatrixIsRowsOfHeights) {
  // A header of four non-numeric names over four-value rows is skipped, and trailing comments and
  // blank lines add no row.
  for (const std::string& text : std::vector<std::string>{
           "1 2 3 4\n5 6 7 8\n",
           "a,b,c,d\n1,2,3,4\n5,6,7,8\n",
           "# two rows\n1\t2 3  4 # row 0\n5 6 7 8\n\n",
       }) {
    const TSurfaceData data = ReadSurfaceData(Write("matrix.txt", text));
    EXPECT_EQ(data.Form, TDataForm::Matrix) << text;
    EXPECT_EQ(data.Columns, 4);
    EXPECT_EQ(data.Rows, 2);
    EXPECT_EQ(data.Y, (TValues{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(data.PointCount(), 8);
  }
}

// A matrix row of plain numbers between blanks is read on a shorter way than other rows; every
// spelling must give the same heights, or the same error, whichever way its row takes.
TEST_F(SurfaceDataRead, EveryMatrixRowSpellingReadsTheSame) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  struct TCase {
    std::string Row;
    std::optional<TValues> Heights;  // none: the file is refused, on the row's line
    std::string Message = {};
  };
  // In a file split by blanks, 4,5 is one field and so is not a number. 1e999 is beyond a double,
  // and inf is refused as an infinite height, while nan and NA become holes.
  const std::vector<TCase> cases = {
      {"4 5 6", TValues{4, 5, 6}},
      {"  4\t5   6  ", TValues{4, 5, 6}},
      {"4 5 6\r", TValues{4, 5, 6}},
      {"-0.5e1 .5 6.", TValues{-5, 0.5, 6}},
      {"+4 5 6", TValues{4, 5, 6}},
      {"4 nan 6", TValues{4, kNaN, 6}},
      {"4 NA 6", TValues{4, kNaN, 6}},
      {"4 \"5\" 6", TValues{4, 5, 6}},
      {"4 5 6 # a comment", TValues{4, 5, 6}},
      {"4 5", std::nullopt, "has 2 values, the lines before it 3"},
      {"4 5 6 7", std::nullopt, "has 4 values, the lines before it 3"},
      {"4 inf 6", std::nullopt, "is infinite"},
      {"4 5x 6", std::nullopt, "\"5x\" is not a number"},
      {"4 1e999 6", std::nullopt, "is not a number"},
      {"4,5 5 6", std::nullopt, "is not a number"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Row);
    const std::string file = Write("m.txt", "1 2 3\n" + c.Row + "\n7 8 9\n");
    if (!c.Heights) {
      try {
        ReadSurfaceData(file, TDataForm::Matrix);
        ADD_FAILURE() << "read";
      } catch (const EDataFileError& e) {
        EXPECT_EQ(e.Line(), 2);
        EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
      }
      continue;
    }
    const TSurfaceData data = ReadSurfaceData(file, TDataForm::Matrix);
    ASSERT_EQ(data.Rows, 3);
    ASSERT_EQ(data.Y.size(), 9u);
    // The expected heights are the first row, then the tested row, then the last row, in reading
    // order.
    const TValues expected = [&] {
      TValues all{1, 2, 3};
      all.insert(all.end(), c.Heights->begin(), c.Heights->end());
      all.insert(all.end(), {7, 8, 9});
      return all;
    }();
    // NaN never equals itself, so holes are checked with isnan and not with EXPECT_EQ.
    for (std::size_t i = 0; i < expected.size(); ++i)
      if (std::isnan(expected[i]))
        EXPECT_TRUE(std::isnan(data.Y[i])) << i;
      else
        EXPECT_EQ(data.Y[i], expected[i]) << i;
  }
}

TEST_F(SurfaceDataRead, ThreeValuesALineArePointsUnlessAMatrixIsAskedFor) {
  // Three heights a line are as plausible as x, y, z: points unless a matrix is asked for.
  const std::string file = Write("three.txt", "0 1 0\n1 2 0\n0 3 1\n1 4 1\n");
  EXPECT_EQ(ReadSurfaceData(file).Form, TDataForm::Points);
  EXPECT_EQ(ReadSurfaceData(file, TDataForm::Points).Form, TDataForm::Points);
  const TSurfaceData matrix = ReadSurfaceData(file, TDataForm::Matrix);
  EXPECT_EQ(matrix.Form, TDataForm::Matrix);
  // Forced into a matrix, the same four lines become 3 columns by 4 rows of heights.
  EXPECT_EQ(matrix.Columns, 3);
  EXPECT_EQ(matrix.Rows, 4);
}

TEST_F(SurfaceDataRead, NanHeightsAreHoles) {
  const TSurfaceData matrix = ReadSurfaceData(Write("m.txt", "1 nan 3 4\nNaN 5 6 7\n"));
  // The matrix keeps its holes in Y, giving 8 cells, but PointCount counts only the 6 numbers.
  EXPECT_EQ(matrix.Y.size(), 8u);
  EXPECT_EQ(matrix.PointCount(), 6);
  const TSurfaceData points = ReadSurfaceData(Write("p.txt", "0 0 1\n1 0 nan\n0 1 3\n1 1 4\n"));
  // A points file keeps the NaN height in its place in Y but leaves it out of PointCount.
  EXPECT_TRUE(std::isnan(points.Y[1]));
  EXPECT_EQ(points.PointCount(), 3);
}

TEST_F(SurfaceDataRead, OnlyConsecutiveWholeNumbersMakeARegularGrid) {
  struct TCase {
    std::string Text;
    bool Irregular;
  };
  // x at -1 and 0 with y at 5 and 6 are consecutive whole numbers, so that grid is regular even
  // below zero. Halves, a gap of 2 in x, and y at 0 and 10 each make the grid irregular.
  for (const TCase& c : std::vector<TCase>{
           {"-1 5 0\n0 5 0\n-1 6 0\n0 6 0\n", false},
           {"0.5 0 0\n1.5 0 0\n0.5 1 0\n1.5 1 0\n", true},
           {"0 0 0\n2 0 0\n0 1 0\n2 1 0\n", true},
           {"0 0 0\n1 0 0\n0 10 0\n1 10 0\n", true},
       }) {
    EXPECT_EQ(ReadSurfaceData(Write("grid.txt", c.Text)).IrregularGrid, c.Irregular) << c.Text;
  }
}

}  // namespace
}  // namespace quil::testing
