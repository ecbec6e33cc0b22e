// Data files that make no surface: each is refused with a message naming the file and, where one
// line is at fault, that line; nothing crashes or hangs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/messages.h"
#include "data/data_file_error.h"
#include "data/surface_data.h"
#include "data_file_fixture.h"
#include "series/surface/grid_index.h"

namespace quil::testing {
namespace {

// One refused file: its label, its text, the form asked for, the line the error must name and a
// phrase its message must hold.
struct TBadFile {
  const char* What;
  std::string Text;
  TDataForm Form;
  int Line;  // 0: the file as a whole
  std::string Says;
};

class SurfaceDataErrors : public DataFileFixture {};

// Each x, from 0 in steps of 2, carries y = 0 and y = 1. That gives 2 * count points at count
// different x and 2 different y, so the expected message for kMaxIrregularValues + 1 reads 40002
// points at 20001 x.
std::string IrregularColumns(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::to_string(i * 2) + " 0 0\n" + std::to_string(i * 2) + " 1 0\n";
  return text;
}

TEST_F(SurfaceDataErrors, EachFaultIsNamedWithItsLine) {
  const auto A = TDataForm::Auto;
  const std::vector<TBadFile> cases{
      {"empty", "", A, 0, "holds no points"},
      {"only comments", "# nothing\n\n   \n", A, 0, "holds no points"},
      {"only a header", "x,y,z\n", A, 0, "holds no points"},
      {"binary", std::string("1 2 3\n\0\0\x7f", 9), A, 2, "not a text file"},
      {"word in data", "0 0 1\n1 0 2\n0 1 x\n", A, 3, "\"x\" is not a number"},
      {"header twice", "x y z\n0 0 1\nx y z\n", A, 3, "\"x\" is not a number"},
      {"hex", "0 0 1\n1 0 0x10\n", A, 2, "\"0x10\" is not a number"},
      {"two signs", "0 0 1\n1 0 +-2\n", A, 2, "\"+-2\" is not a number"},
      {"beyond double", "0 0 1\n1 0 1e999\n", A, 2, "\"1e999\" is not a number"},
      {"quoted word", "\"\",\"a\",\"b\"\n\"1\",1,2\n\"2\",3,\"x\"\n", A, 3, "\"x\" is not a number"},
      {"ragged matrix", "1 2 3 4\n5 6 7 8\n9 10 11\n", A, 3, "has 3 values, the lines before it 4"},
      {"ragged points", "0 0 1\n1 0 2 7\n", A, 2, "has 4 values, the lines before it 3"},
      {"forced points, too few", "1 2\n5 6\n", TDataForm::Points, 1, "has 2 values; a point needs 3 (x, y, height: columns 1, 2, 3)"},
      {"infinite x", "0 0 1\ninf 0 2\n", A, 2, "x = inf is not a finite number"},
      {"nan y", "0 0 1\n1 nan 2\n", A, 2, "y = nan is not a finite number"},
      {"missing y", "0,0,1\n1,,2\n", A, 2, "y =  is not a finite number"},
      {"named y", "lon lat depth\n0 0 1\n1 NA 2\n", A, 3, "lat = NA is not a finite number"},
      {"infinite height", "0 0 1\n1 0 -inf\n", A, 2, "the height -inf is infinite"},
      {"infinite matrix height", "1 2\n3 Infinity\n", A, 2, "the height Infinity is infinite"},
      {"duplicate", "0 0 1\n1 0 2\n0 1 3\n1 1 4\n1 0 5\n", A, 5, "repeats the point x = 1, y = 0 of line 2"},
      {"duplicate as written", "-0.555588 0.50 1\n1 0.5 2\n-0.555588 1 3\n1 1 4\n-0.555588 .5 5\n", A, 5,
       "repeats the point x = -0.555588, y = .5 of line 1"},
      {"duplicate, named", "lon,lat,depth\n0,0,1\n1,0,2\n0,1,3\n1,1,4\n1,0.0,5\n", A, 6,
       "repeats the point lon = 1, lat = 0.0 of line 3"},
      {"duplicate of a hole", "0 0 nan\n1 0 2\n0 1 3\n0 0 4\n1 1 5\n", A, 4, "of line 1"},
      {"single row", "1 2 3 4 5 6 7 8 9 10\n", A, 0, "needs at least two different x and two different y"},
      {"single column", "1\n2\n3\n4\n", A, 0, "needs at least two different x and two different y"},
      {"single x", "0 0 1\n0 1 2\n0 2 3\n", A, 0, "needs at least two different x and two different y"},
      {"all holes", "nan nan\nnan nan\n", A, 0, "holds no points"},
      {"too many x values", IrregularColumns(kMaxIrregularValues + 1), A, 0,
       "do not form a grid (40002 points at 20001 different x and 2 different y values); --grid"},
      {"heights overflow", "0 0 1e308\n1 0 -1e308\n0 1 0\n1 1 0\n", A, 0,
       "the heights, from -1e+308 to 1e+308, span more than a number can hold"},
      {"heights subnormal", "1e-310 2e-310\n3e-310 4e-310\n", A, 0, "lie too close together"},
      {"matrix rows overflow", "\"\",\"a\",\"b\"\n\"1e308\",1,2\n\"-1e308\",3,4\n", A, 0,
       "the y values, from -1e+308 to 1e+308, span more than a number can hold"},
      {"points overflow", "-1e308 0 1\n1e308 0 2\n-1e308 1 3\n1e308 1 4\n", A, 0, "the x values, from -1e+308"},
  };
  for (const TBadFile& c : cases) {
    const std::string file = Write("bad.txt", c.Text);
    try {
      // This overload reads with the given form, where Auto leaves the choice to the reader.
      ReadSurfaceData(file, c.Form);
      // Reaching this point means the bad file was read without an error.
      ADD_FAILURE() << c.What << ": accepted";
    } catch (const EDataFileError& e) {
      const std::string message = e.what();
      EXPECT_EQ(e.FileName(), file) << c.What;
      EXPECT_EQ(e.Line(), c.Line) << c.What << ": " << message;
      // rfind from position 0 can only match at the start, so this checks that the message begins
      // with "Data file" and the path.
      EXPECT_EQ(message.rfind("Data file " + file, 0), 0u) << c.What << ": " << message;
      EXPECT_NE(message.find(c.Says), std::string::npos) << c.What << ": " << message;
      if (c.Line > 0) {
        EXPECT_NE(message.find("line " + std::to_string(c.Line)), std::string::npos) << message;
      }
      EXPECT_EQ(message.find('\n'), std::string::npos) << c.What << ": one line";
    }
  }
}

TEST_F(SurfaceDataErrors, AFileThatCannotBeOpenedSaysWhy) {
  // No file is written under this name in the fixture's directory, so opening it fails.
  const std::string missing = (dir_ / "missing.csv").string();
  try {
    ReadSurfaceData(missing);
    ADD_FAILURE();
  } catch (const EDataFileError& e) {
    // Unlike the format errors, this message begins with "Cannot open data file" and ends with the
    // system's reason text.
    EXPECT_EQ(std::string(e.what()), "Cannot open data file " + missing + ": No such file or directory");
  }
}

TEST_F(SurfaceDataErrors, ALongGarbageFieldIsShortenedInTheMessage) {
  // The field is 5000 characters long, yet the whole message must stay under 200, so the quoted
  // field has to be shortened.
  const std::string junk(5000, 'q');
  try {
    ReadSurfaceData(Write("junk.txt", "1 2\n3 " + junk + "\n"));
    ADD_FAILURE();
  } catch (const EDataFileError& e) {
    EXPECT_LT(std::string(e.what()).size(), 200u) << e.what();
  }
}

}  // namespace
}  // namespace quil::testing
