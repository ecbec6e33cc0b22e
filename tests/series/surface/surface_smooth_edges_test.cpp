#include <gtest/gtest.h>

#include "canvas/view3d_options.h"
#include "surface_test_support.h"

namespace quil::testing {
namespace {

class SurfaceSmoothEdgesTest : public SurfaceChart {
 protected:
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

  void ExpectOneColourInsideEveryView() {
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
        }
      }
  }
};

TEST_F(SurfaceSmoothEdgesTest, FlatSurfaceStaysOneColourInsideOnThePlainCanvas) { ExpectOneColourInsideEveryView(); }

TEST_F(SurfaceSmoothEdgesTest, FlatSurfaceStaysOneColourInsideOnTheAntiAliasedCanvas) {
  UseAntiAliasedCanvas();
  ExpectOneColourInsideEveryView();
}

}  // namespace
}  // namespace quil::testing
