#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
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
  void ExpectSamePicturesInEveryCase(bool outlined = false);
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
    {"smooth cell edges",
     [](ROvede& c, TSurfaceSeries& s) {
       c.View3DOptions().SetOrthogonal(false);
       c.View3DOptions().SetRotation(330);
       s.SetSmoothCellEdges(true);
     }},
    {"palette colours with holes",
     [](ROvede&, TSurfaceSeries& s) {
       s.SetUsePalette(true);
       s.SetUseColorRange(false);
       for (int i = 500; i < 22000; i += 997) s.YValues().SetValue(i, std::numeric_limits<double>::quiet_NaN());
     }},
};

void SurfaceParallelPaintTest::ExpectSamePicturesInEveryCase(bool outlined) {
  series.Pen().SetVisible(outlined);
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
    series.SetSmoothCellEdges(false);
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

// Outlined cells, which the anti-aliased canvas fills and outlines straight into its rows.
TEST_F(SurfaceParallelPaintTest, SeveralThreadsPaintThePixelsOfOneWithOutlinedCellsOnTheAntiAliasedCanvas) {
  UseAntiAliasedCanvas();
  ExpectSamePicturesInEveryCase(true);
}

int Different(const TBitmap& a, const TBitmap& b) {
  int count = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) count += a.Pixel(x, y) != b.Pixel(x, y);
  return count;
}

// Pixels whose red, green or blue differ by more than a little: a coarser surface colours its
// cells by farther corners, but shows the same shape.
int FarApart(const TBitmap& a, const TBitmap& b) {
  int count = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) {
      const TColor p = a.Pixel(x, y), q = b.Pixel(x, y);
      for (int shift : {0, 8, 16})
        if (std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)) > 40) {
          ++count;
          break;
        }
    }
  return count;
}

// While a button drags the view, a chart set for fluid views draws a surface of more than 250
// lines a side on every other line; once the button is released the picture is the full one,
// as one thread paints it.
TEST_F(SurfaceParallelPaintTest, DragFramesAreCoarserAndTheReleasedPictureIsWhole) {
  for (bool antiAliased : {false, true}) {
    SCOPED_TRACE(antiAliased ? "anti-aliased canvas" : "plain canvas");
    if (antiAliased) UseAntiAliasedCanvas();
    series.Pen().SetVisible(false);
    chart.View3DOptions().SetOrthogonal(false);
    chart.View3DOptions().SetElevation(330);
    chart.View3DOptions().SetRotation(330);
    FillGrid(301, 301, [](int x, int z) { return Bump(x, z, 301, 301); });
    chart.SetParallelThreads(2);
    chart.Invalidate();
    Render();
    chart.MouseDown(TMouseButton::mbRight, ssRight, 200, 150);
    chart.MouseMove(ssRight, 230, 170);
    const TBitmap dragged = Render();
    chart.MouseUp(TMouseButton::mbRight, 0, 230, 170);
    const TBitmap released = Render();
    const TBitmap single = RenderWith(1);
    EXPECT_EQ(Different(released, single), 0) << "the picture after the drag is a full paint";
    EXPECT_GT(Different(dragged, released), 0) << "the drag frame should be the coarser surface";
    EXPECT_LT(FarApart(dragged, released), single.Width() * single.Height() / 50) << "the same surface, coarser";
    chart.SetParallelThreads(1);
  }
}

}  // namespace
}  // namespace quil::testing
