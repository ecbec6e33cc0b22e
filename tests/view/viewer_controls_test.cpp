// The data window's keys: which key does what, and what each does to the chart's view.
#include <gtest/gtest.h>

#include <string>
#include <cstdlib>
#include <vector>

#include "canvas/view3d_options.h"
#include "chart/rovede.h"
#include "engine/rovede_axis.h"
#include "panel/headless_host.h"
#include "panel/quil_panel_extended.h"
#include "series/surface/surface_series.h"
#include "view/viewer_controls.h"
#include "view/viewer_keys.h"

namespace quil::testing {
namespace {

using A = TViewerAction;
using N = TViewerKeyName;

TEST(ViewerKeys, EachKeyOfTheHelpDoesWhatItSays) {
  struct TCase {
    TViewerKey Key;
    TViewerAction Action;
  };
  // Each case pairs a key, given as a character, a named key and whether Ctrl is held, with the
  // action it must map to. Named keys use character 0 and character keys use N::None.
  const std::vector<TCase> cases = {
      {{0, N::Left, false}, A::TurnLeft},      {{0, N::Right, false}, A::TurnRight},
      {{0, N::Up, false}, A::TiltUp},          {{0, N::Down, false}, A::TiltDown},
      {{'+', N::None, false}, A::ZoomIn},      {{'=', N::None, false}, A::ZoomIn},
      {{'-', N::None, false}, A::ZoomOut},     {{'0', N::None, false}, A::Restore},
      {{0, N::Home, false}, A::Restore},       {{'m', N::None, false}, A::ToggleMap},
      {{'w', N::None, false}, A::ToggleWireFrame}, {{'l', N::None, false}, A::ToggleOutlines},
      {{'s', N::None, true}, A::Save},         {{'c', N::None, true}, A::Copy},
      {{'o', N::None, true}, A::Open},         {{'q', N::None, true}, A::Close},
      {{0, N::Escape, false}, A::Close},       {{0, N::F1, false}, A::Help},
      {{'?', N::None, false}, A::Help},        {{'c', N::None, false}, A::ToggleContours},
      // Plain letters of the Ctrl keys, Ctrl with the view keys, and other keys do nothing.
      {{'s', N::None, false}, A::None},        {{'q', N::None, false}, A::None},
      {{'m', N::None, true}, A::None},         {{0, N::Left, true}, A::None},
      {{'x', N::None, false}, A::None},        {{0, N::None, false}, A::None},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(ViewerActionForKey(c.Key), c.Action)
        << "char " << static_cast<int>(c.Key.Char) << " name " << static_cast<int>(c.Key.Name) << " ctrl " << c.Key.Ctrl;
}

// Every plain key that does something has its line in the help.
TEST(ViewerKeys, TheHelpListsEveryLetterKey) {
  const std::string help = ViewerHelpText();
  for (char32_t c = 'a'; c <= 'z'; ++c) {
    // Only lowercase letters without Ctrl that map to an action are checked. Each must start a
    // help line as a newline, two spaces, the letter and a space, for example "\n  m " for the map
    // toggle.
    if (ViewerActionForKey({c, TViewerKeyName::None, false}) == TViewerAction::None) continue;
    EXPECT_NE(help.find("\n  " + std::string(1, static_cast<char>(c)) + " "), std::string::npos) << static_cast<char>(c);
  }
}

class ViewerControlsTest : public ::testing::Test {
 protected:
  // The chart gets a 400 by 300 size, the series six sample values, and the view a non-orthogonal
  // slant with rotation and elevation both 345. The tests below turn from this view and restore to
  // it.
  ViewerControlsTest() {
    chart.SetBounds(0, 0, 400, 300);
    series.SetParenrOvede(&chart);
    series.FillSampleValues(6);
    view().SetOrthogonal(false);
    view().SetRotationFloat(345);
    view().SetElevationFloat(345);
  }
  // The series is detached from the chart before the members are destroyed; series goes first,
  // being declared last.
  ~ViewerControlsTest() override { series.SetParenrOvede(nullptr); }
  TView3DOptions& view() { return chart.View3DOptions(); }

  ROvede chart;
  TSurfaceSeries series;
};

TEST_F(ViewerControlsTest, ArrowsTurnAndTiltWithinTheViewsTheChartDraws) {
  TViewerControls controls(chart);
  // Each turn steps 10 degrees. From 345 a right turn gives 355, a second wraps past 360 to 5, and
  // two left turns come back to 345.
  EXPECT_TRUE(controls.Apply(A::TurnRight));
  EXPECT_DOUBLE_EQ(view().RotationFloat(), 355);
  controls.Apply(A::TurnRight);
  EXPECT_DOUBLE_EQ(view().RotationFloat(), 5) << "all the way round";
  controls.Apply(A::TurnLeft);
  controls.Apply(A::TurnLeft);
  EXPECT_DOUBLE_EQ(view().RotationFloat(), 345);
  // Tilting down from 345 gives 355 and then stops at 360 instead of 365. Twelve tilts up would
  // reach 240 but stop at 270, so elevation stays between 270 and 360.
  controls.Apply(A::TiltDown);
  EXPECT_DOUBLE_EQ(view().ElevationFloat(), 355);
  controls.Apply(A::TiltDown);
  EXPECT_DOUBLE_EQ(view().ElevationFloat(), 360) << "no lower than level with the floor";
  for (int i = 0; i < 12; ++i) controls.Apply(A::TiltUp);
  EXPECT_DOUBLE_EQ(view().ElevationFloat(), 270) << "no higher than straight above";
  // From the oblique view a key turns to the turned one, as a drag of the rotate tool does.
  view().SetOrthogonal(true);
  // A turn made while the view is orthogonal switches the orthogonal flag off.
  controls.Apply(A::TurnLeft);
  EXPECT_FALSE(view().Orthogonal());
}

TEST_F(ViewerControlsTest, ZoomAndRestoreBringBackTheFirstViewAndTheAxes) {
  // The zoom and offset are set before the controls are constructed. Restore brings them back even
  // after the offset changes to -40, so the controls record the starting view when they are made.
  view().SetZoomFloat(80);
  view().SetHorizOffsetFloat(12);
  TViewerControls controls(chart);
  controls.Apply(A::ZoomIn);
  // Zoom multiplies or divides by kZoomFactor: one zoom in and two zoom outs leave 80 divided by
  // it once.
  EXPECT_DOUBLE_EQ(view().ZoomFloat(), 80 * TViewerControls::kZoomFactor);
  controls.Apply(A::ZoomOut);
  controls.Apply(A::ZoomOut);
  EXPECT_DOUBLE_EQ(view().ZoomFloat(), 80 / TViewerControls::kZoomFactor);
  controls.Apply(A::TurnLeft);
  controls.Apply(A::TiltUp);
  controls.Apply(A::ToggleMap);
  view().SetHorizOffsetFloat(-40);
  THeadlessHost host(chart);
  host.Render();
  // After a render, ZoomRect zooms the chart and turns off automatic scaling on the left axis.
  // Restore must undo both, as well as the view, the map mode and the orthogonal flag.
  chart.ZoomRect({120, 90, 260, 200});
  ASSERT_TRUE(chart.Zoomed());
  ASSERT_FALSE(chart.LeftAxis().Automatic());
  EXPECT_TRUE(controls.Apply(A::Restore));
  EXPECT_DOUBLE_EQ(view().RotationFloat(), 345);
  EXPECT_DOUBLE_EQ(view().ElevationFloat(), 345);
  EXPECT_DOUBLE_EQ(view().ZoomFloat(), 80);
  EXPECT_DOUBLE_EQ(view().HorizOffsetFloat(), 12);
  EXPECT_FALSE(view().Orthogonal());
  EXPECT_FALSE(controls.MapView());
  EXPECT_FALSE(chart.Zoomed());
  EXPECT_TRUE(chart.LeftAxis().Automatic());
}

TEST_F(ViewerControlsTest, TheMapLooksStraightDownAndLeavingItComesBack) {
  // Perspective 30 is set before construction, so the test can check that leaving map mode brings
  // it back.
  view().SetPerspective(30);
  TViewerControls controls(chart);
  controls.Apply(A::TurnRight);
  // Map mode looks straight down with rotation 0, elevation 270 and no perspective. Leaving it
  // restores the view from just before, rotation 355 after the right turn, not the 345 the
  // controls started with.
  controls.Apply(A::ToggleMap);
  EXPECT_TRUE(controls.MapView());
  EXPECT_DOUBLE_EQ(view().RotationFloat(), 0);
  EXPECT_DOUBLE_EQ(view().ElevationFloat(), 270);
  EXPECT_EQ(view().Perspective(), 0);
  EXPECT_FALSE(view().Orthogonal());
  controls.Apply(A::ToggleMap);
  EXPECT_FALSE(controls.MapView());
  EXPECT_DOUBLE_EQ(view().RotationFloat(), 355);
  EXPECT_DOUBLE_EQ(view().ElevationFloat(), 345);
  EXPECT_EQ(view().Perspective(), 30);
}

TEST_F(ViewerControlsTest, WireFrameAndOutlinesSwitchTheSurfacesLook) {
  TViewerControls controls(chart);
  // The outline toggle flips the pen's visibility from whatever it currently is, and the wireframe
  // toggle flips WireFrame; applying each twice shows it returns to the start.
  series.Pen().SetVisible(false);
  controls.Apply(A::ToggleOutlines);
  EXPECT_TRUE(series.Pen().Visible());
  controls.Apply(A::ToggleOutlines);
  EXPECT_FALSE(series.Pen().Visible());
  controls.Apply(A::ToggleWireFrame);
  EXPECT_TRUE(series.WireFrame());
  controls.Apply(A::ToggleWireFrame);
  EXPECT_FALSE(series.WireFrame());
  // The other actions are the window's, not the view's.
  for (A action : {A::Save, A::Copy, A::Open, A::Help, A::Close, A::None}) EXPECT_FALSE(controls.Apply(action));
}

// The switches are the caller's to give: the data view's own map and outlines replace these.
TEST_F(ViewerControlsTest, SwitchesGivenByTheCallerAreUsed) {
  // Given switches replace the built-in ones. Map is called with the chart and the new state on
  // each toggle, and Restore calls it with false to leave map mode, so four calls are recorded.
  // The built-in map, which would set rotation 0, never runs.
  std::vector<bool> maps, outlines;
  TViewerSwitches switches;
  switches.Map = [&](TCustomChart& c, bool on) {
    EXPECT_EQ(&c, &chart);
    maps.push_back(on);
  };
  switches.Outlines = [&](TCustomChart&, TSurfaceSeries* s, bool on) {
    EXPECT_EQ(s, &series);
    outlines.push_back(on);
  };
  TViewerControls controls(chart, switches);
  controls.Apply(A::ToggleMap);
  controls.Apply(A::ToggleMap);
  controls.Apply(A::ToggleMap);
  controls.Apply(A::Restore);
  controls.Apply(A::ToggleOutlines);
  EXPECT_EQ(maps, (std::vector<bool>{true, false, true, false}));
  // The outline switch is called once, with the opposite of the pen's visibility, and the pen
  // itself stays as it was.
  EXPECT_EQ(outlines, (std::vector<bool>{!series.Pen().Visible()}));
  EXPECT_DOUBLE_EQ(view().RotationFloat(), 345) << "the default map did not run";
}

// The summed difference of two pixels' red, green and blue.
int Contrast(TColor a, TColor b) {
  int sum = 0;
  // Adds the absolute differences of the low three bytes, giving 0 for equal colours and at most
  // 765. For example, 0xFFFFFF against 0 gives 765, while 0x808080 against 0x7F7F7F gives only 3.
  for (int shift : {0, 8, 16}) sum += std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
  return sum;
}

// Over every colour behind it (mid greys among them, which an inverting band leaves nearly as
// they were), each pixel of the band's four edges differs clearly from the picture under it, and
// drawing the band again gives the picture back.
TEST_F(ViewerControlsTest, TheZoomBandContrastsWithEveryPixelUnderIt) {
  THeadlessHost host(chart);
  TQuilZoom& zoom = chart.Zoom();
  // The band spans x from 60 to 300 and y from 50 to 220. Both ends are included, so each
  // horizontal edge has 241 points and each vertical edge 171.
  zoom.X0 = 60, zoom.Y0 = 50, zoom.X1 = 300, zoom.Y1 = 220;
  for (TColor back : {clWhite, clBlack, clBtnFace, TColor(0x808080), TColor(0x7F7F7F), TColor(0x8C6E21)}) {
    SCOPED_TRACE(back);
    chart.Walls().Back().SetColor(back);
    chart.SetColor(back);
    // Each background colour is applied to both the back wall and the chart, and
    // UseContrastingZoomBand is called again before each picture is taken.
    UseContrastingZoomBand(chart);
    // before is held as a copy, while during and after are references to what Render returns, so
    // before still holds the picture without the band when it is compared later.
    const TBitmap before = host.Render();
    chart.DrawZoomRectangle();
    const TBitmap& during = host.Render();
    std::vector<TPoint> edges;
    for (int x = zoom.X0; x <= zoom.X1; ++x) edges.insert(edges.end(), {{x, zoom.Y0}, {x, zoom.Y1}});
    for (int y = zoom.Y0; y <= zoom.Y1; ++y) edges.insert(edges.end(), {{zoom.X0, y}, {zoom.X1, y}});
    int weak = 0;
    // An edge pixel counts as weak when its summed channel difference is below 300 of a possible
    // 765.
    for (const TPoint p : edges) weak += Contrast(during.Pixel(p.X, p.Y), before.Pixel(p.X, p.Y)) < 300;
    EXPECT_EQ(weak, 0) << "band pixels that hardly differ from the picture";
    // A second draw of the band must leave every pixel equal to the picture before the first, so
    // repeating the draw removes the band.
    chart.DrawZoomRectangle();
    const TBitmap& after = host.Render();
    int changed = 0;
    for (int y = 0; y < before.Height(); ++y)
      for (int x = 0; x < before.Width(); ++x) changed += after.Pixel(x, y) != before.Pixel(x, y);
    EXPECT_EQ(changed, 0) << "drawing the band again takes it away";
  }
}

}  // namespace
}  // namespace quil::testing
