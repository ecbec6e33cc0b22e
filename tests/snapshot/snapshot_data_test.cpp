// chart_snapshot's command line: help and version, usage errors, and surfaces from data files
// with the options that change how they look.
#include <cairo.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "snapshot_process.h"

namespace quil::testing {
namespace {

// The pixels of a PNG file, 0x00RRGGBB, row after row.
struct TPicture {
  // Width and Height stay 0 and Pixels stays empty when the file cannot be decoded, so a failed
  // read shows up as a size mismatch in the size assertions rather than as a crash there.
  int Width = 0;
  int Height = 0;
  std::vector<uint32_t> Pixels;

  // Pixels is row-major: pixel (x, y) sits y rows of Width pixels in, plus x; for example (3, 2)
  // in a 400-wide picture is entry 2 * 400 + 3 = 803.
  uint32_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y * Width + x)]; }
};

TPicture ReadPicture(const fs::path& file) {
  TPicture picture;
  // cairo returns an error surface rather than null when the file is missing or not a PNG, so the
  // status check decides whether pixels are read, and the destroy below runs in both cases.
  cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
  if (cairo_surface_status(png) == CAIRO_STATUS_SUCCESS) {
    picture.Width = cairo_image_surface_get_width(png);
    picture.Height = cairo_image_surface_get_height(png);
    // A row can be wider in bytes than Width * 4, so each row is found by its byte stride before
    // being read as 32-bit pixels; the mask then drops the top (alpha) byte of cairo's ARGB32
    // word, leaving 0x00RRGGBB.
    const int stride = cairo_image_surface_get_stride(png);
    const unsigned char* data = cairo_image_surface_get_data(png);
    for (int y = 0; y < picture.Height; ++y)
      for (int x = 0; x < picture.Width; ++x)
        picture.Pixels.push_back(reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xFFFFFF);
  }
  cairo_surface_destroy(png);
  return picture;
}

// Pixels clearly blue, as the default surface colours (navy to white) are and the empty chart's
// walls, grid and axes are not.
int BluishPixels(const TPicture& picture, int left, int top, int right, int bottom) {
  int count = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) {
      const uint32_t p = picture.At(x, y);
      const int r = static_cast<int>(p >> 16), g = static_cast<int>((p >> 8) & 0xFF), b = static_cast<int>(p & 0xFF);
      // Blue must exceed both red and green by more than 30: navy (0, 0, 128) counts, while a grey
      // such as (200, 200, 220) does not, being only 20 above. Right and bottom are exclusive
      // bounds.
      count += b > r + 30 && b > g + 30;
    }
  return count;
}

class SnapshotDataTest : public SnapshotCommandTest {
 protected:
  std::string WriteData(const std::string& name, const std::string& text) {
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before its path is handed to the program. Writing the same name again replaces the
    // file.
    std::ofstream(dir_ / name) << text;
    return (dir_ / name).string();
  }

  // A 6 x 5 matrix of heights, a tilted plane with a bump.
  std::string Matrix() {
    std::string text = "# heights\n";
    for (int z = 0; z < 5; ++z) {
      // The height at column x and row z is x + z, plus 4 at x = 3, z = 2; row 2 reads "2 3 4 9 6
      // 7 ". Each value is followed by a blank, including the last one on a line.
      for (int x = 0; x < 6; ++x) text += std::to_string(x + z + (x == 3 && z == 2 ? 4 : 0)) + " ";
      text += "\n";
    }
    return WriteData("matrix.txt", text);
  }
};

TEST_F(SnapshotDataTest, HelpAndVersionGoToStandardOutput) {
  for (const char* help : {"--help", "-h"}) {
    const TRun run = Run({help});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Errors, "");
    EXPECT_EQ(run.Output.rfind("usage: chart_snapshot", 0), 0u) << run.Output;
    // Each listed option must appear somewhere in the help text, so an option dropped from the
    // usage message fails here.
    for (const char* option : {"--data", "--size", "--palette", "--rotation", "--elevation", "--zoom", "--wire-frame",
                               "--smooth-palette", "--title", "--form", "--save-form", "--version", "--box-depth",
                               "--map", "--xlabel", "--zrange", "--logz", "--outlines", "--no-outlines", "--legend"})
      EXPECT_NE(run.Output.find(option), std::string::npos) << option;
  }
  for (const char* version : {"--version", "-V"}) {
    const TRun run = Run({version});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Output.rfind("chart_snapshot ", 0), 0u) << run.Output;
    // The version must be a single line ending in a newline, after the program's name and a blank.
    EXPECT_EQ(run.Output.back(), '\n');
  }
}

TEST_F(SnapshotDataTest, UsageErrorsSayWhatIsWrongAndDrawNothing) {
  const std::string out = (dir_ / "out.png").string();
  // Cases that pass -d get a file that exists, so the complaint checked is about the option
  // itself, not about a missing data file.
  const std::string data = Matrix();
  struct TCase {
    std::vector<std::string> Args;
    std::string Says;
  };
  for (const TCase& c : std::vector<TCase>{
           {{"--data"}, "--data needs a value"},
           {{"--bogus", out}, "unknown option --bogus"},
           {{"--wire-frame=yes", out}, "--wire-frame takes no value"},
           {{"--size", "10", out}, "WIDTHxHEIGHT"},
           {{"--size", "0x10", out}, "1 to 16384"},
           {{"--width", "10", out}, "both the width and the height"},
           {{"--palette", "plaid", "-d", data, out}, "one of range, pale"},
           {{"--rotation", "400", out}, "0 to 360"},
           {{"--elevation", "x", out}, "0 to 360"},
           {{"--zoom", "0", out}, "1 to 10000"},
           {{"--xrange", "5", out}, "MIN:MAX"},
           {{"--zrange", "3:x", out}, "--zrange x"},
           {{"--yrange", "3:1", out}, "MIN must be below MAX"},
           {{"--box-depth", "1", out}, "5 to 1000"},
           {{"--points", "--matrix", "-d", data, out}, "exclude each other"},
           {{"--columns", "1,2", "-d", data, out}, "--columns 1,2: three columns X,Y,H"},
           {{"--columns", "1,,3", "-d", data, out}, "three columns"},
           {{"--matrix", "--columns", "1,2,3", "-d", data, out}, "not of a matrix"},
           {{"--index", "-1", "-d", data, out}, "--index -1: a whole number from 0"},
           {{"--separator", "pipe", "-d", data, out}, "one of comma, semicolon, tab or blank"},
           {{"--grid", "100", "-d", data, out}, "COLSxROWS"},
           {{"--grid", "0x100", "-d", data, out}, "from 1"},
           {{"--matrix", "--grid", "9x9", "-d", data, out}, "resamples points, not a matrix"},
           {{"-d", data}, "no output file"},
           {{out, "10"}, "both WIDTH and HEIGHT"},
       }) {
    const TRun run = Run(c.Args);
    EXPECT_EQ(run.Status, 2) << c.Says;
    EXPECT_EQ(run.Errors.rfind("usage: chart_snapshot", 0), 0u) << run.Errors;
    EXPECT_NE(run.Errors.find(c.Says), std::string::npos) << run.Errors;
    // Nothing else in this test writes out, so a file here could only come from a run that should
    // have refused.
    EXPECT_FALSE(fs::exists(out)) << c.Says;
  }
}

TEST_F(SnapshotDataTest, BadDataFilesFailWithTheReadersMessage) {
  const fs::path out = dir_ / "out.png";
  struct TCase {
    std::string File;
    std::string Says;
  };
  for (const TCase& c : std::vector<TCase>{
           {(dir_ / "missing.txt").string(), "Cannot open data file " + (dir_ / "missing.txt").string()},
           {WriteData("ragged.txt", "1 2 3 4\n5 6 7\n"), ", line 2 has 3 values"},
           {WriteData("binary.txt", std::string("\x89PNG\r\n\x1a\n\0\0", 10)), ", line 2: not a text file"},
           {WriteData("empty.txt", ""), "holds no points"},
           {WriteData("scattered.xyz", "0 0 1\n1 0.5 2\n2 2 3\n3 1.5 4\n4 3 5\n"), "do not form a grid"},
       }) {
    const TRun run = Run({"--data", c.File, out.string()});
    EXPECT_EQ(run.Status, 1) << c.Says;
    EXPECT_EQ(run.Errors.rfind("chart_snapshot: ", 0), 0u) << run.Errors;
    EXPECT_NE(run.Errors.find(c.Says), std::string::npos) << run.Errors;
    // The first newline must be the last character: the whole message is one line, ended by a
    // newline.
    EXPECT_EQ(run.Errors.find('\n'), run.Errors.size() - 1) << "one line: " << run.Errors;
    EXPECT_FALSE(fs::exists(out));
  }
}

TEST_F(SnapshotDataTest, BothDataFormsDrawTheSurfaceInsideTheChart) {
  const fs::path empty = dir_ / "empty.png";
  // With no data, the program draws the empty chart at its default size, used below as the
  // reference with no surface in it.
  ASSERT_EQ(Run({empty.string()}).Status, 0);
  std::string points = "x,y,z\n";
  for (int z = 0; z < 5; ++z)
    for (int x = 0; x < 6; ++x) points += std::to_string(x * 0.5) + "," + std::to_string(z * 0.25) + "," + std::to_string(x * z) + "\n";
  for (const std::string& data : {Matrix(), WriteData("points.csv", points)}) {
    const fs::path out = dir_ / "surface.png";
    const TRun run = Run({"--data", data, out.string()});
    ASSERT_EQ(run.Status, 0) << run.Errors;
    EXPECT_EQ(run.Errors, "");
    const TPicture picture = ReadPicture(out);
    ASSERT_EQ(picture.Width, 913);
    ASSERT_EQ(picture.Height, 705);
    // The middle of the chart, clear of the legends and the title.
    EXPECT_EQ(BluishPixels(ReadPicture(empty), 200, 150, 700, 600), 0);
    EXPECT_GT(BluishPixels(picture, 200, 150, 700, 600), 20000) << data;
  }
}

TEST_F(SnapshotDataTest, EveryLookOptionChangesThePicture) {
  const std::string data = Matrix();
  // Every call writes the same look.png at 400 x 300 and reads it back, so each picture reflects
  // only that call's extra options.
  const auto draw = [&](std::vector<std::string> extra) {
    const fs::path out = dir_ / "look.png";
    std::vector<std::string> args{"--data", data, "--size", "400x300"};
    args.insert(args.end(), extra.begin(), extra.end());
    args.push_back(out.string());
    const TRun run = Run(args);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only compile in functions returning
    // void, and this lambda returns the picture.
    EXPECT_EQ(run.Status, 0) << run.Errors;
    return ReadPicture(out);
  };
  const TPicture plain = draw({});
  ASSERT_EQ(plain.Width, 400);
  ASSERT_EQ(plain.Height, 300);
  for (const std::vector<std::string>& extra : std::vector<std::vector<std::string>>{
           {"--palette", "rainbow"}, {"-p", "gray"}, {"--rotation", "300"}, {"--elevation", "340"},
           {"--zoom", "60"}, {"--wire-frame"}, {"--smooth-palette"}, {"--title", "Heights"},
           {"--box-depth", "40"}, {"--map"}, {"--xlabel", "east"}, {"--ylabel", "north"}, {"--zlabel", "m"},
           {"--xrange", "1:"}, {"--yrange", ":3"}, {"--zrange", "0:20"}, {"--logz"}, {"--no-outlines"},
           {"--legend"}}) {
    const TPicture changed = draw(extra);
    // All pictures share one size, so the comparison below is pixel by pixel; a picture that
    // failed to read has size 0 and stops the test here.
    ASSERT_EQ(changed.Pixels.size(), plain.Pixels.size());
    // Each option alone must change at least one pixel compared with the plain picture.
    EXPECT_NE(changed.Pixels, plain.Pixels) << extra[0];
  }
  // A gray palette leaves no blue in the surface.
  EXPECT_GT(BluishPixels(plain, 80, 80, 320, 260), 1000);
  EXPECT_EQ(BluishPixels(draw({"--palette", "gray"}), 80, 80, 320, 260), 0);
}

TEST_F(SnapshotDataTest, ReadingOptionsReachTheReader) {
  const fs::path out = dir_ / "out.png";
  // A header row and four points forming a 2 x 2 grid, so the only failures in the first loop come
  // from the options.
  const std::string survey = WriteData("survey.csv", "lon,lat,depth\n0,0,1\n1,0,2\n0,1,3\n1,1,4\n");
  struct TCase {
    std::vector<std::string> Args;
    std::string Says;
  };
  for (const TCase& c : std::vector<TCase>{
           {{"--columns", "lon,latitude,depth"}, " has no column named \"latitude\" (its header: lon, lat, depth)"},
           {{"--index", "1"}, " holds 1 data sets (0 to 0): there is no data set 1"},
           {{"--grid", "1x50"}, ": a grid of 1 x 50 values is not possible"},
           {{"--grid", "6000x6000"}, ": a grid of 6000 x 6000 values is not possible"},
       }) {
    std::vector<std::string> args = c.Args;
    args.insert(args.end(), {"--data", survey, out.string()});
    const TRun run = Run(args);
    EXPECT_EQ(run.Status, 1) << c.Says;
    // A reader failure is status 1, and its message starts with "chart_snapshot: Data file" and
    // the path, followed directly by the case's text.
    EXPECT_EQ(run.Errors.rfind("chart_snapshot: Data file " + survey + c.Says, 0), 0u) << run.Errors;
    EXPECT_EQ(run.Errors.find('\n'), run.Errors.size() - 1) << "one line: " << run.Errors;
    EXPECT_FALSE(fs::exists(out));
  }
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--columns", "1,2,3"}, {"--columns", "lon,lat,depth"}, {"--index", "0"}, {"--separator", "comma"},
           {"--missing", "-9"}, {"--grid", "5x4"}, {"--points"}}) {
    std::vector<std::string> line = args;
    line.insert(line.end(), {"--data", survey, out.string()});
    const TRun run = Run(line);
    EXPECT_EQ(run.Status, 0) << args[0] << ": " << run.Errors;
    EXPECT_EQ(run.Errors, "") << args[0];
  }
}

TEST_F(SnapshotDataTest, AnAmbiguousFileIsDrawnWithANoteOnStderr) {
  std::string columns;
  for (int i = 0; i < 8; ++i) columns += std::to_string(i % 3) + " " + std::to_string(i / 3) + " 0.5 " + std::to_string(i) + "\n";
  const std::string wide = WriteData("wide.txt", columns);
  const fs::path out = dir_ / "out.png";
  const TRun run = Run({"--data", wide, out.string()});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Errors, "chart_snapshot: Data file " + wide +
                            ": read as a matrix of 4 columns; --points reads each line as a point (--columns "
                            "X,Y,H picks its columns)\n");
  EXPECT_TRUE(fs::exists(out));
  // Asking for --matrix explicitly removes the ambiguity, so no note is printed.
  EXPECT_EQ(Run({"--matrix", "--data", wide, out.string()}).Errors, "");
}

TEST_F(SnapshotDataTest, DataSetsAndGriddedPointsDrawSurfaces) {
  const fs::path empty = dir_ / "empty.png";
  ASSERT_EQ(Run({empty.string()}).Status, 0);
  std::string sets;
  for (int set = 0; set < 3; ++set) {
    sets += "# level " + std::to_string(set) + "\n";
    for (int z = 0; z < 4; ++z) {
      // Three data sets of 5 x 4 heights, each 10 above the one before, separated by two blank
      // lines. The first run omits --index, and the second picks set 2.
      for (int x = 0; x < 5; ++x) sets += std::to_string(x + z + 10 * set) + " ";
      sets += "\n";
    }
    sets += "\n\n";
  }
  std::string scattered;
  for (int i = 0; i < 200; ++i) {
    // Because 37 and 91 share no factor with 200, i * 37 % 200 takes all 200 values as i runs from
    // 0 to 199, so no x repeats and the points need --grid. For example, i = 1 gives x 1.85, y
    // 3.64 and height 6.734.
    const double x = (i * 37 % 200) / 20.0, y = (i * 91 % 200) / 25.0;
    scattered += std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(x * y) + "\n";
  }
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--data", WriteData("sets.txt", sets)},
           {"--data", WriteData("sets.txt", sets), "--index", "2"},
           {"--data", WriteData("scattered.xyz", scattered), "--grid", "40x30"}}) {
    const fs::path out = dir_ / "surface.png";
    std::vector<std::string> line = args;
    line.push_back(out.string());
    const TRun run = Run(line);
    ASSERT_EQ(run.Status, 0) << run.Errors;
    EXPECT_EQ(run.Errors, "");
    // args[1] is the data file's path, which names the failing case.
    EXPECT_GT(BluishPixels(ReadPicture(out), 200, 150, 700, 600), 20000) << args[1];
  }
}

}  // namespace
}  // namespace quil::testing
