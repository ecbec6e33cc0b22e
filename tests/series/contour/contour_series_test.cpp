#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "canvas/gdiplus_canvas.h"
#include "canvas/gdiplus_startup.h"
#include "canvas/view3d_options.h"
#include "chart/rovede.h"
#include "engine/rovede_axis.h"
#include "panel/headless_host.h"
#include "series/contour/color_grid_series.h"
#include "series/contour/contour_series.h"
#include "series/surface/surface_series.h"

namespace quil {
namespace {

// A crater: a raised rim around a hollow, on gently waving ground.
double Crater(double x, double z) {
  const double r = std::hypot(x, z);
  return 2.2 * std::exp(-std::pow((r - 0.5) / 0.14, 2)) - 1.4 * std::exp(-std::pow(r / 0.3, 2)) +
         0.25 * std::sin(3 * x + 1) * std::cos(4 * z);
}

template <class Series>
void FillCrater(Series& series, int n) {
  series.BeginUpdate();
  for (int z = 0; z < n; ++z)
    for (int x = 0; x < n; ++x) series.AddXYZ(x, Crater(2.0 * x / (n - 1) - 1, 2.0 * z / (n - 1) - 1), z);
  series.EndUpdate();
}

class ContourChart : public ::testing::Test {
 protected:
  ContourChart() {
    chart.SetBounds(0, 0, 640, 480);
    chart.Legend().SetVisible(false);
    host = std::make_unique<THeadlessHost>(chart);
  }
  ~ContourChart() override {
    host.reset();
    for (TCustom3DGridSeries* s : {static_cast<TCustom3DGridSeries*>(&surface), static_cast<TCustom3DGridSeries*>(&contour),
                                   static_cast<TCustom3DGridSeries*>(&grid)})
      s->SetParenrOvede(nullptr);
    if (gdiPlus) {
      chart.SetInternalCanvas(std::make_unique<TQuilCanvas3D>());
      GDIPlusShutdown();
    }
  }

  void UseAntiAliasedCanvas() {
    GDIPlusStartup();
    gdiPlus = true;
    chart.SetInternalCanvas(std::make_unique<TGDIPlusCanvas>());
  }

  void Save(const TBitmap& image, const std::string& name) const {
    std::filesystem::create_directories(QUIL_TEST_OUTPUT_DIR);
    image.SaveToPNGFile(std::string(QUIL_TEST_OUTPUT_DIR) + "/" + name + ".png");
  }

  // The contour series alone on a cone of 41 x 41 points, heights 0 to 20, at four levels:
  // circles of radius 4, 8, 12 and 16 round (20, 20).
  void ShowConeContours() {
    contour.SetParenrOvede(&chart);
    contour.BeginUpdate();
    for (int z = 0; z <= 40; ++z)
      for (int x = 0; x <= 40; ++x) contour.AddXYZ(x, std::min(20.0, std::hypot(x - 20, z - 20)), z);
    contour.EndUpdate();
    contour.SetNumLevels(4);
  }

  TPoint Project(double x, double y, double z) {
    return chart.Canvas().Calculate3DPosition(chart.BottomAxis().CalcXPosValue(x), chart.LeftAxis().CalcYPosValue(y),
                                             chart.DepthAxis().CalcPosValue(z));
  }

  ROvede chart;
  TSurfaceSeries surface;
  TContourSeries contour;
  TColorGridSeries grid;
  std::unique_ptr<THeadlessHost> host;
  bool gdiPlus = false;
};

// A cone: level k of four spread over 0..20 is the circle of radius 4k around the centre.
TEST_F(ContourChart, EachLevelIsDrawnInItsPaletteColourAndAClickNamesItsLevel) {
  ShowConeContours();
  ASSERT_EQ(contour.Levels(), (std::vector<double>{4, 8, 12, 16}));
  chart.View3DOptions().SetElevation(300);
  const TBitmap& image = host->Render();
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(testing::Message() << "level " << k);
    const double radius = 4.0 * (k + 1);
    const TPoint p = Project(20 + radius * std::cos(0.3), 0, 20 + radius * std::sin(0.3));
    EXPECT_EQ(contour.Clicked(p.X, p.Y), k);
    bool found = false;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) found |= image.Pixel(p.X + dx, p.Y + dy) == contour.GetValueColorValue(radius);
    EXPECT_TRUE(found);
  }
  const TPoint between = Project(20 + 6, 0, 20);
  EXPECT_EQ(contour.Clicked(between.X, between.Y), -1);
}

TEST_F(ContourChart, LevelsOutsideTheValuesDrawNothing) {
  contour.SetParenrOvede(&chart);
  contour.SetLevelChoice(TContourLevelChoice::Explicit({100, 200}));
  FillCrater(contour, 20);
  const TBitmap empty = host->Render();
  contour.SetLevelChoice(TContourLevelChoice::Count(5));
  const TBitmap drawn = host->Render();
  int differing = 0;
  for (int y = 0; y < drawn.Height(); ++y)
    for (int x = 0; x < drawn.Width(); ++x) differing += drawn.Pixel(x, y) != empty.Pixel(x, y);
  EXPECT_GT(differing, 100);
}

// Filled bands (and the colour grid) cover the floor of the box between the grid's corners: no
// pixel of the background shows between them, on either canvas.
TEST_F(ContourChart, FilledBandsAndTheColorGridLeaveNoGaps) {
  for (const bool antiAliased : {false, true}) {
    SCOPED_TRACE(antiAliased ? "anti-aliased" : "plain");
    if (antiAliased) UseAntiAliasedCanvas();
    chart.SetChart3DPercent(100);
    chart.View3DOptions().SetOrthogonal(false);
    chart.View3DOptions().SetElevation(300);
    chart.View3DOptions().SetRotation(340);
    chart.Walls().Back().SetVisible(false);
    for (TCustom3DGridSeries* s : {static_cast<TCustom3DGridSeries*>(&contour), static_cast<TCustom3DGridSeries*>(&grid)}) {
      contour.SetParenrOvede(nullptr);
      grid.SetParenrOvede(nullptr);
      s->Clear();
      FillCrater(*s, 40);
      s->SetParenrOvede(&chart);
      contour.SetFilled(true);
      contour.Pen().SetVisible(false);
      const TBitmap& image = host->Render();
      int background = 0;
      for (double z = 0.5; z <= 38.5; z += 0.25)
        for (double x = 0.5; x <= 38.5; x += 0.25) {
          const TPoint p = Project(x, chart.LeftAxis().IMinimum(), z);
          background += image.Pixel(p.X, p.Y) == clWhite;
        }
      EXPECT_EQ(background, 0) << (s == &contour ? "bands" : "colour grid");
      Save(image, std::string(s == &contour ? "contour_bands_" : "color_grid_") + (antiAliased ? "aa" : "plain"));
    }
  }
}

// Flat ground with a ridge across it near the front (z = 10) and a pit behind the ridge (z = 30).
double RidgeAndPit(double x, double z, double ridge) {
  return ridge * std::exp(-std::pow((z - 10) / 3, 2)) - std::exp(-(std::pow(x - 20, 2) + std::pow(z - 30, 2)) / 16);
}

int PixelsOf(const TBitmap& image, TColor color) {
  int count = 0;
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) count += image.Pixel(x, y) == color;
  return count;
}

// Lines at their own height are drawn among the surface's cells: the pit's line leaves no pixel
// where the ridge in front hides it, whichever of the two series the chart draws first, and
// shows where nothing hides it (from above, or with the ridge flattened). Rotations 0 and 345
// sort the cells by depth, 40 walks them in rows.
TEST_F(ContourChart, TheSurfaceHidesLinesOnItBehindAHill) {
  struct Case {
    double Ridge;
    int Rotation;
    int Elevation;
    bool Shown;
  };
  const Case cases[] = {{10, 0, 350, false},  {10, 345, 350, false}, {10, 40, 350, false},
                        {10, 0, 280, true},   {0, 0, 350, true},     {0, 40, 350, true}};
  for (const bool contourFirst : {false, true})
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "ridge " << c.Ridge << ", rotation " << c.Rotation << ", elevation "
                                      << c.Elevation << (contourFirst ? ", lines first" : ", surface first"));
      for (TCustom3DGridSeries* s : {static_cast<TCustom3DGridSeries*>(&surface), static_cast<TCustom3DGridSeries*>(&contour)}) {
        s->SetParenrOvede(nullptr);
        s->Clear();
        s->BeginUpdate();
        for (int z = 0; z <= 40; ++z)
          for (int x = 0; x <= 40; ++x) s->AddXYZ(x, RidgeAndPit(x, z, c.Ridge), z);
        s->EndUpdate();
      }
      contour.SetParenrOvede(contourFirst ? &chart : nullptr);
      surface.SetParenrOvede(&chart);
      if (!contourFirst) contour.SetParenrOvede(&chart);
      contour.SetLevelChoice(TContourLevelChoice::Explicit({-0.5}));
      contour.SetOnSurface(true);
      contour.SetColorEachLevel(false);
      contour.Pen().SetColor(clFuchsia);
      surface.Pen().SetVisible(false);
      chart.SetChart3DPercent(100);
      chart.View3DOptions().SetOrthogonal(false);
      chart.View3DOptions().SetRotation(c.Rotation);
      chart.View3DOptions().SetElevation(c.Elevation);
      const TBitmap& image = host->Render();
      if (c.Shown) EXPECT_GT(PixelsOf(image, clFuchsia), 20);
      else EXPECT_EQ(PixelsOf(image, clFuchsia), 0);
      Save(image, "contour_behind_ridge_" + std::to_string(static_cast<int>(c.Ridge)) + "_" + std::to_string(c.Rotation) + "_" +
                      std::to_string(c.Elevation));
    }
}

// A cone seen from above with labelled levels (circles of radius 4, 8, 12 and 16): the labels
// keep clear of each other and no pixel of a level's line lies inside its own labels' boxes.
TEST_F(ContourChart, LabelsBreakTheirLineAndNeverOverlap) {
  ShowConeContours();
  contour.SetLabels(true);
  chart.SetChart3DPercent(100);
  chart.View3DOptions().SetOrthogonal(false);
  chart.View3DOptions().SetElevation(270);
  chart.View3DOptions().SetRotation(0);
  chart.View3DOptions().SetPerspective(0);
  const TBitmap& image = host->Render();
  Save(image, "contour_labels");
  const std::vector<TContourLabel>& labels = contour.PlacedLabels();
  ASSERT_GE(labels.size(), 4u);
  const std::vector<double> levels = contour.Levels();
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const TLabelBox& box = labels[i].Box;
    for (std::size_t j = i + 1; j < labels.size(); ++j) EXPECT_FALSE(box.Overlaps(labels[j].Box)) << i << " " << j;
    const TColor line = contour.GetValueColorValue(levels[static_cast<std::size_t>(labels[i].Level)]);
    int inside = 0;
    for (int y = static_cast<int>(std::ceil(box.Top)) + 1; y < static_cast<int>(box.Bottom) - 1; ++y)
      for (int x = static_cast<int>(std::ceil(box.Left)) + 1; x < static_cast<int>(box.Right) - 1; ++x)
        inside += image.Pixel(x, y) == line;
    EXPECT_EQ(inside, 0) << "label " << i << " of level " << labels[i].Level;
  }
}

// The pictures of the documentation: a crater as a surface with its contour lines on the floor
// and on the surface, and as filled bands.
TEST_F(ContourChart, CraterPictures) {
  UseAntiAliasedCanvas();
  FillCrater(surface, 60);
  FillCrater(contour, 60);
  for (TCustom3DPaletteSeries* s : {static_cast<TCustom3DPaletteSeries*>(&surface), static_cast<TCustom3DPaletteSeries*>(&contour)}) {
    s->SetUseColorRange(false);
    s->SetUsePalette(true);
    s->SetPaletteStyle(psRainbow);
  }
  // Lines on the floor go first, so the surface hides them where it passes in front.
  contour.SetParenrOvede(&chart);
  surface.SetParenrOvede(&chart);
  contour.SetNumLevels(12);
  chart.View3DOptions().SetElevation(330);
  chart.View3DOptions().SetRotation(330);
  chart.View3DOptions().SetPerspective(20);
  chart.SetChart3DPercent(70);
  surface.Pen().SetVisible(false);
  surface.SetTransparency(50);
  Save(host->Render(), "contour_floor");
  surface.SetTransparency(0);
  contour.SetParenrOvede(nullptr);
  contour.SetParenrOvede(&chart);
  contour.SetOnSurface(true);
  contour.SetColorEachLevel(false);
  contour.Pen().SetColor(clBlack);
  Save(host->Render(), "contour_surface");
  surface.SetActive(false);
  contour.SetOnSurface(false);
  contour.SetFilled(true);
  Save(host->Render(), "contour_filled");
  SUCCEED();
}

}  // namespace
}  // namespace quil
