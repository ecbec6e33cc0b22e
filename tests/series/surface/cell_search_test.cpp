// Finding the cell under a pixel from the cells near it: the search answers the first cell of
// the near-first walk that holds the pixel, whatever the view, the grid or the axes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "canvas/view3d_options.h"
#include "chart/rovede.h"
#include "engine/rovede_axis.h"
#include "panel/headless_host.h"
#include "series/surface/cell_search.h"
#include "series/surface/surface_series.h"

namespace quil::testing {
namespace {

// The search against a look at every cell: sets of holding cells on walks of several shapes,
// with blocks bounded tightly (a block reaches the point only when it has a holding cell) and
// not at all (every block may reach it).
TEST(FirstHoldingCell, AnswersTheFirstHoldingCellOfTheWalk) {
  std::mt19937 random(7);
  const struct {
    int Rows, Columns;
  } shapes[] = {{1, 1}, {1, 9}, {9, 1}, {2, 3}, {13, 9}, {8, 40}};
  for (const auto& shape : shapes)
    for (int density : {0, 1, 5, 50}) {
      SCOPED_TRACE(::testing::Message() << shape.Rows << " x " << shape.Columns << ", density " << density);
      std::set<int64_t> holding;
      for (int64_t place = 0; place < int64_t(shape.Rows) * shape.Columns; ++place)
        if (int(random() % 100) < density) holding.insert(place);
      const int64_t expected = holding.empty() ? -1 : *holding.begin();
      const auto holds = [&](int row, int column) {
        EXPECT_TRUE(row >= 0 && row < shape.Rows && column >= 0 && column < shape.Columns) << row << "," << column;
        return holding.count(int64_t(row) * shape.Columns + column) > 0;
      };
      const auto tight = [&](const TCellBlock& b) {
        for (int row = b.FirstRow; row < b.EndRow; ++row)
          for (int column = b.FirstColumn; column < b.EndColumn; ++column)
            if (holds(row, column)) return true;
        return false;
      };
      EXPECT_EQ(FirstHoldingCell(shape.Rows, shape.Columns, tight, holds), expected);
      EXPECT_EQ(FirstHoldingCell(shape.Rows, shape.Columns, [](const TCellBlock&) { return true; }, holds), expected);
    }
  EXPECT_EQ(FirstHoldingCell(0, 5, [](const TCellBlock&) { return true; }, [](int, int) { return true; }), -1);
}

// The grids: a regular one whose points lie up to 0.45 off their steps (the grid rounds them),
// with holes; an irregular one with uneven steps; one on a logarithmic height axis with heights
// that are not positive.
enum class TGridKind { RegularOffSteps, Irregular, LogHeights };

struct TView {
  double Rotation;
  double Elevation;
  int Perspective;
  bool Orthogonal;
  int Tilt;
  double Zoom;
};

class CellSearchTest : public ::testing::TestWithParam<TGridKind> {
 protected:
  CellSearchTest() {
    chart.SetBounds(0, 0, 180, 140);
    series.SetParenrOvede(&chart);
    std::mt19937 random(3);
    std::uniform_real_distribution<double> offStep(-0.45, 0.45);
    series.SetIrregularGrid(GetParam() == TGridKind::Irregular);
    series.BeginUpdate();
    for (int z = 0; z < 11; ++z)
      for (int x = 0; x < 14; ++x) {
        double height = std::sin(x * 0.6) * 3 + std::cos(z * 0.8) * 2;
        double px = x, pz = z;
        if (GetParam() == TGridKind::RegularOffSteps) {
          px += offStep(random);
          pz += offStep(random);
          if ((x * 7 + z * 3) % 23 == 0) height = std::numeric_limits<double>::quiet_NaN();
        } else if (GetParam() == TGridKind::Irregular) {
          px = x * x * 0.3;
          pz = 100 + z * 2.5;
        } else {
          height = (x + z) % 9 == 0 ? -1.0 : std::exp(height * 0.5);
        }
        series.AddXYZ(px, height, pz);
      }
    series.EndUpdate();
    if (GetParam() == TGridKind::LogHeights) {
      chart.LeftAxis().SetMinMax(0.1, 20);
      chart.LeftAxis().SetLogarithmic(true);
    }
    host = std::make_unique<THeadlessHost>(chart);
  }
  ~CellSearchTest() override {
    host.reset();
    series.SetParenrOvede(nullptr);
  }

  void Show(const TView& v) {
    TView3DOptions& view = chart.View3DOptions();
    view.SetOrthogonal(v.Orthogonal);
    view.SetRotationFloat(v.Rotation);
    view.SetElevationFloat(v.Elevation);
    view.SetPerspective(v.Perspective);
    view.SetTilt(v.Tilt);
    view.SetZoomFloat(v.Zoom);
    host->Render();
  }

  // Every other pixel (alternating by row, so every edge is crossed) of the chart and a margin
  // round it: the search's cell is the walk's first cell whose outline holds the pixel.
  void ExpectSearchAgreesWithTheWalk() {
    std::vector<TSurfaceSeries::TPlacedCell> cells;
    series.VisitCellsNearFirst([&](const TSurfaceSeries::TPlacedCell& cell) {
      cells.push_back(cell);
      return false;
    });
    ASSERT_GT(cells.size(), 60u);
    int found = 0;
    for (int y = -5; y < chart.Height() + 5; ++y)
      for (int x = -5 + (y & 1); x < chart.Width() + 5; x += 2) {
        const TSurfaceSeries::TPlacedCell* expected = nullptr;
        for (const auto& cell : cells)
          if (Holds(cell, x, y)) {
            expected = &cell;
            break;
          }
        const std::optional<TSurfaceSeries::TPlacedCell> cell = series.CellAt(x, y);
        ASSERT_EQ(cell.has_value(), expected != nullptr) << "at " << x << "," << y;
        if (!cell) continue;
        ASSERT_EQ(cell->Corners, expected->Corners) << "at " << x << "," << y;
        ASSERT_EQ(cell->Outline, expected->Outline) << "at " << x << "," << y;
        ++found;
      }
    EXPECT_GT(found, 300) << "the surface covers part of the chart";
  }

  // Even-odd, with the pixel's centre on the integer coordinates.
  static bool Holds(const TSurfaceSeries::TPlacedCell& cell, int x, int y) {
    bool inside = false;
    for (int i = 0, j = 3; i < 4; j = i++) {
      const TPoint a = cell.Outline[i], b = cell.Outline[j];
      if ((a.Y > y) != (b.Y > y) && x < (double(b.X) - a.X) * (double(y) - a.Y) / (double(b.Y) - a.Y) + a.X)
        inside = !inside;
    }
    return inside;
  }

  ROvede chart;
  TSurfaceSeries series;
  std::unique_ptr<THeadlessHost> host;
};

TEST_P(CellSearchTest, FindsTheWalksCellFromEverySide) {
  const TView views[] = {
      {345, 330, 25, false, 0, 100},  // the data view's kind of view
      {30, 330, 25, false, 0, 100},   {100, 300, 25, false, 0, 100}, {150, 350, 60, false, 0, 130},
      {200, 300, 25, false, 0, 100},  {280, 330, 0, false, 0, 100},  {0, 360, 0, false, 0, 100},
      {90, 359, 25, false, 0, 100},   {0, 270, 0, false, 0, 100},    {45, 271, 25, false, 0, 100},
      {320, 315, 40, false, 15, 170}, {0, 0, 0, true, 0, 100},        {0, 0, 0, true, 0, 60},
  };
  for (const TView& view : views) {
    SCOPED_TRACE(::testing::Message() << "rotation " << view.Rotation << ", elevation " << view.Elevation
                                      << ", perspective " << view.Perspective << ", tilt " << view.Tilt << ", zoom "
                                      << view.Zoom << (view.Orthogonal ? ", orthogonal" : ""));
    Show(view);
    ExpectSearchAgreesWithTheWalk();
  }
}

INSTANTIATE_TEST_SUITE_P(Grids, CellSearchTest,
                         ::testing::Values(TGridKind::RegularOffSteps, TGridKind::Irregular, TGridKind::LogHeights));

}  // namespace
}  // namespace quil::testing
