#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "canvas/gdiplus_canvas.h"
#include "canvas/gdiplus_startup.h"
#include "canvas/quil_blend.h"
#include "canvas/solid_quad_fill.h"
#include "canvas/view3d_options.h"

namespace quil {
namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 80;

// The anti-aliased canvas as a surface with its pen visible prepares it: smoothing on, a solid
// pen one pixel wide, a solid brush.
std::unique_ptr<TGDIPlusCanvas> OutlineCanvas(TView3DOptions& options, TColor pen = clBlack) {
  auto canvas = std::make_unique<TGDIPlusCanvas>();
  canvas->InitWindow(nullptr, &options, clWhite, false, {0, 0, kWidth, kHeight});
  canvas->SetAntiAlias(true);
  canvas->Pen().SetStyle(psSolid);
  canvas->Pen().SetWidth(1);
  canvas->Pen().SetColor(pen);
  canvas->Brush().SetStyle(bsSolid);
  return canvas;
}

void Erase(TGDIPlusCanvas& canvas) {
  canvas.Bitmap()->Fill(clWhite);
  canvas.Bitmap()->MarkChanged();
}

int ChannelDifference(TColor a, TColor b) {
  int largest = 0;
  for (int shift = 0; shift < 24; shift += 8)
    largest = std::max(largest, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
  return largest;
}

std::string Describe(const TPoint (&q)[4]) {
  std::ostringstream s;
  for (const TPoint& p : q) s << '(' << p.X << ',' << p.Y << ") ";
  return s.str();
}

// A convex quadrilateral: a rectangle of random size and place, its corners moved a little.
void RandomConvexQuad(std::mt19937& rng, TPoint (&q)[4]) {
  std::uniform_int_distribution<int> size(2, 40), jitter(-1, 1);
  for (;;) {
    const int w = size(rng), h = size(rng);
    std::uniform_int_distribution<int> x(3, kWidth - w - 4), y(3, kHeight - h - 4);
    const TPoint o{x(rng), y(rng)};
    q[0] = o, q[1] = {o.X + w, o.Y}, q[2] = {o.X + w, o.Y + h}, q[3] = {o.X, o.Y + h};
    for (TPoint& p : q) p = {p.X + jitter(rng), p.Y + jitter(rng)};
    int positive = 0, negative = 0;
    for (int k = 0; k < 4; ++k) {
      const TPoint &a = q[k], &b = q[(k + 1) % 4], &c = q[(k + 2) % 4];
      const long turn = long(b.X - a.X) * (c.Y - b.Y) - long(b.Y - a.Y) * (c.X - b.X);
      positive += turn > 0;
      negative += turn < 0;
    }
    if ((positive == 0) != (negative == 0)) return;
  }
}

class OutlinedQuadFill : public testing::Test {
 protected:
  void SetUp() override { GDIPlusStartup(); }
  void TearDown() override { GDIPlusShutdown(); }
};

// One cell at a time, filled and outlined by the canvas's own path and by the direct fill: the
// same picture up to where the graphics library samples its coverage. A line moved by half a
// pixel, a missing outline or a wrong colour differs by half the contrast or more.
TEST_F(OutlinedQuadFill, DrawsEachCellAsTheCanvasFillsAndStrokesIt) {
  std::mt19937 rng(20261213);
  TView3DOptions options;
  for (int i = 0; i < 400; ++i) {
    const TColor pen = static_cast<TColor>(rng() & 0xFFFFFF), fill = static_cast<TColor>(rng() & 0xFFFFFF);
    auto cairo = OutlineCanvas(options, pen);
    auto direct = OutlineCanvas(options, pen);
    TPoint q[4];
    RandomConvexQuad(rng, q);
    SCOPED_TRACE(Describe(q));
    Erase(*cairo);
    Erase(*direct);
    cairo->Brush().SetColor(fill);
    cairo->Polygon(q, 4);
    auto filler = direct->SolidQuadFill();
    ASSERT_TRUE(filler);
    filler->Fill(q, fill);
    EXPECT_EQ(filler->Fallbacks(), 0);
    filler.reset();
    int largest = 0;
    double sum = 0;
    int touched = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const TColor a = cairo->Bitmap()->Pixel(x, y), b = direct->Bitmap()->Pixel(x, y);
        if (a == clWhite && b == clWhite) continue;
        const int d = ChannelDifference(a, b);
        largest = std::max(largest, d);
        sum += d;
        ++touched;
      }
    const int contrast = std::max({ChannelDifference(pen, fill), ChannelDifference(pen, clWhite), 16});
    EXPECT_LE(largest, contrast / 4 + 8);
    // The graphics library samples 15 rows a pixel: a side half-way down a pixel row covers 7 or
    // 8 fifteenths of it, not a half, which moves the pixels along such a side by up to 1/30 of
    // the contrast; in a cell one pixel high that is most of its pixels.
    EXPECT_LE(sum / touched, 6.0);
  }
}

// Pixels whose whole square lies half a pixel or more inside every side take exactly the cell's
// colour; pixels lying more than half a pixel beyond a side's line (beyond what the outline and
// its joins reach) keep theirs.
TEST_F(OutlinedQuadFill, InsideIsTheCellColourAndOutsideIsUntouched) {
  std::mt19937 rng(4242);
  TView3DOptions options;
  auto canvas = OutlineCanvas(options);
  for (int i = 0; i < 200; ++i) {
    TPoint q[4];
    RandomConvexQuad(rng, q);
    SCOPED_TRACE(Describe(q));
    Erase(*canvas);
    const TColor color = static_cast<TColor>(rng() & 0xFFFFFF);
    canvas->SolidQuadFill()->Fill(q, color);
    // The smoothed canvas puts integer coordinates on pixel corners.
    double area = 0;
    for (int k = 0; k < 4; ++k) area += double(q[k].X) * q[(k + 1) % 4].Y - double(q[(k + 1) % 4].X) * q[k].Y;
    const double turn = area > 0 ? 1 : -1;
    // The distances inside side k's line of the pixel's four corners: the least and the most.
    const auto depths = [&](int k, int x, int y) {
      const double dx = q[(k + 1) % 4].X - q[k].X, dy = q[(k + 1) % 4].Y - q[k].Y;
      const double length = std::hypot(dx, dy);
      std::pair<double, double> range{1e9, -1e9};
      for (const auto& [cx, cy] : {std::pair{x, y}, {x + 1, y}, {x, y + 1}, {x + 1, y + 1}}) {
        const double d = turn * (dx * (cy - q[k].Y) - dy * (cx - q[k].X)) / length;
        range = {std::min(range.first, d), std::max(range.second, d)};
      }
      return range;
    };
    int inside = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        bool within = true, beyond = false;
        for (int k = 0; k < 4; ++k) {
          const auto [least, most] = depths(k, x, y);
          within = within && least >= 0.5;
          beyond = beyond || most <= -0.5;
        }
        if (within) {
          ++inside;
          ASSERT_EQ(canvas->Bitmap()->Pixel(x, y), color) << "pixel " << x << "," << y;
        } else if (beyond) {
          ASSERT_EQ(canvas->Bitmap()->Pixel(x, y), clWhite) << "pixel " << x << "," << y;
        }
      }
    if (std::abs(q[2].X - q[0].X) > 6 && std::abs(q[2].Y - q[0].Y) > 6) {
      EXPECT_GT(inside, 0);
    }
  }
}

struct TClipCase {
  const char* Name;
  std::function<void(TGDIPlusCanvas&)> Apply;
};

std::vector<TClipCase> ClipCases() {
  return {
      {"no clip", [](TGDIPlusCanvas&) {}},
      {"rectangle", [](TGDIPlusCanvas& c) { c.ClipRectangle({9, 7, 81, 66}); }},
      {"box outline",
       [](TGDIPlusCanvas& c) {
         const TPoint hull[] = {{12, 4}, {70, 2}, {92, 30}, {84, 76}, {20, 70}, {3, 40}};
         c.ClipPolygon(hull, 6, false);
       }},
  };
}

// Overlapping cells, later ones over earlier ones, some concave or crossing the clip's sides (the
// canvas draws those between kept ones): bands on several threads give the pixels of one.
TEST_F(OutlinedQuadFill, BandsOnSeveralThreadsGiveThePixelsOfOneThread) {
  for (const TClipCase& clip : ClipCases())
    for (int threads : {2, 3, 200}) {
      SCOPED_TRACE(clip.Name);
      SCOPED_TRACE(threads);
      std::mt19937 rng(777);
      TView3DOptions options;
      auto single = OutlineCanvas(options);
      auto banded = OutlineCanvas(options);
      clip.Apply(*single);
      clip.Apply(*banded);
      auto one = single->SolidQuadFill();
      auto bands = banded->SolidQuadFill();
      ASSERT_TRUE(one && bands);
      bands->SetThreads(threads);
      std::uniform_int_distribution<int> coordinate(-10, kWidth + 10), kind(0, 9);
      for (int i = 0; i < 3000; ++i) {
        TPoint q[4];
        if (kind(rng) == 0)
          for (TPoint& p : q) p = {coordinate(rng), coordinate(rng) * kHeight / kWidth};
        else
          RandomConvexQuad(rng, q);
        const TColor color = static_cast<TColor>(rng() & 0xFFFFFF);
        one->Fill(q, color);
        bands->Fill(q, color);
      }
      one->Finish();
      bands->Finish();
      EXPECT_GT(one->Fallbacks(), 0);
      EXPECT_EQ(bands->Fallbacks(), one->Fallbacks());
      one.reset();
      bands.reset();
      for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
          ASSERT_EQ(single->Bitmap()->Pixel(x, y), banded->Bitmap()->Pixel(x, y)) << "pixel " << x << "," << y;
    }
}

// Near the clip's sides the clip's own smoothing decides the pixels, so such cells, and cells
// the direct fill cannot outline (not convex), are drawn by the canvas: exactly its picture.
TEST_F(OutlinedQuadFill, CellsNearTheClipOrNotConvexAreDrawnByTheCanvas) {
  const TPoint hull[] = {{12, 4}, {70, 2}, {92, 30}, {84, 76}, {20, 70}, {3, 40}};
  struct TCase {
    const char* Name;
    TPoint Corners[4];
    bool Direct;
  } cases[] = {
      {"well inside", {{30, 30}, {40, 30}, {40, 40}, {30, 40}}, true},
      {"two pixels from a side", {{30, 5}, {40, 5}, {40, 12}, {30, 12}}, false},
      {"across a side", {{60, 60}, {95, 60}, {95, 75}, {60, 75}}, false},
      {"concave", {{30, 30}, {50, 30}, {36, 36}, {30, 50}}, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TView3DOptions options;
    auto cairo = OutlineCanvas(options);
    auto direct = OutlineCanvas(options);
    cairo->ClipPolygon(hull, 6, false);
    direct->ClipPolygon(hull, 6, false);
    Erase(*cairo);
    Erase(*direct);
    cairo->Brush().SetColor(clYellow);
    cairo->Polygon(c.Corners, 4);
    auto filler = direct->SolidQuadFill();
    ASSERT_TRUE(filler);
    filler->Fill(c.Corners, clYellow);
    EXPECT_EQ(filler->Fallbacks() == 0, c.Direct);
    filler.reset();
    if (c.Direct) continue;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        ASSERT_EQ(cairo->Bitmap()->Pixel(x, y), direct->Bitmap()->Pixel(x, y)) << "pixel " << x << "," << y;
  }
}

// Only the pen the direct fill draws as the canvas does: solid, one pixel wide, smoothed, opaque,
// copied over what lies below. Any other pen leaves the drawing to the canvas.
TEST_F(OutlinedQuadFill, OnlyASmoothSolidPenOnePixelWideOutlinesDirectly) {
  TView3DOptions options;
  EXPECT_TRUE(OutlineCanvas(options)->SolidQuadFill());
  const std::pair<const char*, std::function<void(TGDIPlusCanvas&)>> states[] = {
      {"two pixels wide", [](TGDIPlusCanvas& c) { c.Pen().SetWidth(2); }},
      {"dashed", [](TGDIPlusCanvas& c) { c.Pen().SetStyle(psDash); }},
      {"small dots", [](TGDIPlusCanvas& c) { c.Pen().SetSmallDots(true); }},
      {"exclusive or", [](TGDIPlusCanvas& c) { c.Pen().SetMode(pmXor); }},
      {"system colour", [](TGDIPlusCanvas& c) { c.Pen().SetColor(clWindowText); }},
      // (A visible pen takes the canvas's own smoothing back however the drawing sets it.)
      {"not smoothed", [](TGDIPlusCanvas& c) { c.SetAnti(false); }},
      {"translucent", [](TGDIPlusCanvas& c) { (void)c.BeginBlending({}, 50); }},
      {"hatched brush", [](TGDIPlusCanvas& c) { c.Brush().SetStyle(bsCross); }},
  };
  for (const auto& [name, apply] : states) {
    SCOPED_TRACE(name);
    auto canvas = OutlineCanvas(options);
    apply(*canvas);
    EXPECT_FALSE(canvas->SolidQuadFill());
  }
}

}  // namespace
}  // namespace quil
