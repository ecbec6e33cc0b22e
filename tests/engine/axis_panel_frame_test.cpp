/*
 * Checks the order in which an axis panel draws one frame by sending every hook of the panel, its
 * tool and its series into one shared string log, then comparing that log with the expected
 * sequence. SetUp wires the panel and the tool to the log, series join it as they are added, and
 * DrawFrame clears it before each frame so an expectation covers only the latest frame. Each test
 * changes one setting: axis placement, visibility, active flags, view angle, depth inversion,
 * shared depth slots, worker threads, program events or the 3D percent clamp.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "canvas/canvas_classes.h"
#include "canvas/view3d_options.h"
#include "core/component.h"
#include "series_test_support.h"

namespace quil {
namespace {

using testing::TLoggingSeries;
using testing::TLoggingTool;
using testing::TTestAxisPanel;
using Log = std::vector<std::string>;

class AxisPanelFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Paired with FinalizeCanvas3DUnit in TearDown, so every test starts and ends the canvas unit
    // afresh.
    InitializeCanvas3DUnit();
    chart_.Log = &log_;
    chart_.SetBounds(0, 0, 120, 80);
    tool_.Log = &log_;
    // Registered among the chart's tools so chart and series events reach it and are logged with
    // its "tool:" tag.
    chart_.Tools().Add(tool_);
  }
  void TearDown() override { FinalizeCanvas3DUnit(); }

  // The series is owned by form_, so the returned reference stays valid for the whole test. Adding
  // n points gives indices 0 to n-1, and a frame logs them as "Name.DrawValue(i)".
  TLoggingSeries& AddSeries(const std::string& name, int points) {
    auto& series = MakeOwned<TLoggingSeries>(form_);
    series.SetName(name);
    series.Log = &log_;
    for (int i = 0; i < points; ++i) series.Add(i);
    chart_.AddSeries(series);
    return series;
  }

  void DrawFrame() {
    // Cleared first so the log holds exactly one frame; QuilCreateBitmap is what makes the panel
    // draw it.
    log_.clear();
    chart_.QuilCreateBitmap();
  }

  TComponent form_;
  // form_ is declared before these references, so it is constructed first and can own the panel
  // and the tool they refer to.
  TTestAxisPanel& chart_ = MakeOwned<TTestAxisPanel>(form_);
  TLoggingTool& tool_ = MakeOwned<TLoggingTool>(form_);
  Log log_;
};

// With nothing changed the axes are drawn before the series. Each series is wrapped in its own
// before and after events, nested inside the frame-wide series events.
TEST_F(AxisPanelFrameTest, StagesInOrderWithAxesBehind) {
  AddSeries("S", 2);
  DrawFrame();
  EXPECT_EQ(log_, (Log{"tool:cteBeforeDraw", "TitlesBefore", "CalcWallsRect", "tool:cteAfterLayout", "DrawWalls", "tool:cteBeforeDrawAxes",
                       "DrawAxes", "tool:cteBeforeDrawSeries", "tool:cteBeforeDrawSeries(S)", "S.DrawValue(0)",
                       "S.DrawValue(1)", "tool:cteAfterDrawSeries(S)", "tool:cteAfterDrawSeries", "TitlesAfter",
                       "tool:cteAfterDraw"}));
}

// With the axes in front, the axes tool event and DrawAxes move to just after the series block and
// just before TitlesAfter.
TEST_F(AxisPanelFrameTest, AxesInFrontComeAfterTheSeries) {
  AddSeries("S", 1);
  chart_.SetAxisBehind(false);
  DrawFrame();
  EXPECT_EQ(log_, (Log{"tool:cteBeforeDraw", "TitlesBefore", "CalcWallsRect", "tool:cteAfterLayout", "DrawWalls", "tool:cteBeforeDrawSeries",
                       "tool:cteBeforeDrawSeries(S)", "S.DrawValue(0)", "tool:cteAfterDrawSeries(S)",
                       "tool:cteAfterDrawSeries", "tool:cteBeforeDrawAxes", "DrawAxes", "TitlesAfter",
                       "tool:cteAfterDraw"}));
}

// A series with no points, an inactive series, hidden axes and an inactive tool together leave
// only the panel's own four stages. No tool events, no DrawAxes and no per-series events appear.
TEST_F(AxisPanelFrameTest, HiddenAxesEmptyAndInactiveSeriesAreSkipped) {
  AddSeries("Empty", 0);
  AddSeries("Off", 3).SetActive(false);
  chart_.SetAxisVisible(false);
  tool_.SetActive(false);
  DrawFrame();
  EXPECT_EQ(log_, (Log{"TitlesBefore", "CalcWallsRect", "DrawWalls", "TitlesAfter"}));
}

TEST_F(AxisPanelFrameTest, ProgramHookDrawsInsteadOfTheSeries) {
  TLoggingSeries& series = AddSeries("S", 2);
  std::vector<int> drawn;
  // Setting OnDrawValue hands each point to the program instead. The hook gets the drawing series
  // and indices 0 and 1, and the series' own DrawValue logs nothing.
  chart_.OnDrawValue = [&](ROvedeSeries& s, int index) {
    EXPECT_EQ(&s, &series);
    drawn.push_back(index);
  };
  DrawFrame();
  EXPECT_EQ(drawn, (std::vector<int>{0, 1}));
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "S.DrawValue(0)"), 0);
}

TEST_F(AxisPanelFrameTest, ViewFromTheBackDrawsPointsBackwards) {
  AddSeries("S", 3);
  // An ortho angle of 135 looks from the back: InvertedRotation turns true and a series' points
  // run from the last index to the first.
  chart_.View3DOptions().SetOrthoAngle(135);
  DrawFrame();
  EXPECT_TRUE(chart_.InvertedRotation());
  Log points;
  // rfind with position 0 acts as a starts-with test, keeping only lines of series S.
  for (const std::string& line : log_)
    if (line.rfind("S.", 0) == 0) points.push_back(line);
  EXPECT_EQ(points, (Log{"S.DrawValue(2)", "S.DrawValue(1)", "S.DrawValue(0)"}));
}

TEST_F(AxisPanelFrameTest, InvertedDepthAxisDrawsTheLastSeriesFirst) {
  AddSeries("A", 1);
  AddSeries("B", 1);
  // Makes the test panel's DepthAxisInverted return true, so series are taken in reverse: B, added
  // second, draws first.
  chart_.InvertDepthAxis = true;
  DrawFrame();
  Log points;
  for (const std::string& line : log_)
    if (line.find(".DrawValue") != std::string::npos) points.push_back(line);
  EXPECT_EQ(points, (Log{"B.DrawValue(0)", "A.DrawValue(0)"}));
}

TEST_F(AxisPanelFrameTest, SeriesSharingADepthSlotDrawPointByPoint) {
  TLoggingSeries& a = AddSeries("A", 3);
  TLoggingSeries& b = AddSeries("B", 2);
  // Equal ZOrder puts both series in one depth slot. In 3D their points are interleaved by index,
  // and A's third point is drawn alone once B has run out.
  a.SetZOrder(0);
  b.SetZOrder(0);
  // Keeps only point lines and the per-series tool events, dropping the frame-wide stages so the
  // expectations show the interleaving alone.
  const auto drawing = [&] {
    Log lines;
    for (const std::string& line : log_)
      if (line.find("DrawValue") != std::string::npos || line.find("(A)") != std::string::npos ||
          line.find("(B)") != std::string::npos)
        lines.push_back(line);
    return lines;
  };
  DrawFrame();
  EXPECT_EQ(drawing(), (Log{"tool:cteBeforeDrawSeries(A)", "tool:cteBeforeDrawSeries(B)", "A.DrawValue(0)",
                            "B.DrawValue(0)", "A.DrawValue(1)", "B.DrawValue(1)", "A.DrawValue(2)",
                            "tool:cteAfterDrawSeries(A)", "tool:cteAfterDrawSeries(B)"}));

  // Seen from the back both the points and the series of the slot run the other way.
  chart_.View3DOptions().SetOrthoAngle(135);
  DrawFrame();
  EXPECT_EQ(drawing(), (Log{"tool:cteBeforeDrawSeries(A)", "tool:cteBeforeDrawSeries(B)", "A.DrawValue(2)",
                            "B.DrawValue(1)", "A.DrawValue(1)", "B.DrawValue(0)", "A.DrawValue(0)",
                            "tool:cteAfterDrawSeries(A)", "tool:cteAfterDrawSeries(B)"}));

  // In a flat view every series draws on its own.
  chart_.SetView3D(false);
  // Resetting the angle to 45 ensures the last expectation differs from the first only by the flat
  // view, not by the back view's reversal.
  chart_.View3DOptions().SetOrthoAngle(45);
  DrawFrame();
  EXPECT_EQ(drawing(), (Log{"tool:cteBeforeDrawSeries(A)", "A.DrawValue(0)", "A.DrawValue(1)", "A.DrawValue(2)",
                            "tool:cteAfterDrawSeries(A)", "tool:cteBeforeDrawSeries(B)", "B.DrawValue(0)",
                            "B.DrawValue(1)", "tool:cteAfterDrawSeries(B)"}));
}

// A series that opts into parallel preparation. It counts each DoBeforeParallel call and,
// separately, the calls made on a thread other than the one that constructed it. Atomics are used
// because worker threads increment them concurrently.
class TParallelSeries : public TLoggingSeries {
 public:
  using TLoggingSeries::TLoggingSeries;
  bool CanBeforeParallel() const override { return true; }
  void DoBeforeParallel() override {
    ++Prepared;
    if (std::this_thread::get_id() != Main) ++OnWorker;
  }
  std::atomic<int> Prepared{0};
  std::atomic<int> OnWorker{0};
  std::thread::id Main = std::this_thread::get_id();
};

// With two threads each of the three series is prepared exactly once, on a worker. After dropping
// to one thread, a second frame adds no worker call.
TEST_F(AxisPanelFrameTest, ParallelPreparationRunsOnceOnWorkers) {
  std::vector<TParallelSeries*> all;
  for (int i = 0; i < 3; ++i) {
    auto& series = MakeOwned<TParallelSeries>(form_);
    series.Add(1);
    chart_.AddSeries(series);
    all.push_back(&series);
  }
  chart_.SetParallelThreads(2);
  DrawFrame();
  for (TParallelSeries* series : all) {
    EXPECT_EQ(series->Prepared, 1);
    EXPECT_EQ(series->OnWorker, 1);
  }
  chart_.SetParallelThreads(1);
  DrawFrame();
  for (TParallelSeries* series : all) EXPECT_EQ(series->OnWorker, 1);
}

// The program's frame events fire in the order chart, axes, series, after (axes before series
// because they stay behind). AutoRepaint is still on once the frame is done.
TEST_F(AxisPanelFrameTest, ProgramEventsOfTheFrame) {
  AddSeries("S", 1);
  Log events;
  chart_.OnBeforeDrawChart = [&](TCustomAxisPanel&) { events.push_back("chart"); };
  chart_.OnBeforeDrawAxes = [&](TCustomAxisPanel&) { events.push_back("axes"); };
  chart_.OnBeforeDrawSeries = [&](TCustomAxisPanel&) { events.push_back("series"); };
  chart_.OnAfterDraw = [&](TCustomQuilPanelExtended&) { events.push_back("after"); };
  DrawFrame();
  EXPECT_EQ(events, (Log{"chart", "axes", "series", "after"}));
  EXPECT_TRUE(chart_.AutoRepaint());
}

// Chart3DPercent is kept within 1 to 100. Setting 0 or -5 reads back 1, 150 reads back 100, and 40
// and 100 are kept as set.
TEST_F(AxisPanelFrameTest, Chart3DPercentIsClamped) {
  const struct {
    int Set;
    int Get;
  } cases[] = {{0, 1}, {-5, 1}, {150, 100}, {40, 40}, {100, 100}};
  for (const auto& c : cases) {
    // Adds the value being set to any failure message, so a failing case can be told apart.
    SCOPED_TRACE(c.Set);
    chart_.SetChart3DPercent(c.Set);
    EXPECT_EQ(chart_.Chart3DPercent(), c.Get);
  }
}

}  // namespace
}  // namespace quil
