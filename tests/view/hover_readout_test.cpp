// Reading values off a surface under the mouse: the tracker answers what the series' own hit
// test answers, on the chart only, and the status line says it in the data's own names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "chart/rovede.h"
#include "data/surface_data.h"
#include "panel/headless_host.h"
#include "series/surface/surface_series.h"
#include "view/hover_readout.h"

namespace quil::testing {
namespace {

class HoverReadoutTest : public ::testing::Test {
 protected:
  HoverReadoutTest() {
    chart.SetBounds(0, 0, 400, 300);
    chart.View3DOptions().SetOrthogonal(false);
    series.SetParenrOvede(&chart);
    // X steps of 2.5: the grid matches the values themselves.
    series.SetIrregularGrid(true);
    series.BeginUpdate();
    for (int z = 0; z < kRows; ++z)
      for (int x = 0; x < kColumns; ++x) series.AddXYZ(x * 2.5, Height(x, z), 10 + z);
    series.EndUpdate();
    host = std::make_unique<THeadlessHost>(chart);
    host->Render();
  }
  ~HoverReadoutTest() override {
    host.reset();
    series.SetParenrOvede(nullptr);
  }

  static double Height(int x, int z) { return std::sin(x * 0.7) * 3 + z * 0.5; }
  static int Index(int x, int z) { return z * kColumns + x; }

  // Every third pixel each way (edges between cells included): the tracker and the series' own
  // hit test agree.
  void ExpectTrackerAgreesWithClickedCell() {
    THoverTracker tracker(chart);
    int cells = 0;
    for (int y = 0; y < chart.Height(); y += 3)
      for (int x = 0; x < chart.Width(); x += 3) {
        const std::optional<THoverReadout> r = tracker.At(x, y);
        const int expected = series.ClickedCell(x, y);
        ASSERT_EQ(r ? r->Point : -1, expected) << "at " << x << "," << y;
        cells += r.has_value();
      }
    EXPECT_GT(cells, 400) << "the surface covers much of the chart";
  }

  static constexpr int kColumns = 12, kRows = 9;
  ROvede chart;
  TSurfaceSeries series;
  std::unique_ptr<THeadlessHost> host;
};

TEST_F(HoverReadoutTest, TheTrackerAnswersWhatTheSeriesHitTestAnswers) {
  ExpectTrackerAgreesWithClickedCell();
  // Seen from elsewhere, the cells hide each other differently.
  chart.View3DOptions().SetRotationFloat(200);
  chart.View3DOptions().SetElevationFloat(300);
  host->Render();
  ExpectTrackerAgreesWithClickedCell();
}

// A cell reaching past the chart's edge is not under the mouse there: the picture ends.
TEST_F(HoverReadoutTest, OutsideThePictureThereIsNoCell) {
  chart.View3DOptions().SetZoomFloat(300);
  host->Render();
  THoverTracker tracker(chart);
  std::vector<TPoint> beyond;
  for (int y = 0; y < chart.Height(); ++y) beyond.insert(beyond.end(), {{-1, y}, {chart.Width(), y}});
  for (int x = 0; x < chart.Width(); ++x) beyond.insert(beyond.end(), {{x, -1}, {x, chart.Height()}});
  int onCells = 0;
  for (const TPoint p : beyond) {
    if (series.ClickedCell(p.X, p.Y) < 0) continue;
    ++onCells;
    EXPECT_FALSE(tracker.At(p.X, p.Y)) << p.X << "," << p.Y;
  }
  EXPECT_GT(onCells, 0) << "the zoomed surface reaches past the chart's edges";
}

// The readout of a cell: its first corner's values (x, the file's y as depth, the height) and
// the range of its four corners' heights; the tracker follows the chart to a new view.
TEST_F(HoverReadoutTest, TheTrackerReadsTheCellUnderTheMouse) {
  THoverTracker tracker(chart);
  const auto centre = [&] {
    // The middle of cell (4, 3) .. (5, 4), through the series' own hit test.
    for (int y = 0; y < chart.Height(); ++y)
      for (int x = 0; x < chart.Width(); ++x)
        if (series.ClickedCell(x, y) == Index(5, 3)) return TPoint{x, y};
    return TPoint{-1, -1};
  };
  for (double rotation : {345.0, 120.0}) {
    SCOPED_TRACE(rotation);
    chart.View3DOptions().SetRotationFloat(rotation);
    host->Render();
    const TPoint p = centre();
    ASSERT_GE(p.X, 0) << "the cell is on the screen";
    const std::optional<THoverReadout> r = tracker.At(p.X, p.Y);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Point, Index(5, 3));
    EXPECT_DOUBLE_EQ(r->X, 12.5);
    EXPECT_DOUBLE_EQ(r->Y, 13);
    EXPECT_DOUBLE_EQ(r->Height, Height(5, 3));
    EXPECT_LE(r->LowHeight, r->Height);
    EXPECT_GE(r->HighHeight, r->Height);
    // Seen from the front, the cell reaches to the lower column and the higher row.
    if (rotation == 345.0) {
      const double corners[] = {Height(4, 3), Height(5, 3), Height(4, 4), Height(5, 4)};
      EXPECT_DOUBLE_EQ(r->LowHeight, *std::min_element(std::begin(corners), std::end(corners)));
      EXPECT_DOUBLE_EQ(r->HighHeight, *std::max_element(std::begin(corners), std::end(corners)));
    }
  }
  EXPECT_FALSE(tracker.At(2, 2));
}

// A chart without a surface, or whose surface is switched off, has no cells to read.
TEST_F(HoverReadoutTest, WithoutAnActiveSurfaceNothingIsRead) {
  ROvede empty;
  empty.SetBounds(0, 0, 200, 100);
  THoverTracker none(empty);
  EXPECT_FALSE(none.At(100, 50));
  THoverTracker tracker(chart);
  TPoint on{200, 0};
  while (on.Y < chart.Height() && series.ClickedCell(on.X, on.Y) < 0) ++on.Y;
  ASSERT_TRUE(tracker.At(on.X, on.Y + 3));
  series.SetActive(false);
  host->Render();
  EXPECT_FALSE(tracker.At(on.X, on.Y + 3));
}

TEST(HoverStatusText, SaysTheValuesInTheDataNames) {
  THoverReadout r;
  r.X = 4;
  r.Y = 0.125;
  r.Height = 1234567.0;
  r.LowHeight = -2.5;
  r.HighHeight = 1e-7;
  EXPECT_EQ(HoverStatusText(r, {}), "x 4   y 0.125   height 1.23457e+06   cell -2.5 to 1e-07");
  TSurfaceData data;
  data.XName = "east";
  data.YName = "north";
  data.HeightName = "depth [m]";
  EXPECT_EQ(HoverStatusText(r, ReadoutNames(data)), "east 4   north 0.125   depth [m] 1.23457e+06   cell -2.5 to 1e-07");
}

}  // namespace
}  // namespace quil::testing
