// Data files as other tools write them: gnuplot's scan lines and data sets, R's and pandas'
// matrices with row names, spreadsheets' semicolons and decimal commas, holes, chosen columns.
// The first four tests are pictures that were once drawn wrong without a word.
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

// Fixture whose helper reports a refusal as its message, checking on the way that the error names
// the file it was given.
class SurfaceDataConventions : public DataFileFixture {
 protected:
  // The message of the EDataFileError the reading raises, or "" when it reads.
  std::string Refusal(const std::string& file, const TDataReadOptions& options = {}) {
    try {
      ReadSurfaceDataSets(file, options);
    } catch (const EDataFileError& e) {
      EXPECT_EQ(e.FileName(), file);
      return e.what();
    }
    // An empty result makes a comparison with the expected message fail visibly when the file is
    // accepted.
    return "";
  }
};

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(SurfaceDataConventions, PointsHaveTheirHeightInTheThirdColumn) {
  // gnuplot's "set table" of splot: x, y, z with a blank line after each scan line.
  const std::string file = Write("scan.dat",
                                 "# Surface 0 of 1 surfaces\n\n# IsoCurve 0, 3 points\n# x y z type\n"
                                 " 0  10  1.5 i\n 1  10  2.5 i\n 2  10  3.5 i\n\n"
                                 "# IsoCurve 1, 3 points\n 0  20  4.5 i\n 1  20  5.5 i\n 2  20  6.5 i\n\n");
  TDataReadOptions options;
  // Column numbers start at 1; picking the first three leaves out the fourth, textual type column.
  options.Columns = {"1", "2", "3"};
  const TSurfaceData data = ReadSurfaceData(file, options);
  EXPECT_EQ(data.Form, TDataForm::Points);
  EXPECT_EQ(data.X, (TValues{0, 1, 2, 0, 1, 2}));
  EXPECT_EQ(data.Z, (TValues{10, 10, 10, 20, 20, 20}));
  // The third column is the height Y, and the second column becomes Z.
  EXPECT_EQ(data.Y, (TValues{1.5, 2.5, 3.5, 4.5, 5.5, 6.5}));
  // Without the type column it is a points file by itself; the second column repeats, so read as
  // the height it made a repeated point.
  const TSurfaceData plain = ReadSurfaceData(Write("plain.dat", "0 10 1.5\n1 10 2.5\n\n0 20 4.5\n1 20 5.5\n"));
  // A single blank line only ends a scan line, so both scan lines form one set of four points.
  EXPECT_EQ(plain.Y, (TValues{1.5, 2.5, 4.5, 5.5}));
  EXPECT_EQ(plain.Z, (TValues{10, 10, 20, 20}));
}

TEST_F(SurfaceDataConventions, ScatteredPointsAreRefusedWithTheOptionThatGridsThem) {
  std::string text;
  // x = 0.37 i gives 40 different values. Since 17 and 40 share no factor, i * 17 mod 40 runs
  // through 0 to 39 once each, so y has 40 different values as well; for example i = 1 gives y =
  // 17 * 0.21 = 3.57.
  for (int i = 0; i < 40; ++i) text += std::to_string(i * 0.37) + " " + std::to_string((i * 17 % 40) * 0.21) + " 1\n";
  const std::string message = Refusal(Write("scattered.xyz", text));
  // Forty points cannot fill the 40 x 40 = 1600 places of a grid on those values.
  EXPECT_TRUE(Contains(message, "do not form a grid (40 points at 40 different x and 40 different y values)")) << message;
  EXPECT_TRUE(Contains(message, "--grid COLSxROWS")) << message;
}

TEST_F(SurfaceDataConventions, FourValuesALineAreReadAsAMatrixWithANotice) {
  // gnuplot's fit demo: x, y, t, height, in four data sets.
  std::string text;
  // Each set is a 3 x 3 block with x = i, y = y, a third value from 0.0 to 0.3 and height i * set
  // + y, closed by two blank lines.
  for (int set = 0; set < 4; ++set) {
    for (int y = 0; y < 3; ++y)
      for (int i = 0; i < 3; ++i)
        text += std::to_string(i) + " " + std::to_string(y) + " 0." + std::to_string(set) + " " + std::to_string(i * set + y) + "\n";
    text += "\n\n";
  }
  const std::string file = Write("fit.dat", text);
  const TSurfaceDataSets read = ReadSurfaceDataSets(file);
  // When no columns are picked, four values a line are read as four matrix columns, and the notice
  // names the options that would read points instead.
  EXPECT_EQ(read.Notice, "Data file " + file +
                             ": read as a matrix of 4 columns; --points reads each line as a point (--columns "
                             "X,Y,H picks its columns)");
  ASSERT_EQ(read.Sets.size(), 4u);
  TDataReadOptions options;
  options.Columns = {"1", "2", "4"};
  // Index counts from 0, so 2 is the third set, whose heights 2i + y run 0, 2, 4 for y = 0, then
  // 1, 3, 5 and 2, 4, 6.
  options.Index = 2;
  const TSurfaceDataSets points = ReadSurfaceDataSets(file, options);
  // Picking the columns settles the form, so no notice is given.
  EXPECT_EQ(points.Notice, "");
  ASSERT_EQ(points.Sets.size(), 1u);
  EXPECT_EQ(points.Sets[0].Y, (TValues{0, 2, 4, 1, 3, 5, 2, 4, 6}));
  // Ten values a line, or fewer lines than twice the values, leave no doubt.
  EXPECT_EQ(ReadSurfaceDataSets(Write("ten.txt", "1 2 3 4 5 6 7 8 9 10\n1 2 3 4 5 6 7 8 9 10\n")).Notice, "");
  // Four lines of four values are fewer than 2 x 4 = 8 lines.
  EXPECT_EQ(ReadSurfaceDataSets(Write("square.txt", "1 2 3 4\n1 2 3 4\n1 2 3 4\n1 2 3 4\n")).Notice, "");
}

TEST_F(SurfaceDataConventions, TwoBlankLinesSeparateDataSets) {
  const std::string file = Write("three.txt",
                                 "# first\n1 2\n3 4\n\n\n# second\n5 6\n\n7 8\n\n\n\n9 10\n11 12\n");
  const TSurfaceDataSets read = ReadSurfaceDataSets(file);
  ASSERT_EQ(read.Sets.size(), 3u);
  EXPECT_EQ(read.Sets[0].Name, "first");
  EXPECT_EQ(read.Sets[1].Name, "second");
  // A set with no comment line above it is named by its number counted from 1, while Index counts
  // from 0.
  EXPECT_EQ(read.Sets[2].Name, "data set 3");
  EXPECT_EQ(read.Sets[1].Y, (TValues{5, 6, 7, 8})) << "one blank line is only the end of a scan line";
  EXPECT_EQ(read.Sets[2].Rows, 2);
  TDataReadOptions options;
  options.Index = 1;
  EXPECT_EQ(ReadSurfaceData(file, options).Y, (TValues{5, 6, 7, 8}));
  options.Index = 3;
  EXPECT_EQ(Refusal(file, options), "Data file " + file + " holds 3 data sets (0 to 2): there is no data set 3");
  // Reading one surface from a file of several sets without an Index is refused. The lambda yields
  // an empty string when the read succeeds, so the match fails.
  EXPECT_TRUE(Contains([&] {
    try {
      ReadSurfaceData(file);
    } catch (const EDataFileError& e) {
      return std::string(e.what());
    }
    return std::string();
  }(), "holds 3 data sets"));
}

TEST_F(SurfaceDataConventions, RMatricesWithRowNames) {
  struct TCase {
    const char* Writer;
    std::string Text;
    TValues Columns, Rows;
  };
  // In write.csv the header's first field is empty and each row starts with a quoted name. Row
  // names that are numbers become RowValues, while V1 to V3 give no ColumnValues. write.table's
  // header has one field fewer than its rows, and the row names a and b give no values. pandas
  // leaves the corner empty without quotes and writes a hole as an empty field.
  const std::vector<TCase> cases{
      {"write.csv", "\"\",\"V1\",\"V2\",\"V3\"\n\"1\",0.5,1,1.5\n\"2\",2,NA,3\n", {}, {1, 2}},
      {"write.csv2", "\"\";\"V1\";\"V2\";\"V3\"\n\"1\";0,5;1;1,5\n\"2\";2;NA;3\n", {}, {1, 2}},
      {"write.table", "\"V1\" \"V2\" \"V3\"\n\"a\" 0.5 1 1.5\n\"b\" 2 NA 3\n", {}, {}},
      {"write.csv, numbered", "\"\",\"10\",\"20\",\"30\"\n\"0.5\",0.5,1,1.5\n\"1.5\",2,NA,3\n", {10, 20, 30}, {0.5, 1.5}},
      {"pandas to_csv", ",0.0,0.1,0.2\n100,0.5,1.0,1.5\n200,2.0,,3.0\n", {0, 0.1, 0.2}, {100, 200}},
  };
  for (const TCase& c : cases) {
    const TSurfaceData data = ReadSurfaceData(Write("r.csv", c.Text));
    EXPECT_EQ(data.Form, TDataForm::Matrix) << c.Writer;
    EXPECT_EQ(data.Columns, 3) << c.Writer;
    EXPECT_EQ(data.Rows, 2) << c.Writer;
    ASSERT_EQ(data.Y.size(), 6u) << c.Writer;
    EXPECT_EQ(data.Y[0], 0.5) << c.Writer;
    EXPECT_EQ(data.Y[2], 1.5) << c.Writer;
    // With three columns in row-major order, index 4 is the middle value of the second row,
    // written as NA or left empty in every case.
    EXPECT_TRUE(std::isnan(data.Y[4])) << c.Writer;
    EXPECT_EQ(data.ColumnValues, c.Columns) << c.Writer;
    EXPECT_EQ(data.RowValues, c.Rows) << c.Writer;
  }
}

TEST_F(SurfaceDataConventions, HolesSeparatorsAndDecimalMarks) {
  struct TCase {
    const char* What;
    std::string Text;
    TFieldSeparator Separator;
    std::string Missing;
  };
  // The matrix 1.5 hole 3 / 4 5 hole.
  const std::vector<TCase> cases{
      {"nan in any case", "1.5 NaN 3\n4 5 nan\n", TFieldSeparator::Auto, ""},
      {"NA", "1.5,NA,3\n4,5,NA\n", TFieldSeparator::Auto, ""},
      {"empty fields", "1.5,,3\n4,5,\n", TFieldSeparator::Auto, ""},
      {"--missing", "1.5 -999 3\n4 5 -999\n", TFieldSeparator::Auto, "-999"},
      {"--missing quoted", "1.5,\"?\",3\n4,5,?\n", TFieldSeparator::Auto, "?"},
      {"semicolons, decimal comma", "1,5;;3\n4;5;NA\n", TFieldSeparator::Auto, ""},
      {"tabs with an empty field", "1.5\t\t3\n4\t5\t\n", TFieldSeparator::Auto, ""},
      {"quoted decimal comma", "\"1,5\",,3\n4,5,\n", TFieldSeparator::Auto, ""},
      {"--separator semicolon", "1,5 ; NA ; 3\n4 ; 5 ; NA\n", TFieldSeparator::Semicolon, ""},
      {"--separator tab", "1.5\tNA\t3\n4\t5\tNA\n", TFieldSeparator::Tab, ""},
  };
  for (const TCase& c : cases) {
    TDataReadOptions options;
    // The matrix form is forced, because two lines of three values would otherwise be read as
    // points.
    options.Form = TDataForm::Matrix;
    options.Separator = c.Separator;
    // An empty Missing adds no marker beyond nan, NA and empty fields; "-999" and "?" turn that
    // text into a hole, quoted or not.
    options.Missing = c.Missing;
    const TSurfaceData data = ReadSurfaceData(Write("holes.txt", c.Text), options);
    ASSERT_EQ(data.Y.size(), 6u) << c.What;
    // Where semicolons or quotes keep the comma clear of the separator, 1,5 is read as 1.5.
    EXPECT_EQ(data.Y[0], 1.5) << c.What;
    EXPECT_TRUE(std::isnan(data.Y[1])) << c.What;
    EXPECT_EQ(data.Y[4], 5) << c.What;
    EXPECT_TRUE(std::isnan(data.Y[5])) << c.What;
    // Six cells less two holes leave four points.
    EXPECT_EQ(data.PointCount(), 4) << c.What;
  }
}

TEST_F(SurfaceDataConventions, ColumnsArePickedByNumberOrHeaderName) {
  const std::string file = Write("survey.csv",
                                 "station,lon,lat,depth,quality\n"
                                 "a,10,50,-3,1\nb,11,50,-4,1\nc,10,51,-5,0\nd,11,51,-6,1\n");
  for (const std::vector<std::string>& columns : std::vector<std::vector<std::string>>{
           {"lon", "lat", "depth"}, {"2", "3", "4"}, {"lon", "3", "depth"}}) {
    TDataReadOptions options;
    options.Columns = columns;
    const TSurfaceData data = ReadSurfaceData(file, options);
    EXPECT_EQ(data.X, (TValues{10, 11, 10, 11}));
    EXPECT_EQ(data.Z, (TValues{50, 50, 51, 51}));
    EXPECT_EQ(data.Y, (TValues{-3, -4, -5, -6}));
    EXPECT_EQ(data.XName, "lon");
    EXPECT_EQ(data.YName, "lat");
    // The names come from the header even when the columns were picked by number.
    EXPECT_EQ(data.HeightName, "depth");
  }
  TDataReadOptions options;
  options.Columns = {"lon", "latitude", "depth"};
  EXPECT_EQ(Refusal(file, options), "Data file " + file +
                                        " has no column named \"latitude\" (its header: station, lon, lat, "
                                        "depth, quality)");
  options.Columns = {"2", "3", "9"};
  EXPECT_EQ(Refusal(file, options),
            "Data file " + file + ", line 2 has 5 values; a point needs 9 (x, y, height: columns 2, 3, 9)");
  // A plain file has no header line, so it has no names to match.
  options.Columns = {"x", "y", "z"};
  const std::string plain = Write("plain.txt", "0 0 1\n1 0 2\n0 1 3\n1 1 4\n");
  EXPECT_EQ(Refusal(plain, options), "Data file " + plain + " has no column x: column names need a header line, numbers start at 1");
}

}  // namespace
}  // namespace quil::testing
