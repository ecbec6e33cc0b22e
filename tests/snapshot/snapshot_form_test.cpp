// chart_snapshot run as a separate process on stored window descriptions.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "view/form_file.h"
#include "view/library_startup.h"
#include "view/main_form.h"
#include "canvas/bitmap.h"
#include "chart/rovede.h"
#include "engine/themed_series.h"
#include "panel/headless_host.h"

namespace quil {
namespace {

namespace fs = std::filesystem;

// Result of one snapshot run: the exit code, or -1 when the process did not exit normally, and all
// the text it wrote to standard error.
struct TRun {
  int Status;
  std::string Errors;
};

// CTest runs the tests of this file in parallel, so each keeps its files in a folder of its own.
fs::path TestFolder() {
  return fs::path(QUIL_TEST_OUTPUT_DIR) / "snapshot_form" /
         ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

// Runs the snapshot program through the shell with `arguments` appended as they are, so callers
// wrap each path in single quotes themselves. Standard error goes to stderr.txt in the test's own
// folder, which must already exist; SetUp creates it.
TRun Snapshot(const std::string& arguments) {
  const fs::path errors = TestFolder() / "stderr.txt";
  const std::string command = std::string(QUIL_SNAPSHOT_PATH) + " " + arguments + " 2> '" + errors.string() + "'";
  const int raw = std::system(command.c_str());
  std::ifstream in(errors);
  // std::system gives a wait status. A normal exit yields its code, and anything else, such as a
  // signal, becomes -1, so it never matches the expected 0, 1 or 2.
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, std::string(std::istreambuf_iterator<char>(in), {})};
}

// Reads the whole file as raw bytes. A file that cannot be opened reads as an empty vector.
std::vector<uint8_t> FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test gets a fresh per-test folder, a started library and, once WriteSampleForm has run, the
// picture the sample chart should produce.
class SnapshotForm : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir_);
    // Removes what a previous run left behind, so the checks that out.png and saved.form do not
    // exist concern this run only.
    for (const char* f : {"in.form", "out.png", "saved.form", "bad.form"}) fs::remove(dir_ / f);
  }

  // A window whose chart has a title, a palette and a series with points.
  void WriteSampleForm(const fs::path& path) {
    TForm1 form;
    form.SetName("Form1");
    auto& chart = MakeOwned<ROvede>(form);
    chart.SetName("Chart1");
    chart.SetParent(&form);
    chart.SetBounds(0, 0, 320, 240);
    chart.Title().SetText("From a file");
    auto& series = MakeOwned<TThemedSeries>(form);
    series.SetName("Series1");
    series.SetParenrOvede(&chart);
    for (int i = 0; i < 5; ++i) series.AddXY(i, i * i);
    // The form is saved first. The same chart is then rendered in a headless host, and that
    // picture becomes the reference the snapshot program's PNG must match pixel for pixel.
    SaveFormFile(form, path.string());
    THeadlessHost host(chart);
    expected_ = host.Render();
  }

  // Initialised while the fixture is built, when current_test_info already names the running test.
  fs::path dir_ = TestFolder();
  TLibraryStartup library_;
  TBitmap expected_;
};

TEST_F(SnapshotForm, RendersTheChartOfADescriptionFileAndStoresWhatItDrew) {
  WriteSampleForm(dir_ / "in.form");
  const TRun run = Snapshot("--form '" + (dir_ / "in.form").string() + "' --save-form '" +
                            (dir_ / "saved.form").string() + "' '" + (dir_ / "out.png").string() + "'");
  ASSERT_EQ(run.Status, 0) << run.Errors;
  const TBitmap drawn = TBitmap::FromPNGFile((dir_ / "out.png").string());
  // 320 x 240 is the chart size set by SetBounds in WriteSampleForm.
  ASSERT_EQ(drawn.Width(), 320);
  ASSERT_EQ(drawn.Height(), 240);
  // Counts every differing pixel instead of stopping at the first one, so a failure shows how far
  // the pictures differ.
  int differing = 0;
  for (int y = 0; y < drawn.Height(); ++y)
    for (int x = 0; x < drawn.Width(); ++x) differing += drawn.Pixel(x, y) != expected_.Pixel(x, y);
  EXPECT_EQ(differing, 0);
  // Nothing changed the window, so what was stored is what was read.
  EXPECT_EQ(FileBytes(dir_ / "saved.form"), FileBytes(dir_ / "in.form"));
}

TEST_F(SnapshotForm, UnreadableDescriptionIsReportedAndNothingIsWritten) {
  WriteSampleForm(dir_ / "in.form");
  std::vector<uint8_t> bytes = FileBytes(dir_ / "in.form");
  // Keeping only the first half of the bytes cuts the description partway, so reading it must
  // fail.
  bytes.resize(bytes.size() / 2);
  std::ofstream(dir_ / "bad.form", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                           static_cast<std::streamsize>(bytes.size()));
  const TRun run = Snapshot("--form '" + (dir_ / "bad.form").string() + "' --save-form '" +
                            (dir_ / "saved.form").string() + "' '" + (dir_ / "out.png").string() + "' 100 100");
  // A description that cannot be read gives exit code 1 and neither output file.
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Errors.find("Stream read error"), std::string::npos) << run.Errors;
  EXPECT_FALSE(fs::exists(dir_ / "out.png"));
  EXPECT_FALSE(fs::exists(dir_ / "saved.form"));

  const TRun missing = Snapshot("--form '" + (dir_ / "none.form").string() + "' '" + (dir_ / "out.png").string() + "'");
  EXPECT_EQ(missing.Status, 1);
  EXPECT_NE(missing.Errors.find("Cannot open"), std::string::npos) << missing.Errors;
  // `--form` without a value gives code 2, which is kept apart from the code 1 used for files that
  // fail.
  EXPECT_EQ(Snapshot("--form").Status, 2);
}

// A description that cannot be stored is found before the picture is drawn or written.
TEST_F(SnapshotForm, AnUnwritableSaveFormIsReportedBeforeAnythingIsWritten) {
  // The three targets are a named pipe, a directory and a path inside a missing folder. Each must
  // produce one exact line naming the target and its reason.
  const fs::path fifo = dir_ / "fifo.form";
  fs::remove(fifo);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    fs::path Target;
    std::string Reason;
  } cases[] = {{fifo, "not a regular file"},
               {dir_, "Is a directory"},
               {dir_ / "none" / "saved.form", "No such file or directory"}};
  for (const auto& c : cases) {
    const TRun run = Snapshot("--save-form '" + c.Target.string() + "' '" + (dir_ / "out.png").string() + "' 100 100");
    EXPECT_EQ(run.Status, 1);
    // The whole of standard error is compared: the program prefix, the target path, the reason and
    // a final newline, with no other output.
    EXPECT_EQ(run.Errors, "chart_snapshot: Cannot write form file " + c.Target.string() + ": " + c.Reason + "\n");
    EXPECT_FALSE(fs::exists(dir_ / "out.png"));
  }
  // The pipe is still a pipe afterwards, so the failed save neither replaced nor removed it.
  EXPECT_TRUE(fs::is_fifo(fifo));
  fs::remove(fifo);
}

}  // namespace
}  // namespace quil
