// The data window that "quilchart FILE" opens, driven in this process under a real X server:
// the chart fills the window at every size, the status line reads off the cell under the mouse,
// the keys change the view and save the picture, files come in by a drop, Ctrl+O or a change
// on disk.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/data_window.h"
#include "app/screen_cursors.h"
#include "app/toolkit.h"
#include "canvas/view3d_options.h"
#include "chart/custom_chart.h"
#include "series/surface/surface_series.h"
#include "tools/rotate_tool.h"
#include "view/data_sets_view.h"
#include "view/data_view.h"
#include "view/data_view_tool.h"
#include "view/form_file.h"
#include "view/library_startup.h"
#include "view/main_form.h"
// Xlib after the library: its macros would clash with member names.
#include <gdk/gdkx.h>

#include "app/x_session.h"

namespace quil::testing {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The chart's bevel: white at the top left, grey at the bottom right.
constexpr uint32_t kHighlight = 0xFFFFFF, kShadow = 0xA0A0A0;

bool ToolkitStarted() {
  static const bool started = [] {
    int argc = 0;
    char** argv = nullptr;
    return InitToolkit(argc, argv);
  }();
  return started;
}

// A hill on a 9 x 7 grid with named columns (x, height, y); `top` is its height.
std::string Hill(double top) {
  std::ostringstream text;
  text << "east,north,depth\n";
  for (int z = 0; z < 7; ++z)
    for (int x = 0; x < 9; ++x) text << x << "," << z << "," << top - (x - 4) * (x - 4) - (z - 3) * (z - 3) << "\n";
  return text.str();
}

// A PNG file's pixels.
class TPng {
 public:
  explicit TPng(const fs::path& file)
      : surface_(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy) {}
  int Width() const { return cairo_image_surface_get_width(surface_.get()); }
  int Height() const { return cairo_image_surface_get_height(surface_.get()); }
  uint32_t At(int x, int y) const {
    const unsigned char* row = cairo_image_surface_get_data(surface_.get()) + y * cairo_image_surface_get_stride(surface_.get());
    return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
  }

 private:
  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
};

class DataViewerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!ToolkitStarted()) return;
    cursors_ = CreateScreenCursors();
    library_ = std::make_unique<TLibraryStartup>(
        TLibraryStartup::TCursorHooks{[] { InstallScreenHandCursor(*cursors_); }, [] { RemoveScreenHandCursor(*cursors_); }});
  }
  static void TearDownTestSuite() {
    library_.reset();
    cursors_.reset();
  }

  void SetUp() override {
    ASSERT_TRUE(x_.Connected() && cursors_) << "no X display: run the window tests under xvfb-run";
    dir_ = fs::temp_directory_path() / ("quil-data-viewer-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    file_ = Write("hill.csv", Hill(10));
    TDataFileOptions options;
    options.File = file_;
    const TSurfaceDataSets data = ReadDataFile(options);
    form_ = CreateMainForm();
    ShowDataSets(*form_, data, file_);
    chart_ = dynamic_cast<TCustomChart*>(FirstChart(*form_));
    surface_ = dynamic_cast<TSurfaceSeries*>(DataSeries(*form_));
    window_ = std::make_unique<TDataWindow>(*form_, options, data, *cursors_);
    window_->Show();
    ASSERT_TRUE(Pump([&] { return Xid() != 0 && Painted(); })) << "the chart was never painted";
  }

  void TearDown() override {
    if (x_.Connected()) x_.ReleaseAll();
    window_.reset();
    form_.reset();
    fs::remove_all(dir_);
  }

  std::string Write(const std::string& name, const std::string& text) {
    // Written aside and moved in, as a program writing its results does.
    std::ofstream(dir_ / (name + ".part")) << text;
    fs::rename(dir_ / (name + ".part"), dir_ / name);
    return (dir_ / name).string();
  }

  Window Xid() const {
    GdkWindow* w = window_->Widget() ? gtk_widget_get_window(window_->Widget()) : nullptr;
    return w ? gdk_x11_window_get_xid(w) : 0;
  }
  bool Painted() const {
    return x_.Pixel(Xid(), 0, 0) == kHighlight && x_.Pixel(Xid(), chart_->Width() - 1, chart_->Height() - 1) == kShadow;
  }
  bool Pump(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 5s) {
    return WaitUntil(
        [&] {
          window_->ProcessPendingEvents();
          return condition();
        },
        timeout);
  }
  void Settle() { Pump([] { return false; }, 200ms); }
  void Key(const char* keysym, bool shift = false) {
    x_.Key(keysym, shift);
    Settle();
  }
  void CtrlKey(const char* keysym) {
    x_.PressKey("Control_L", true);
    x_.Key(keysym);
    x_.PressKey("Control_L", false);
    Settle();
  }
  void Screenshot(const std::string& name) const {
    const std::string command = "import -window " + std::to_string(Xid()) + " " + QUIL_TEST_OUTPUT_DIR + "/" + name +
                                ".png >/dev/null 2>&1";
    [[maybe_unused]] const int ignored = std::system(command.c_str());
  }
  TView3DOptions& View() { return chart_->View3DOptions(); }

  static inline std::unique_ptr<TScreenCursors> cursors_;
  static inline std::unique_ptr<TLibraryStartup> library_;
  TXSession x_;
  fs::path dir_;
  std::string file_;
  std::unique_ptr<TForm> form_;
  TCustomChart* chart_ = nullptr;
  TSurfaceSeries* surface_ = nullptr;
  std::unique_ptr<TDataWindow> window_;
};

// The chart is the whole window above the status line, at the size the window opens at and at
// three others, larger and smaller; the title names the file.
TEST_F(DataViewerTest, TheChartFillsTheWindowAtEverySize) {
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(window_->Widget())), "hill.csv - quilchart");
  for (const auto& [width, height] : {std::pair{0, 0}, {800, 600}, {1580, 1180}, {420, 330}}) {
    SCOPED_TRACE(::testing::Message() << width << " x " << height);
    if (width > 0) {
      x_.Resize(Xid(), width, height);
      ASSERT_TRUE(Pump([&] { return chart_->Width() == width && Painted(); }))
          << chart_->Width() << " x " << chart_->Height() << " " << std::hex << x_.Pixel(Xid(), 0, 0) << " "
          << x_.Pixel(Xid(), chart_->Width() - 1, chart_->Height() - 1);
    }
    int windowWidth = 0, windowHeight = 0;
    x_.Size(Xid(), windowWidth, windowHeight);
    EXPECT_EQ(chart_->Left(), 0);
    EXPECT_EQ(chart_->Top(), 0);
    EXPECT_EQ(chart_->Width(), windowWidth);
    // Only the status line, one line of text, is below the chart.
    EXPECT_GT(chart_->Height(), windowHeight - 40);
    EXPECT_LT(chart_->Height(), windowHeight - 12);
    // Drawn to its very corners: the bevel's two colours.
    EXPECT_EQ(x_.Pixel(Xid(), 0, 0), kHighlight);
    EXPECT_EQ(x_.Pixel(Xid(), windowWidth - 1, chart_->Height() - 1), kShadow);
    if (width == 800) Screenshot("data_viewer_800x600");
  }
}

// Over a cell the status line reads it off in the file's names; the mark costs the chart no new
// picture; off the chart the line is empty again.
TEST_F(DataViewerTest, TheStatusLineReadsTheCellUnderTheMouse) {
  int drawings = 0;
  chart_->OnAfterDraw = [&](TCustomQuilPanelExtended&) { ++drawings; };
  // Two places on the surface: down the middle and down a third of the width, the first a cell
  // covers.
  std::vector<TPoint> places;
  for (const int x : {chart_->Width() / 2, chart_->Width() / 3})
    for (int y = 0; y < chart_->Height(); y += 4)
      if (surface_->ClickedCell(x, y) >= 0) {
        places.push_back({x, y + 6});
        break;
      }
  ASSERT_EQ(places.size(), 2u);
  int hits = 0;
  for (const TPoint at : places) {
    x_.MoveMouse(Xid(), at.X, at.Y);
    ASSERT_TRUE(Pump([&] { return window_->ChartWidget().Hovered() && window_->ChartWidget().Hovered()->Point == surface_->ClickedCell(at.X, at.Y); }))
        << "at " << at.X << "," << at.Y << " the series finds " << surface_->ClickedCell(at.X, at.Y);
    const std::optional<THoverReadout>& hovered = window_->ChartWidget().Hovered();
    const std::string& text = window_->StatusText();
    EXPECT_EQ(text.rfind("east ", 0), 0u) << text;
    EXPECT_NE(text.find("   north "), std::string::npos) << text;
    EXPECT_NE(text.find("   depth "), std::string::npos) << text;
    EXPECT_EQ(text, HoverStatusText(*hovered, {"east", "north", "depth"}));
    ++hits;
  }
  EXPECT_EQ(hits, 2);
  Settle();
  Screenshot("data_viewer_hover");
  EXPECT_EQ(drawings, 0) << "the mark needs no new picture of the chart";
  chart_->OnAfterDraw = nullptr;
  // Onto the status line: off the chart.
  int windowWidth = 0, windowHeight = 0;
  x_.Size(Xid(), windowWidth, windowHeight);
  x_.MoveMouse(Xid(), 20, windowHeight - 5);
  ASSERT_TRUE(Pump([&] { return window_->StatusText().empty(); }));
  EXPECT_FALSE(window_->ChartWidget().Hovered());
}

TEST_F(DataViewerTest, KeysTurnTiltZoomAndSwitchTheView) {
  // The data view fits its box on every frame: zoom, map and outlines are its tool's to keep.
  TDataViewTool* dataView = DataViewTool(*chart_);
  ASSERT_NE(dataView, nullptr);
  x_.Focus(Xid());
  const double rotation = View().RotationFloat(), zoom = dataView->Zoom();
  Key("Right");
  EXPECT_DOUBLE_EQ(View().RotationFloat(), TRotateTool::NormalRotation(rotation + 10));
  Key("Up");
  Key("plus", true);
  EXPECT_GT(dataView->Zoom(), zoom);
  Key("minus");
  Key("minus");
  EXPECT_LT(dataView->Zoom(), zoom);
  const bool wire = surface_->WireFrame(), outlines = surface_->Pen().Visible();
  Key("w");
  EXPECT_NE(surface_->WireFrame(), wire);
  Key("w");
  Key("l");
  EXPECT_EQ(dataView->Outlines(), outlines ? TDataViewTool::TOutlines::Hidden : TDataViewTool::TOutlines::Shown);
  Key("m");
  EXPECT_TRUE(dataView->Map());
  ASSERT_TRUE(Pump([&] { return Painted(); }));
  Screenshot("data_viewer_map");
  Key("0");
  EXPECT_FALSE(dataView->Map());
  EXPECT_DOUBLE_EQ(View().RotationFloat(), rotation);
  EXPECT_DOUBLE_EQ(dataView->Zoom(), zoom);
  Key("Left");
  Key("Home");
  EXPECT_DOUBLE_EQ(View().RotationFloat(), rotation);

  // The help comes and goes; while it shows, a key only puts it away.
  Key("F1");
  EXPECT_TRUE(window_->HelpShown());
  Settle();
  Screenshot("data_viewer_help");
  Key("Escape");
  EXPECT_FALSE(window_->HelpShown());
  EXPECT_NE(window_->Widget(), nullptr) << "the key that put the help away did not close the window";
  Key("slash", true);
  EXPECT_TRUE(window_->HelpShown());
  Key("slash", true);
  EXPECT_FALSE(window_->HelpShown());

  Key("Escape");
  EXPECT_TRUE(Pump([&] { return window_->Widget() == nullptr; })) << "Escape closes";
}

// The summed difference of two pixels' red, green and blue.
int Contrast(uint32_t a, uint32_t b) {
  int sum = 0;
  for (int shift : {0, 8, 16}) sum += std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
  return sum;
}

// While dragging, every pixel under the band's edge differs clearly from the picture's: it shows
// over dark and light cells alike.
TEST_F(DataViewerTest, TheZoomBandShowsOverEverySurfaceColour) {
  const TPoint from{chart_->Width() / 3, chart_->Height() / 2 - 40}, to{chart_->Width() * 2 / 3, chart_->Height() / 2 + 80};
  const TPixels before = x_.Capture(Xid(), 0, from.Y, chart_->Width(), 1);
  x_.MoveMouse(Xid(), from.X, from.Y);
  Settle();
  x_.PressButton(1, true);
  for (int step = 1; step <= 10; ++step) {
    x_.MoveMouse(Xid(), from.X + (to.X - from.X) * step / 10, from.Y + (to.Y - from.Y) * step / 10);
    Pump([] { return false; }, 30ms);
  }
  Settle();
  Screenshot("data_viewer_zoom_band");
  const TPixels during = x_.Capture(Xid(), 0, from.Y, chart_->Width(), 1);
  int inverted = 0, surface = 0;
  for (int x = from.X + 3; x < to.X - 3; ++x) {
    inverted += Contrast(during.At(x, from.Y), before.At(x, from.Y)) >= 150;
    surface += Contrast(before.At(x, from.Y), 0xECECF0) > 60;
  }
  x_.PressButton(1, false);
  Settle();
  EXPECT_GT(surface, (to.X - from.X) / 3) << "the band's edge crosses the surface, not the light walls";
  EXPECT_EQ(inverted, to.X - from.X - 6);
}

TEST_F(DataViewerTest, CtrlQCloses) {
  x_.Focus(Xid());
  CtrlKey("q");
  EXPECT_TRUE(Pump([&] { return window_->Widget() == nullptr; }));
}

// Ctrl+S through the chooser (answered here) writes what chart_snapshot draws of the same file
// at the same size; a name the picture cannot take is said in the status line.
TEST_F(DataViewerTest, CtrlSSavesThePictureTheSnapshotToolDraws) {
  x_.Resize(Xid(), 700, 520);
  ASSERT_TRUE(Pump([&] { return chart_->Width() == 700 && Painted(); }));
  const fs::path saved = dir_ / "saved.png";
  int asked = 0;
  window_->SetFileChooser([&](TDataWindow::TChooserPurpose purpose) -> std::optional<std::string> {
    ++asked;
    EXPECT_EQ(purpose, TDataWindow::TChooserPurpose::SavePicture);
    return saved.string();
  });
  x_.Focus(Xid());
  CtrlKey("s");
  ASSERT_TRUE(Pump([&] { return fs::exists(saved); }));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(window_->StatusText(), "Saved " + saved.string());

  const fs::path snapshot = dir_ / "snapshot.png";
  const std::string command = std::string(QUIL_SNAPSHOT_PATH) + " --size " + std::to_string(chart_->Width()) + "x" +
                              std::to_string(chart_->Height()) + " --data " + file_ + " " + snapshot.string();
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const TPng ours(saved), theirs(snapshot);
  ASSERT_EQ(ours.Width(), chart_->Width());
  ASSERT_EQ(ours.Height(), chart_->Height());
  ASSERT_EQ(theirs.Width(), ours.Width());
  ASSERT_EQ(theirs.Height(), ours.Height());
  int different = 0;
  for (int y = 0; y < ours.Height(); ++y)
    for (int x = 0; x < ours.Width(); ++x) different += ours.At(x, y) != theirs.At(x, y);
  EXPECT_EQ(different, 0);

  EXPECT_TRUE(window_->SavePicture((dir_ / "saved.svg").string()));
  std::ifstream svg(dir_ / "saved.svg");
  std::string head(200, '\0');
  svg.read(head.data(), 200);
  EXPECT_NE(head.find("<svg"), std::string::npos);
  EXPECT_FALSE(window_->SavePicture((dir_ / "saved.bmpx").string()));
  EXPECT_EQ(window_->StatusText().rfind("Not saved: ", 0), 0u) << window_->StatusText();
  EXPECT_FALSE(fs::exists(dir_ / "saved.bmpx"));
}

TEST_F(DataViewerTest, CtrlCCopiesThePicture) {
  x_.Focus(Xid());
  CtrlKey("c");
  EXPECT_EQ(window_->StatusText(), "Picture copied");
  GdkPixbuf* picture = gtk_clipboard_wait_for_image(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(gdk_pixbuf_get_width(picture), chart_->Width());
  EXPECT_EQ(gdk_pixbuf_get_height(picture), chart_->Height());
  g_object_unref(picture);
}

// Ctrl+O opens another file in the same window; one that cannot be read keeps what is shown.
TEST_F(DataViewerTest, CtrlOOpensAnotherFile) {
  const std::string other = Write("ridge.txt", "1 2 3 4\n2 3 4 5\n3 4 5 6\n");
  const std::string broken = Write("broken.txt", "1 2 3\n4 5\n");
  std::string answer = other;
  window_->SetFileChooser([&](TDataWindow::TChooserPurpose purpose) -> std::optional<std::string> {
    EXPECT_EQ(purpose, TDataWindow::TChooserPurpose::OpenData);
    return answer;
  });
  x_.Focus(Xid());
  CtrlKey("o");
  EXPECT_EQ(surface_->Count(), 12);
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(window_->Widget())), "ridge.txt - quilchart");
  answer = broken;
  CtrlKey("o");
  EXPECT_EQ(surface_->Count(), 12);
  EXPECT_EQ(window_->StatusText().rfind("Not opened: ", 0), 0u) << window_->StatusText();
  EXPECT_NE(window_->StatusText().find("broken.txt"), std::string::npos) << window_->StatusText();
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(window_->Widget())), "ridge.txt - quilchart");
}

// A file dragged from another window (here one of this process, as a file manager's would be)
// and dropped on the chart opens.
TEST_F(DataViewerTest, ADroppedFileOpens) {
  const std::string other = Write("dropped.txt", "1 2 3 4 5\n2 3 4 5 6\n3 4 5 6 7\n");
  const std::string uri = "file://" + other;
  GtkWidget* source = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(source), "drag source");
  gtk_window_set_default_size(GTK_WINDOW(source), 120, 80);
  GtkWidget* box = gtk_event_box_new();
  gtk_container_add(GTK_CONTAINER(source), box);
  const GtkTargetEntry uriList{const_cast<gchar*>("text/uri-list"), 0, 0};
  gtk_drag_source_set(box, GDK_BUTTON1_MASK, &uriList, 1, GDK_ACTION_COPY);
  void (*giveUri)(GtkWidget*, GdkDragContext*, GtkSelectionData*, guint, guint, gpointer) =
      [](GtkWidget*, GdkDragContext*, GtkSelectionData* data, guint, guint, gpointer text) {
        gchar* uris[] = {static_cast<gchar*>(text), nullptr};
        gtk_selection_data_set_uris(data, uris);
      };
  g_signal_connect(box, "drag-data-get", G_CALLBACK(giveUri), const_cast<char*>(uri.c_str()));
  gtk_widget_show_all(source);
  gtk_window_move(GTK_WINDOW(source), 1300, 900);
  Window sourceXid = 0;
  ASSERT_TRUE(Pump([&] {
    GdkWindow* w = gtk_widget_get_window(source);
    sourceXid = w ? gdk_x11_window_get_xid(w) : 0;
    return sourceXid != 0 && gtk_widget_get_mapped(source);
  }));
  Settle();
  x_.MoveMouse(sourceXid, 60, 40);
  Settle();
  x_.PressButton(1, true);
  for (int step = 1; step <= 20; ++step) {
    x_.MoveMouse(sourceXid, 60 - step * 5, 40 - step * 5);
    Pump([] { return false; }, 30ms);
  }
  for (int step = 1; step <= 10; ++step) {
    x_.MoveMouse(Xid(), 300 + step * 10, 300);
    Pump([] { return false; }, 30ms);
  }
  x_.PressButton(1, false);
  EXPECT_TRUE(Pump([&] { return surface_->Count() == 15; })) << window_->StatusText();
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(window_->Widget())), "dropped.txt - quilchart");
  gtk_widget_destroy(source);
}

// Watched, the file is read again when it changes, keeping the turned view; a rewrite that
// cannot be read keeps the last good surface and the status line says why, until a good one.
TEST_F(DataViewerTest, AWatchedFileIsReadAgainWhenItChanges) {
  window_->Watch();
  x_.Focus(Xid());
  Key("Right");
  const double rotation = View().RotationFloat();
  ASSERT_DOUBLE_EQ(surface_->YValues().MaxValue(), 10);

  Write("hill.csv", Hill(25));
  ASSERT_TRUE(Pump([&] { return surface_->YValues().MaxValue() == 25; })) << window_->StatusText();
  EXPECT_DOUBLE_EQ(View().RotationFloat(), rotation);
  EXPECT_EQ(window_->StatusText(), "");

  Write("hill.csv", "east,depth,north\n0,1,0\n1,oops,0\n");
  ASSERT_TRUE(Pump([&] { return !window_->StatusText().empty(); })) << "nothing said about the bad file";
  EXPECT_EQ(window_->StatusText().rfind("Not reloaded, showing the last good surface: ", 0), 0u) << window_->StatusText();
  EXPECT_NE(window_->StatusText().find("line 3"), std::string::npos) << window_->StatusText();
  EXPECT_DOUBLE_EQ(surface_->YValues().MaxValue(), 25);
  EXPECT_EQ(surface_->Count(), 63);
  ASSERT_TRUE(Pump([&] { return Painted(); }));
  Screenshot("data_viewer_bad_reload");

  Write("hill.csv", Hill(5));
  ASSERT_TRUE(Pump([&] { return surface_->YValues().MaxValue() == 5; }));
  EXPECT_EQ(window_->StatusText(), "");
}

}  // namespace
}  // namespace quil::testing
