// Data files that make a surface: the spellings of points and matrices, which form a file is
// read as, and when the grid must match values exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/surface_data.h"
#include "data_file_fixture.h"

namespace quil::testing {
namespace {

using TValues = std::vector<double>;

class SurfaceDataRead : public DataFileFixture {};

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
    EXPECT_EQ(data.Z, (TValues{0, 0, 1, 1})) << text;
    EXPECT_FALSE(data.IrregularGrid);
  }
}

TEST_F(SurfaceDataRead, APointsHeaderNamesTheColumns) {
  struct TCase {
    std::string Text;
    std::string X, Y, Height;
  };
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

TEST_F(SurfaceDataRead, ThreeValuesALineArePointsUnlessAMatrixIsAskedFor) {
  // Three heights a line are as plausible as x, y, z: points unless a matrix is asked for.
  const std::string file = Write("three.txt", "0 1 0\n1 2 0\n0 3 1\n1 4 1\n");
  EXPECT_EQ(ReadSurfaceData(file).Form, TDataForm::Points);
  EXPECT_EQ(ReadSurfaceData(file, TDataForm::Points).Form, TDataForm::Points);
  const TSurfaceData matrix = ReadSurfaceData(file, TDataForm::Matrix);
  EXPECT_EQ(matrix.Form, TDataForm::Matrix);
  EXPECT_EQ(matrix.Columns, 3);
  EXPECT_EQ(matrix.Rows, 4);
}

TEST_F(SurfaceDataRead, NanHeightsAreHoles) {
  const TSurfaceData matrix = ReadSurfaceData(Write("m.txt", "1 nan 3 4\nNaN 5 6 7\n"));
  EXPECT_EQ(matrix.Y.size(), 8u);
  EXPECT_EQ(matrix.PointCount(), 6);
  const TSurfaceData points = ReadSurfaceData(Write("p.txt", "0 0 1\n1 0 nan\n0 1 3\n1 1 4\n"));
  EXPECT_TRUE(std::isnan(points.Y[1]));
  EXPECT_EQ(points.PointCount(), 3);
}

TEST_F(SurfaceDataRead, OnlyConsecutiveWholeNumbersMakeARegularGrid) {
  struct TCase {
    std::string Text;
    bool Irregular;
  };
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
