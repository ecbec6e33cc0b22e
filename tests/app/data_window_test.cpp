// "quilchart FILE": the program opened on a data file shows that surface inside its chart's
// walls, in a window named after the file; help, version and bad command lines need no window,
// and a file that cannot be read stops the program before one appears, saying why on stderr and,
// with a display, in a message box.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/program_window.h"

namespace quil::testing {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

int Red(uint32_t p) { return static_cast<int>(p >> 16); }
int Green(uint32_t p) { return static_cast<int>((p >> 8) & 0xFF); }
int Blue(uint32_t p) { return static_cast<int>(p & 0xFF); }
// The data view's light walls, under the dark low end of its viridis colours.
bool IsWall(uint32_t p) { return p == 0xECECF0; }
// The surface's colours, dark purple through teal to yellow, are clearly coloured; the walls,
// the panel and the labels are grey.
bool IsSurface(uint32_t p) {
  return std::max({Red(p), Green(p), Blue(p)}) - std::min({Red(p), Green(p), Blue(p)}) > 40;
}
double Lightness(uint32_t p) { return (0.299 * Red(p) + 0.587 * Green(p) + 0.114 * Blue(p)) / 255; }

// The data window opens at the chart's own size, the chart at its top left.
constexpr int kDataChartLeft = 0, kDataChartTop = 0, kDataChartWidth = 913, kDataChartHeight = 705;

struct TRun {
  int ExitStatus = -1;
  std::string Output;
  std::string Errors;
};

class DataWindowTest : public ProgramWindowTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ProgramWindowTest::SetUp());
    dir_ = fs::temp_directory_path() / ("quil-data-window-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }

  void TearDown() override {
    ProgramWindowTest::TearDown();
    fs::remove_all(dir_);
  }

  std::string WriteData(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name) << text;
    return (dir_ / name).string();
  }

  // The program with these arguments; its output and errors go to files in the folder.
  TProgramStart With(const std::vector<std::string>& args, bool withDisplay = true) const {
    TProgramStart start{.Arguments = args,
                        .Environment = {{"XDG_CONFIG_HOME", "/nonexistent/quil-data-window-test"}},
                        .OutputFile = dir_ / "stdout",
                        .ErrorFile = dir_ / "stderr"};
    if (!withDisplay) start.Environment.emplace_back("DISPLAY", std::nullopt);
    return start;
  }

  // Runs the program to its end (it must end by itself) and answers what it said.
  TRun RunToEnd(const std::vector<std::string>& args, bool withDisplay = true) {
    TRun run;
    EXPECT_TRUE(program_.Start(With(args, withDisplay)));
    const std::optional<int> status = program_.WaitForExit(15s);
    EXPECT_TRUE(status) << "the program did not end by itself";
    run.ExitStatus = status.value_or(-1);
    run.Output = Read("stdout");
    run.Errors = Read("stderr");
    return run;
  }

  void OpenOnAHill();
  TPixels DataChart() const;

  std::string Read(const std::string& name) const {
    std::ifstream in(dir_ / name);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path dir_;
};

// Opens the program on a hill on a 9 x 7 grid, given as a matrix of heights, and waits for the
// chart's first paint.
void DataWindowTest::OpenOnAHill() {
  std::string matrix;
  for (int z = 0; z < 7; ++z) {
    for (int x = 0; x < 9; ++x) matrix += std::to_string(10 - (x - 4) * (x - 4) - (z - 3) * (z - 3)) + " ";
    matrix += "\n";
  }
  ASSERT_TRUE(program_.Start(With({WriteData("hill.txt", matrix)})));
  WaitUntil([&] { return (window_ = x_.FindWindow("hill.txt - quilchart")) != 0; }, 15s);
  ASSERT_NE(window_, 0u) << "no window named after the file";
  ASSERT_TRUE(WaitUntil(
      [&] {
        return Pixel(kDataChartLeft, kDataChartTop) == kHighlight &&
               Pixel(kDataChartLeft + kDataChartWidth - 1, kDataChartTop + kDataChartHeight - 1) == kShadow;
      },
      10s))
      << "the chart was never painted";
}

TPixels DataWindowTest::DataChart() const {
  return x_.Capture(window_, kDataChartLeft, kDataChartTop, kDataChartWidth, kDataChartHeight);
}

TEST_F(DataWindowTest, TheSurfaceOfTheFileShowsInsideTheWalls) {
  ASSERT_NO_FATAL_FAILURE(OpenOnAHill());
  const TPixels chart = DataChart();

  // The walls' extent is the box, which the surface fills.
  int boxLeft = kDataChartLeft + kDataChartWidth, boxTop = kDataChartTop + kDataChartHeight, boxRight = -1, boxBottom = -1;
  for (int y = kDataChartTop; y < kDataChartTop + kDataChartHeight; ++y)
    for (int x = kDataChartLeft; x < kDataChartLeft + kDataChartWidth; ++x)
      if (IsWall(chart.At(x, y))) {
        boxLeft = std::min(boxLeft, x);
        boxTop = std::min(boxTop, y);
        boxRight = std::max(boxRight, x);
        boxBottom = std::max(boxBottom, y);
      }
  ASSERT_GT(boxBottom - boxTop, 300) << "no walls";
  ASSERT_GT(boxRight - boxLeft, 400);

  int inside = 0, dark = 0, light = 0;
  for (int y = boxTop; y <= boxBottom; ++y)
    for (int x = boxLeft; x <= boxRight; ++x) {
      const uint32_t p = chart.At(x, y);
      if (!IsSurface(p)) continue;
      ++inside;
      dark += Lightness(p) < 0.35;
      light += Lightness(p) > 0.65;
    }
  EXPECT_GT(inside, 20000) << "the surface fills much of the box";
  EXPECT_GT(dark, 500) << "the foot in the dark end of the range";
  EXPECT_GT(light, 500) << "the hill's top in the light end";
}

// A middle-button drag turns the view of a data file's surface; the drag's end leaves it turned.
TEST_F(DataWindowTest, AMiddleDragTurnsTheView) {
  ASSERT_NO_FATAL_FAILURE(OpenOnAHill());
  const TPixels before = DataChart();
  x_.MoveMouse(window_, 455, 350);
  x_.PressButton(2, true);
  x_.MoveMouse(window_, 485, 340);
  x_.MoveMouse(window_, 515, 330);
  x_.PressButton(2, false);
  x_.Sync();
  TPixels after;
  EXPECT_TRUE(WaitUntil(
      [&] {
        after = DataChart();
        return !(after == before);
      },
      10s))
      << "the picture did not change";
  // The surface is still drawn, turned: its colours are on screen.
  int surface = 0;
  for (int y = kDataChartTop; y < kDataChartTop + kDataChartHeight; y += 2)
    for (int x = kDataChartLeft; x < kDataChartLeft + kDataChartWidth; x += 2) surface += IsSurface(after.At(x, y));
  EXPECT_GT(surface, 2000);
}

TEST_F(DataWindowTest, HelpVersionAndUsageNeedNoDisplay) {
  const TRun help = RunToEnd({"--help"}, false);
  EXPECT_EQ(help.ExitStatus, 0);
  EXPECT_EQ(help.Output.rfind("usage: quilchart", 0), 0u) << help.Output;
  EXPECT_EQ(help.Errors, "");
  const TRun version = RunToEnd({"--version"}, false);
  EXPECT_EQ(version.ExitStatus, 0);
  EXPECT_EQ(version.Output.rfind("quilchart ", 0), 0u) << version.Output;
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--bogus"}, {"a.txt", "b.txt"}, {"--form"}, {"--points", "--matrix", "a.txt"}, {"--watch"}}) {
    const TRun run = RunToEnd(args, false);
    EXPECT_EQ(run.ExitStatus, 2) << args[0];
    EXPECT_EQ(run.Errors.rfind("usage: quilchart", 0), 0u) << run.Errors;
  }
}

// Without a display the file is still what is reported: it is read before the display is opened.
TEST_F(DataWindowTest, AFileThatCannotBeReadEndsTheProgramBeforeAnyWindow) {
  struct TCase {
    std::string File;
    std::string Says;
  };
  for (const TCase& c : std::vector<TCase>{
           {(dir_ / "missing.csv").string(), "Cannot open data file"},
           {WriteData("ragged.txt", "1 2 3 4\n5 6 7 8\n9 10\n"), ", line 3 has 2 values"},
       }) {
    const TRun run = RunToEnd({c.File}, false);
    EXPECT_EQ(run.ExitStatus, 1);
    EXPECT_EQ(run.Errors.rfind("quilchart: ", 0), 0u) << run.Errors;
    EXPECT_NE(run.Errors.find(c.File), std::string::npos) << run.Errors;
    EXPECT_NE(run.Errors.find(c.Says), std::string::npos) << run.Errors;
    EXPECT_EQ(run.Errors.find("display"), std::string::npos) << run.Errors;
  }
}

// Started from a file manager nobody sees stderr: with a display a message box says it too, and
// closing it ends the program with status 1, no chart window ever shown.
TEST_F(DataWindowTest, ABadFileIsShownInAMessageBox) {
  const std::string file = WriteData("ragged.txt", "1 2 3 4\n5 6 7 8\n9 10\n");
  ASSERT_TRUE(program_.Start(With({file})));
  Window box = 0;
  ASSERT_TRUE(WaitUntil([&] { return (box = x_.FindWindow("quilchart")) != 0; }, 15s)) << "no message box";
  EXPECT_NE(Read("stderr").find(", line 3 has 2 values"), std::string::npos) << Read("stderr");
  EXPECT_EQ(x_.FindWindow("ragged.txt - quilchart"), 0u);
  EXPECT_EQ(x_.FindWindow("Form1"), 0u);
  std::this_thread::sleep_for(300ms);
  const std::string shot = std::string("import -window ") + std::to_string(box) + " " + QUIL_TEST_OUTPUT_DIR +
                           "/data_window_bad_file.png >/dev/null 2>&1";
  [[maybe_unused]] const int ignored = std::system(shot.c_str());
  x_.Focus(box);
  x_.Key("Return");
  const std::optional<int> status = program_.WaitForExit(10s);
  ASSERT_TRUE(status) << "the message box did not close";
  EXPECT_EQ(*status, 1);
}

}  // namespace
}  // namespace quil::testing
