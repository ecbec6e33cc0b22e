#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "canvas/view3d_options.h"
#include "series/surface/surface_cell_overlay.h"
#include "surface_test_support.h"

namespace quil::testing {
namespace {

// Another series of the chart drawn among the surface's cells, as contour lines on it are: while
// active it claims every cell, so the fill stops after each one, and draws in each either
// nothing or a blue square at Mark.
class TCellOverlay : public ROvedeSeries, public ISurfaceCellOverlay {
 public:
  bool Active = true;
  std::optional<TRect> Mark;
  int Cells = 0;

  bool BeginSurfaceCells(TSurfaceSeries&) override { return Active; }
  bool HasInSurfaceCell(int, int) const override { return true; }
  void DrawInSurfaceCell(int, int) override {
    ++Cells;
    if (!Mark) return;
    TCanvas3D& canvas = ParenrOvede()->Canvas();
    canvas.Pen().SetStyle(psClear);
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(clBlue);
    canvas.FillRect(*Mark);
  }
  void EndSurfaceCells() override {}
};

class SurfaceSmoothEdgesTest : public SurfaceChart {
 protected:
  ~SurfaceSmoothEdgesTest() override { overlay.SetParenrOvede(nullptr); }

  TBitmap RenderSmooth(bool smooth) {
    series.SetSmoothCellEdges(smooth);
    chart.Invalidate();
    return Render();
  }

  // Whether every pixel within two of (x, y) in the image has the colour.
  static bool AllAround(const TBitmap& image, int x, int y, TColor color, bool equal) {
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        if ((image.Pixel(x + dx, y + dy) == color) != equal) return false;
    return true;
  }

  // A flat surface of one colour, aliased and with smooth edges: deep inside its silhouette the
  // colour stays (no seam, nothing behind showing through), far outside nothing changes, and the
  // edges in between take mixed colours.
  void ExpectOneColourInside() {
    constexpr TColor kSurface = clRed;
    const TBitmap aliased = RenderSmooth(false);
    const TBitmap smooth = RenderSmooth(true);
    int inside = 0, wrongInside = 0, wrongOutside = 0, mixed = 0;
    for (int y = 2; y < aliased.Height() - 2; ++y)
      for (int x = 2; x < aliased.Width() - 2; ++x) {
        const TColor shown = smooth.Pixel(x, y);
        if (AllAround(aliased, x, y, kSurface, true)) {
          ++inside;
          if (shown != kSurface && ++wrongInside <= 5)
            ADD_FAILURE() << "seam at " << x << "," << y << ": " << std::hex << shown;
        } else if (AllAround(aliased, x, y, kSurface, false)) {
          if (shown != aliased.Pixel(x, y) && ++wrongOutside <= 5) ADD_FAILURE() << "changed outside at " << x << "," << y;
        } else {
          mixed += shown != kSurface && shown != aliased.Pixel(x, y);
        }
      }
    EXPECT_EQ(wrongInside, 0);
    EXPECT_EQ(wrongOutside, 0);
    EXPECT_GT(inside, 2000) << "the surface should cover part of the picture";
    EXPECT_GT(mixed, 20) << "the silhouette's pixels should mix the surface with the background";
  }

  // Also runs alsoCheck after each view.
  void ExpectOneColourInsideEveryView(const std::function<void()>& alsoCheck = {}) {
    series.Pen().SetVisible(false);
    series.SetUseColorRange(false);
    series.SetUsePalette(false);
    series.SetSeriesColor(clRed);
    struct TView {
      int Rotation, Elevation;
      bool Orthogonal;
    };
    for (const TView view : {TView{345, 345, true}, TView{330, 330, false}, TView{200, 340, false}, TView{340, 290, false}})
      for (int grid : {12, 300}) {
        SCOPED_TRACE(::testing::Message() << "view " << view.Rotation << "/" << view.Elevation << ", grid " << grid);
        chart.View3DOptions().SetOrthogonal(view.Orthogonal);
        chart.View3DOptions().SetRotation(view.Rotation);
        chart.View3DOptions().SetElevation(view.Elevation);
        FillGrid(grid, grid, [](int, int) { return 1.0; });
        for (int threads : {1, 2}) {
          chart.SetParallelThreads(threads);
          ExpectOneColourInside();
          if (alsoCheck) alsoCheck();
        }
      }
  }

  // With an overlay that draws nothing, or draws only far from the surface, the surface stays
  // one colour inside with smooth edges, and the picture is the one the overlay leaves when it
  // draws nowhere among the cells (but for its square, which shows).
  void ExpectNoSeamWithAnOverlay() {
    // Out of the legend, and at the surface's height, so that the chart's layout stays.
    overlay.SetShowInLegend(false);
    overlay.AddXY(0, 1);
    overlay.SetParenrOvede(&chart);
    for (const std::optional<TRect> mark : {std::optional<TRect>(), std::optional<TRect>(TRect{2, 2, 9, 9})}) {
      SCOPED_TRACE(mark ? "overlay far away" : "overlay drawing nothing");
      overlay.Mark = mark;
      // The square lies in the picture's corner, outside the clip of the series.
      chart.SetClipPoints(!mark);
      ExpectOneColourInsideEveryView([&] {
        overlay.Cells = 0;
        const TBitmap with = RenderSmooth(true);
        overlay.Active = false;
        const TBitmap without = RenderSmooth(true);
        overlay.Active = true;
        EXPECT_GT(overlay.Cells, 100) << "the overlay should have been asked to draw in the cells";
        if (mark) {
          EXPECT_EQ(with.Pixel(5, 5), clBlue) << "the overlay's square should show";
        }
        int wrong = 0;
        for (int y = 0; y < with.Height(); ++y)
          for (int x = 0; x < with.Width(); ++x)
            if (!(mark && mark->Contains({x, y})) && with.Pixel(x, y) != without.Pixel(x, y) && ++wrong <= 5)
              ADD_FAILURE() << "the overlay changed " << x << "," << y << ": " << std::hex << with.Pixel(x, y)
                            << " instead of " << without.Pixel(x, y);
        EXPECT_EQ(wrong, 0);
      });
    }
  }

  TCellOverlay overlay;
};

TEST_F(SurfaceSmoothEdgesTest, FlatSurfaceStaysOneColourInsideOnThePlainCanvas) { ExpectOneColourInsideEveryView(); }

TEST_F(SurfaceSmoothEdgesTest, FlatSurfaceStaysOneColourInsideOnTheAntiAliasedCanvas) {
  UseAntiAliasedCanvas();
  ExpectOneColourInsideEveryView();
}

TEST_F(SurfaceSmoothEdgesTest, AnOverlayAmongTheCellsLeavesNoSeamOnThePlainCanvas) { ExpectNoSeamWithAnOverlay(); }

TEST_F(SurfaceSmoothEdgesTest, AnOverlayAmongTheCellsLeavesNoSeamOnTheAntiAliasedCanvas) {
  UseAntiAliasedCanvas();
  ExpectNoSeamWithAnOverlay();
}

}  // namespace
}  // namespace quil::testing
