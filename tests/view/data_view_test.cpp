// The data view: a surface dressed to show its relief from every side, its box, walls, axes and
// colour bar kept apart and inside the chart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "chart/rovede.h"
#include "engine/color_palette.h"
#include "engine/rovede_axis.h"
#include "panel/headless_host.h"
#include "series/surface/surface_series.h"
#include "tools/legend_palette_tool.h"
#include "view/box_fit.h"
#include "view/data_view.h"
#include "view/data_view_tool.h"
#include "view/library_startup.h"
#include "view/main_form.h"
#include "view/view_options.h"

namespace quil {
namespace {

constexpr int kColumns = 24;
constexpr int kRows = 18;

// A crater: a ring of high ground round a low floor, on a gentle slope.
TSurfaceData Crater() {
  TSurfaceData data;
  data.Form = TDataForm::Matrix;
  data.Columns = kColumns;
  data.Rows = kRows;
  for (int z = 0; z < kRows; ++z)
    for (int x = 0; x < kColumns; ++x) {
      const double dx = (x - kColumns / 2.0) / 4, dz = (z - kRows / 2.0) / 4;
      const double r = std::hypot(dx, dz);
      data.Y.push_back(1200 * std::exp(-(r - 1.5) * (r - 1.5)) - 300 * std::exp(-r * r) + 20.0 * x - 150);
    }
  return data;
}

bool Intersect(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

bool Inside(const TRect& inner, const TRect& outer) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right && inner.Bottom <= outer.Bottom;
}

class DataViewTest : public ::testing::Test {
 protected:
  DataViewTest()
      : startup_(std::make_unique<TLibraryStartup>()),
        form_(CreateMainForm()),
        chart_(dynamic_cast<ROvede*>(form_->FindComponent("Chart1"))),
        series_(dynamic_cast<TSurfaceSeries*>(form_->FindComponent("Series1"))) {
    SetUpDataView(*form_, Crater(), "/some/where/crater.txt");
  }
  ~DataViewTest() override {
    form_.reset();
    startup_.reset();
    SetDefaultColorPalette({});
  }

  void Turn(double rotation, double elevation) {
    TViewOptions options;
    options.Rotation = rotation;
    options.Elevation = elevation;
    ApplyViewOptions(*form_, options);
  }

  // Where the middle of the cell with its corner at grid point (x, z) shows on screen.
  TPoint CellMiddle(int x, int z) const {
    double sx = 0, sy = 0;
    for (int dz = 0; dz < 2; ++dz)
      for (int dx = 0; dx < 2; ++dx) {
        const int i = (z + dz) * kColumns + x + dx;
        const TPoint p = chart_->Canvas().Calculate3DPosition(series_->CalcXPos(i), series_->CalcYPos(i), series_->CalcZPos(i));
        sx += p.X / 4.0;
        sy += p.Y / 4.0;
      }
    return {static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy))};
  }

  // Every axis' labels, and the gap between each two neighbours as the box round both: a title
  // in such a gap reads as a label of that row.
  std::vector<TRect> AllLabelRows() const {
    std::vector<TRect> all;
    for (int i = 0; i < chart_->Axes().Count(); ++i) {
      if (!chart_->Axes()[i].IsVisible()) continue;
      const std::vector<TRect>& labels = chart_->Axes()[i].LabelBounds();
      for (std::size_t j = 0; j < labels.size(); ++j) {
        all.push_back(labels[j]);
        if (j > 0)
          all.push_back({std::min(labels[j - 1].Left, labels[j].Left), std::min(labels[j - 1].Top, labels[j].Top),
                         std::max(labels[j - 1].Right, labels[j].Right), std::max(labels[j - 1].Bottom, labels[j].Bottom)});
      }
    }
    return all;
  }

  // Each axis title drawn inside the picture, beside the colour bar, and over no label of any
  // axis nor in the gap between two.
  void ExpectTitlesClearOfLabels(const std::vector<const ROvedeAxis*>& axes, const TRect& size,
                                 const TRect& barRect) const {
    const std::vector<TRect> labels = AllLabelRows();
    for (const ROvedeAxis* axis : axes) {
      EXPECT_FALSE(axis->Title().Caption().empty());
      const TRect title = axis->Title().ShapeBounds;
      EXPECT_GT(title.Width(), 0) << axis->Title().Caption() << " is drawn";
      EXPECT_TRUE(Inside(title, size)) << axis->Title().Caption();
      EXPECT_FALSE(Intersect(title, barRect)) << axis->Title().Caption();
      for (const TRect& label : labels)
        EXPECT_FALSE(Intersect(title, label)) << axis->Title().Caption() << " " << title.Left << "," << title.Top << ","
                                              << title.Right << "," << title.Bottom << " over a label at " << label.Left
                                              << "," << label.Top << "," << label.Right << "," << label.Bottom;
    }
  }

  // No label of one axis over a label of another.
  void ExpectLabelsOfDifferentAxesApart() const {
    const auto& axes = chart_->Axes();
    for (int i = 0; i < axes.Count(); ++i)
      for (int j = i + 1; j < axes.Count(); ++j) {
        if (!axes[i].IsVisible() || !axes[j].IsVisible()) continue;
        for (const TRect& a : axes[i].LabelBounds())
          for (const TRect& b : axes[j].LabelBounds())
            EXPECT_FALSE(Intersect(a, b)) << "labels of axes " << i << " and " << j << " at " << a.Left << "," << a.Top
                                          << "," << a.Right << "," << a.Bottom << " and " << b.Left << "," << b.Top
                                          << "," << b.Right << "," << b.Bottom;
      }
  }

  std::vector<const ROvedeAxis*> HeightAndFloorAxes() const {
    const ROvedeAxis* height = chart_->LeftAxis().IsVisible() ? &chart_->LeftAxis() : &chart_->RightAxis();
    return {&chart_->BottomAxis(), &chart_->DepthAxis(), height};
  }

  std::unique_ptr<TLibraryStartup> startup_;
  std::unique_ptr<TForm> form_;
  ROvede* chart_;
  TSurfaceSeries* series_;
};

struct TViewCase {
  double Rotation;
  double Elevation;
};

// Views well off the box's sides: from nearly side-on the titles may still touch labels.
std::vector<TViewCase> ObliqueViews() {
  std::vector<TViewCase> views;
  for (double elevation : {330.0, 300.0})
    for (double rotation : {10.0, 145.0, 190.0, 325.0}) views.push_back({rotation, elevation});
  return views;
}

std::vector<TViewCase> EveryView() {
  std::vector<TViewCase> views;
  for (double elevation : {330.0, 290.0})
    for (int i = 0; i < 8; ++i) views.push_back({i * 45.0 + 10, elevation});
  return views;
}

TEST_F(DataViewTest, DressesTheChartWithTitlesPerspectiveAndAColourBar) {
  ASSERT_NE(chart_, nullptr);
  EXPECT_EQ(chart_->Title().Lines().Text(), "crater.txt");
  EXPECT_FALSE(chart_->View3DOptions().Orthogonal());
  EXPECT_GT(chart_->View3DOptions().Perspective(), 0);
  EXPECT_EQ(chart_->BottomAxis().Title().Caption(), "x");
  EXPECT_EQ(chart_->DepthAxis().Title().Caption(), "y");
  EXPECT_EQ(chart_->LeftAxis().Title().Caption(), "z");
  EXPECT_EQ(chart_->BottomAxis().AxisValuesFormat().find(','), std::string::npos) << "no thousands grouping";
  TDataViewTool* tool = DataViewTool(*chart_);
  ASSERT_NE(tool, nullptr);
  EXPECT_NEAR(tool->BoxDepth(), 100.0 * (kRows - 1) / (kColumns - 1), 1e-9) << "the floor keeps the data's aspect";
  DressDataView(*chart_, {});
  int tools = 0;
  for (int i = 0; i < chart_->Tools().Count(); ++i) tools += dynamic_cast<TDataViewTool*>(&chart_->Tools()[i]) != nullptr;
  EXPECT_EQ(tools, 1) << "dressing again adds no second tool";
}

// From every side the walls are behind the surface: the middle cells show the surface's colour,
// never a wall's or a grid line's.
TEST_F(DataViewTest, WallsAndGridsNeverCoverTheSurface) {
  THeadlessHost host(*chart_);
  for (const TViewCase& view : EveryView()) {
    SCOPED_TRACE("rotation " + std::to_string(view.Rotation) + ", elevation " + std::to_string(view.Elevation));
    Turn(view.Rotation, view.Elevation);
    const TBitmap& image = host.Render(400, 300);
    const TColor wall = chart_->BackWall().Color();
    const TColor grid = chart_->BottomAxis().Grid().Color();
    for (int z = kRows / 2 - 2; z <= kRows / 2 + 1; ++z)
      for (int x = kColumns / 2 - 2; x <= kColumns / 2 + 1; ++x) {
        const TPoint p = CellMiddle(x, z);
        const TColor pixel = image.Pixel(p.X, p.Y);
        EXPECT_NE(pixel, wall) << "cell " << x << "," << z << " at " << p.X << "," << p.Y;
        EXPECT_NE(pixel, grid) << "cell " << x << "," << z << " at " << p.X << "," << p.Y;
      }
  }
}

// Whatever the view and size (side-on views at rotations 100 and 280 among them), the box, its
// labels and titles stay inside the chart, the colour bar beside them, and each axis title clear
// of every label.
TEST_F(DataViewTest, BoxLabelsTitlesAndColourBarKeepApartInsideTheChart) {
  THeadlessHost host(*chart_);
  auto* bar = dynamic_cast<TLegendPaletteTool*>(DataViewTool(*chart_)->ColourBar());
  ASSERT_NE(bar, nullptr);
  for (const TRect size : {TRect{0, 0, 400, 300}, TRect{0, 0, 1920, 1080}, TRect{0, 0, 640, 480}})
    for (const TViewCase& view : [] {
           std::vector<TViewCase> views = EveryView();
           for (const TViewCase& oblique : ObliqueViews()) views.push_back(oblique);
           return views;
         }()) {
      SCOPED_TRACE(std::to_string(size.Right) + " x " + std::to_string(size.Bottom) + ", rotation " +
                   std::to_string(view.Rotation) + ", elevation " + std::to_string(view.Elevation));
      Turn(view.Rotation, view.Elevation);
      host.Render(size.Right, size.Bottom);
      const TRect barRect = bar->BarRect();
      EXPECT_GE(barRect.Width(), TDataViewTool::kMinBand);
      EXPECT_TRUE(Inside(barRect, size));
      const TRect box = ProjectedBox(chart_->View3DOptions(), chart_->ChartRect, chart_->Width3D(), {});
      EXPECT_TRUE(Inside(box, size)) << box.Left << "," << box.Top << "," << box.Right << "," << box.Bottom;
      EXPECT_FALSE(Intersect(box, barRect)) << "the colour bar is beside the surface";
      const std::vector<TRect> labels = AllLabelRows();
      for (const TRect& label : labels) {
        EXPECT_TRUE(Inside(label, size));
        EXPECT_FALSE(Intersect(label, barRect)) << "a label under the colour bar";
      }
      ExpectTitlesClearOfLabels(HeightAndFloorAxes(), size, barRect);
      ExpectLabelsOfDifferentAxesApart();
    }
}

// From straight above only the floor's axes show; their titles keep clear of every label too.
TEST_F(DataViewTest, MapTitlesKeepClearOfTheLabels) {
  TViewOptions options;
  options.Map = true;
  ApplyViewOptions(*form_, options);
  THeadlessHost host(*chart_);
  auto* bar = dynamic_cast<TLegendPaletteTool*>(DataViewTool(*chart_)->ColourBar());
  ASSERT_NE(bar, nullptr);
  for (const TRect size : {TRect{0, 0, 400, 300}, TRect{0, 0, 1920, 1080}, TRect{0, 0, 640, 480}}) {
    SCOPED_TRACE(std::to_string(size.Right) + " x " + std::to_string(size.Bottom));
    host.Render(size.Right, size.Bottom);
    ExpectTitlesClearOfLabels({&chart_->BottomAxis(), &chart_->DepthAxis()}, size, bar->BarRect());
    ExpectLabelsOfDifferentAxesApart();
  }
}

TEST_F(DataViewTest, TheRainbowGivesEveryStepItsOwnColour) {
  TViewOptions options;
  options.Palette = psRainbow;
  ApplyViewOptions(*form_, options);
  THeadlessHost host(*chart_);
  host.Render(400, 300);
  std::set<TColor> colours;
  for (const TGridPalette& entry : series_->Palette()) colours.insert(entry.Color);
  EXPECT_GT(series_->Palette().size(), 10u);
  EXPECT_EQ(colours.size(), series_->Palette().size());
}

// Outlines help only on cells large enough on screen.
TEST_F(DataViewTest, CellsAreOutlinedWhenLargeEnoughOrWhenAsked) {
  THeadlessHost host(*chart_);
  host.Render(1920, 1080);
  EXPECT_TRUE(series_->Pen().Visible()) << "24 cells across 1920 pixels";
  host.Render(120, 100);
  EXPECT_FALSE(series_->Pen().Visible()) << "24 cells across 120 pixels";
  TViewOptions options;
  options.Outlines = true;
  ApplyViewOptions(*form_, options);
  host.Render(120, 100);
  EXPECT_TRUE(series_->Pen().Visible());
  options.Outlines = false;
  ApplyViewOptions(*form_, options);
  host.Render(1920, 1080);
  EXPECT_FALSE(series_->Pen().Visible());
}

// The grid's columns and rows are the numbers of distinct X and Z values, whether there are few
// of them or more than a small set holds; the value lists' spare storage (zeros past the count)
// is not a value.
TEST_F(DataViewTest, TheGridIsCountedInDistinctValues) {
  for (const int columns : {3, 20000}) {
    SCOPED_TRACE(columns);
    series_->Clear();
    series_->BeginUpdate();
    for (int z = 0; z < 2; ++z)
      for (int x = 0; x < columns; ++x) series_->AddXYZ(x * 0.5, x % 7, z == 0 ? -1.25 : 3);
    series_->EndUpdate();
    const TDataViewTool& tool = DressDataView(*chart_, {"counted"});
    EXPECT_EQ(tool.Columns(), columns);
    EXPECT_EQ(tool.Rows(), 2);
  }
}

TEST_F(DataViewTest, ALogarithmicHeightAxisLeavesOutHeightsOfZeroOrLess) {
  const int before = series_->Count();
  TViewOptions options;
  options.LogZ = true;
  options.ZRange = TAxisRangeOption{std::nullopt, 5000.0};
  const std::string note = ApplyViewOptions(*form_, options);
  EXPECT_TRUE(chart_->LeftAxis().Logarithmic());
  EXPECT_FALSE(chart_->LeftAxis().AutomaticMaximum());
  EXPECT_TRUE(chart_->LeftAxis().AutomaticMinimum());
  int left = 0;
  for (double y : Crater().Y) left += y <= 0;
  ASSERT_GT(left, 0);
  EXPECT_EQ(series_->Count(), before - left);
  EXPECT_NE(note.find(std::to_string(left) + " heights"), std::string::npos) << note;
}

TEST_F(DataViewTest, TheMapLooksStraightDownWithoutTheHeightAxis) {
  TViewOptions options;
  options.Map = true;
  ApplyViewOptions(*form_, options);
  THeadlessHost host(*chart_);
  host.Render(640, 480);
  EXPECT_EQ(chart_->View3DOptions().Elevation(), 270);
  EXPECT_EQ(chart_->View3DOptions().Perspective(), 0);
  EXPECT_FALSE(chart_->LeftAxis().IsVisible());
  EXPECT_FALSE(chart_->RightAxis().IsVisible());
  EXPECT_TRUE(chart_->BottomAxis().IsVisible());
  EXPECT_TRUE(chart_->DepthAxis().IsVisible());
}

}  // namespace
}  // namespace quil
