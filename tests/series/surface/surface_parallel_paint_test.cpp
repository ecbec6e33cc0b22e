#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>

#include "canvas/view3d_options.h"
#include "surface_test_support.h"

namespace quil::testing {
namespace {

class SurfaceParallelPaintTest : public SurfaceChart {
 protected:
  // The chart drawn with the given ParallelThreads.
  TBitmap RenderWith(int threads) {
    chart.SetParallelThreads(threads);
    chart.Invalidate();
    return Render();
  }

  // Paints with 1, 2 and 3 threads and expects one picture, which must show the surface.
  void ExpectSamePictures() {
    const TBitmap single = RenderWith(1);
    std::set<TColor> colors;
    for (int y = 0; y < single.Height(); y += 2)
      for (int x = 0; x < single.Width(); x += 2) colors.insert(single.Pixel(x, y));
    EXPECT_GT(colors.size(), 12u) << "the surface should fill part of the picture in many colours";
    for (int threads : {2, 3}) {
      SCOPED_TRACE(threads);
      const TBitmap parallel = RenderWith(threads);
      int wrong = 0;
      for (int y = 0; y < single.Height(); ++y)
        for (int x = 0; x < single.Width(); ++x)
          if (parallel.Pixel(x, y) != single.Pixel(x, y) && ++wrong <= 5)
            ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << parallel.Pixel(x, y) << " instead of "
                          << single.Pixel(x, y);
      EXPECT_EQ(wrong, 0);
    }
  }

  // 150 x 150 points: enough to share the points and the cells out among the threads.
  void ExpectSamePicturesInEveryCase();
};

// Views that walk the cells differently (sorted far to near from the front and from behind, by
// columns from the side, from both ends inwards in a straight-on perspective), a zoom that cuts
// cells at the clip's sides, holes, and both colour modes.
struct TParallelCase {
  const char* Name;
  std::function<void(ROvede&, TSurfaceSeries&)> Apply;
};
const TParallelCase kParallelCases[] = {
    {"default view", [](ROvede&, TSurfaceSeries&) {}},
    {"turned in perspective",
     [](ROvede& c, TSurfaceSeries&) {
       c.View3DOptions().SetOrthogonal(false);
       c.View3DOptions().SetElevation(330);
       c.View3DOptions().SetRotation(330);
     }},
    {"from behind",
     [](ROvede& c, TSurfaceSeries&) {
       c.View3DOptions().SetOrthogonal(false);
       c.View3DOptions().SetRotation(170);
     }},
    {"from the side",
     [](ROvede& c, TSurfaceSeries&) {
       c.View3DOptions().SetOrthogonal(false);
       c.View3DOptions().SetRotation(80);
       c.View3DOptions().SetElevation(320);
     }},
    {"straight on in perspective",
     [](ROvede& c, TSurfaceSeries& s) {
       c.View3DOptions().SetOrthogonal(false);
       c.View3DOptions().SetRotation(0);
       c.View3DOptions().SetPerspective(40);
       s.SetHideCells(false);
     }},
    {"zoomed past the walls",
     [](ROvede& c, TSurfaceSeries&) {
       c.View3DOptions().SetOrthogonal(false);
       c.View3DOptions().SetElevation(340);
       c.View3DOptions().SetRotation(320);
       c.BottomAxis().SetMinMax(30, 90);
       c.LeftAxis().SetMinMax(-0.5, 0.7);
     }},
    {"palette colours with holes",
     [](ROvede&, TSurfaceSeries& s) {
       s.SetUsePalette(true);
       s.SetUseColorRange(false);
       for (int i = 500; i < 22000; i += 997) s.YValues().SetValue(i, std::numeric_limits<double>::quiet_NaN());
     }},
};

void SurfaceParallelPaintTest::ExpectSamePicturesInEveryCase() {
  series.Pen().SetVisible(false);
  for (const TParallelCase& c : kParallelCases) {
    SCOPED_TRACE(c.Name);
    TView3DOptions& view = chart.View3DOptions();
    view.SetOrthogonal(true);
    view.SetPerspective(15);
    view.SetRotation(345);
    view.SetElevation(345);
    chart.BottomAxis().SetAutomatic(true);
    chart.LeftAxis().SetAutomatic(true);
    series.SetHideCells(true);
    series.SetUseColorRange(true);
    series.SetUsePalette(false);
    FillGrid(150, 150, [](int x, int z) { return Bump(x, z, 150, 150); });
    c.Apply(chart, series);
    ExpectSamePictures();
  }
}

TEST_F(SurfaceParallelPaintTest, SeveralThreadsPaintThePixelsOfOneOnThePlainCanvas) { ExpectSamePicturesInEveryCase(); }

TEST_F(SurfaceParallelPaintTest, SeveralThreadsPaintThePixelsOfOneOnTheAntiAliasedCanvas) {
  UseAntiAliasedCanvas();
  ExpectSamePicturesInEveryCase();
}

}  // namespace
}  // namespace quil::testing
