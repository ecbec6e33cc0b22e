#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "canvas/area_coverage.h"
#include "canvas/outlined_cell.h"

namespace quil {
namespace {

using TPolygon = std::vector<TPixelPoint>;

double Area(const TPolygon& p) {
  double twice = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const TPixelPoint& a = p[i];
    const TPixelPoint& b = p[(i + 1) % p.size()];
    twice += a.X * b.Y - b.X * a.Y;
  }
  return std::fabs(twice) / 2;
}

// Even-odd point test.
bool Inside(const TPolygon& p, double x, double y) {
  bool inside = false;
  for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
    if ((p[i].Y > y) != (p[j].Y > y) && x < (p[j].X - p[i].X) * (y - p[i].Y) / (p[j].Y - p[i].Y) + p[i].X)
      inside = !inside;
  return inside;
}

TRect Window(const TPolygon& p) {
  double left = p[0].X, right = left, top = p[0].Y, bottom = top;
  for (const TPixelPoint& q : p) {
    left = std::min(left, q.X), right = std::max(right, q.X);
    top = std::min(top, q.Y), bottom = std::max(bottom, q.Y);
  }
  return {int(std::floor(left)) - 1, int(std::floor(top)) - 1, int(std::floor(right)) + 2, int(std::floor(bottom)) + 2};
}

double Total(const TAreaCoverage& c) {
  double sum = 0;
  for (int y = c.Window().Top; y < c.Window().Bottom; ++y)
    for (int x = c.Window().Left; x < c.Window().Right; ++x) sum += c.At(x, y);
  return sum;
}

// Each pixel's share against a count of 64 x 64 sample points, and the shares' sum against the
// polygon's area: edges steep and flat, long and within one pixel, on pixel sides and off them.
TEST(AreaCoverageTest, EachPixelTakesTheAreaThePolygonCoversOfIt) {
  std::vector<TPolygon> polygons = {
      {{2, 2}, {6, 2}, {6, 5}, {2, 5}},
      {{2.25, 2.5}, {7.75, 2.5}, {7.75, 3.25}, {2.25, 3.25}},
      {{1.3, 1.1}, {9.7, 3.4}, {4.2, 8.9}},
      {{3.5, 1.2}, {3.9, 8.8}, {3.1, 5.0}},
      {{1.5, 4.4}, {9.5, 4.6}, {5.0, 5.1}},
  };
  std::mt19937 rng(5150);
  std::uniform_real_distribution<double> at(0.5, 11.5);
  for (int i = 0; i < 20; ++i) polygons.push_back({{at(rng), at(rng)}, {at(rng), at(rng)}, {at(rng), at(rng)}});
  constexpr int kSamples = 64;
  for (const TPolygon& p : polygons) {
    SCOPED_TRACE(testing::PrintToString(std::vector<double>{p[0].X, p[0].Y, p[1].X, p[1].Y, p[2].X, p[2].Y}));
    TAreaCoverage coverage;
    coverage.Reset(Window(p));
    coverage.AddPolygon(p.data(), static_cast<int>(p.size()));
    coverage.Accumulate();
    EXPECT_NEAR(Total(coverage), Area(p), 1e-4);
    for (int y = coverage.Window().Top; y < coverage.Window().Bottom; ++y)
      for (int x = coverage.Window().Left; x < coverage.Window().Right; ++x) {
        int inside = 0;
        for (int sy = 0; sy < kSamples; ++sy)
          for (int sx = 0; sx < kSamples; ++sx)
            inside += Inside(p, x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples);
        ASSERT_NEAR(coverage.At(x, y), double(inside) / (kSamples * kSamples), 0.04) << "pixel " << x << "," << y;
      }
  }
}

// A polygon added with the opposite sign takes its area out again: a frame around a hole,
// and rows outside the window left out without changing those inside.
TEST(AreaCoverageTest, ANegativePolygonCutsAHoleAndRowsOutsideTheWindowAreLeftOut) {
  const TPolygon outer = {{1.5, 1.5}, {9.5, 1.5}, {9.5, 9.5}, {1.5, 9.5}};
  const TPolygon hole = {{3, 3}, {8, 3}, {8, 8}, {3, 8}};
  TAreaCoverage full, band;
  full.Reset({0, 0, 11, 11});
  band.Reset({0, 4, 11, 6});
  for (TAreaCoverage* c : {&full, &band}) {
    c->AddPolygon(outer.data(), 4);
    c->AddPolygon(hole.data(), 4, -1);
    c->Accumulate();
  }
  EXPECT_NEAR(Total(full), 64 - 25, 1e-4);
  EXPECT_FLOAT_EQ(full.At(5, 5), 0);
  EXPECT_FLOAT_EQ(full.At(2, 5), 1);
  EXPECT_FLOAT_EQ(full.At(1, 5), 0.5f);
  EXPECT_FLOAT_EQ(full.At(1, 1), 0.25f);
  for (int y = 4; y < 6; ++y)
    for (int x = 0; x < 11; ++x) EXPECT_FLOAT_EQ(band.At(x, y), full.At(x, y)) << x << "," << y;
}

TAreaCoverage Outline(const TOutlinedCell& cell) {
  TAreaCoverage stroke;
  stroke.Reset(cell.PixelBounds());
  cell.AddOutline(stroke);
  stroke.Accumulate();
  return stroke;
}

// A pen one pixel wide covers one pixel's height across a level side and one pixel's width
// across an upright one, wherever the side lies between pixel centres; across a side at 45
// degrees, a column holds the square root of two.
TEST(OutlinedCellTest, ASideOfTheOutlineCoversOnePenWidthAcrossIt) {
  const TPixelPoint corners[] = {{4.5, 3.25}, {30.5, 3.25}, {30.5, 20.75}, {4.5, 20.75}};
  const TOutlinedCell box(corners, jsRound);
  ASSERT_TRUE(box.Valid());
  const TAreaCoverage stroke = Outline(box);
  for (int x : {10, 17, 25}) {
    double top = 0, bottom = 0;
    for (int y = stroke.Window().Top; y < 12; ++y) top += stroke.At(x, y);
    for (int y = 12; y < stroke.Window().Bottom; ++y) bottom += stroke.At(x, y);
    EXPECT_NEAR(top, 1, 1e-5) << "column " << x;
    EXPECT_NEAR(bottom, 1, 1e-5) << "column " << x;
    EXPECT_NEAR(stroke.At(x, 2), 0.25, 1e-5) << "the pen reaches a quarter pixel into row 2";
    EXPECT_NEAR(stroke.At(x, 3), 0.75, 1e-5);
  }
  for (int y : {8, 15}) {
    double left = 0;
    for (int x = stroke.Window().Left; x < 15; ++x) left += stroke.At(x, y);
    EXPECT_NEAR(left, 1, 1e-5) << "row " << y;
    EXPECT_NEAR(stroke.At(4, y), 1, 1e-5) << "a side on a pixel centre covers that pixel";
  }
  const TPixelPoint diamond[] = {{20.5, 2.5}, {36.5, 18.5}, {20.5, 34.5}, {4.5, 18.5}};
  const TAreaCoverage slanted = Outline(TOutlinedCell(diamond, jsRound));
  for (int x : {9, 13, 16}) {
    double upper = 0;
    for (int y = slanted.Window().Top; y < 18; ++y) upper += slanted.At(x, y);
    EXPECT_NEAR(upper, std::numbers::sqrt2, 1e-4) << "column " << x;
  }
}

// A 10 x 6 box: the outline covers the box grown by half a pixel less the box shrunk by half a
// pixel, 11 x 7 - 9 x 5, less what the joins leave out of the grown box's corners: nothing for
// mitres, a triangle of 1/8 each for bevels, a quarter square less a quarter disc each for round
// joins (drawn as octagons, a tenth of a pixel less in all). Its fill is the cell's area.
TEST(OutlinedCellTest, OutlineAreaIsTheGrownCellLessTheShrunkOneAndTheJoinsCuts) {
  const TPixelPoint box[] = {{3.5, 4.5}, {13.5, 4.5}, {13.5, 10.5}, {3.5, 10.5}};
  struct TCase {
    TPenJoinStyle Join;
    double Cut;
    double Tolerance;
  } cases[] = {
      {jsMitter, 0, 1e-4},
      {jsBevel, 4 * 0.125, 1e-4},
      {jsRound, 4 * (0.25 - std::numbers::pi / 16), 0.1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Join);
    const TOutlinedCell cell(box, c.Join);
    ASSERT_TRUE(cell.Valid());
    EXPECT_NEAR(Total(Outline(cell)), 11 * 7 - 9 * 5 - c.Cut, c.Tolerance);
    TAreaCoverage fill;
    fill.Reset(cell.PixelBounds());
    cell.AddFill(fill);
    fill.Accumulate();
    EXPECT_NEAR(Total(fill), 60, 1e-4);
  }
}

// With round joins the outline is what lies within half a pixel of the cell's sides: each pixel
// against a count of 32 x 32 sample points, for a triangle with sharp and blunt corners.
TEST(OutlinedCellTest, RoundJoinedOutlineIsWhatLiesWithinHalfAPixelOfTheSides) {
  const TPixelPoint triangle[] = {{3.2, 3.7}, {17.9, 6.1}, {8.3, 15.4}, {8.3, 15.4}};
  const TOutlinedCell cell(triangle, jsRound);
  ASSERT_TRUE(cell.Valid());
  const TAreaCoverage stroke = Outline(cell);
  const auto near = [&](double x, double y) {
    for (int k = 0; k < 3; ++k) {
      const TPixelPoint& a = triangle[k];
      const TPixelPoint& b = triangle[(k + 1) % 3];
      const double dx = b.X - a.X, dy = b.Y - a.Y;
      const double t = std::clamp(((x - a.X) * dx + (y - a.Y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
      if (std::hypot(x - a.X - t * dx, y - a.Y - t * dy) <= 0.5) return true;
    }
    return false;
  };
  constexpr int kSamples = 32;
  for (int y = stroke.Window().Top; y < stroke.Window().Bottom; ++y)
    for (int x = stroke.Window().Left; x < stroke.Window().Right; ++x) {
      int inside = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) inside += near(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples);
      ASSERT_NEAR(stroke.At(x, y), double(inside) / (kSamples * kSamples), 0.04) << "pixel " << x << "," << y;
    }
}

// A cell narrower than the pen: the outline covers all of it (nothing is taken out twice).
TEST(OutlinedCellTest, ACellNarrowerThanThePenIsCoveredWhole) {
  const TPixelPoint sliver[] = {{2.5, 2.5}, {12.5, 2.5}, {12.5, 3.1}, {2.5, 3.1}};
  const TOutlinedCell cell(sliver, jsMitter);
  ASSERT_TRUE(cell.Valid());
  EXPECT_NEAR(Total(Outline(cell)), 11 * 1.6, 1e-4);
}

// Cells on half-pixel positions, summed in the outline's own bounds, whose sides they touch:
// every pixel of the fill is in the window and none is counted twice.
TEST(OutlinedCellTest, AFillSummedInTheCellsOwnBoundsKeepsItsArea) {
  std::mt19937 rng(31337);
  std::uniform_int_distribution<int> half(0, 80);
  int cells = 0;
  while (cells < 500) {
    TPixelPoint corners[4];
    for (TPixelPoint& p : corners) p = {half(rng) / 2.0, half(rng) / 2.0};
    const TOutlinedCell cell(corners, jsRound);
    if (!cell.Valid()) continue;
    ++cells;
    TAreaCoverage fill;
    fill.Reset(cell.PixelBounds());
    cell.AddFill(fill);
    fill.Accumulate();
    double twice = 0;
    for (int i = 0; i < 4; ++i) twice += corners[i].X * corners[(i + 1) % 4].Y - corners[(i + 1) % 4].X * corners[i].Y;
    ASSERT_NEAR(Total(fill), std::fabs(twice) / 2, 1e-3 + 1e-5 * std::fabs(twice)) << "cell " << cells;
  }
}

TEST(OutlinedCellTest, OnlyConvexCellsOfThreeOrMoreCornersAreValid) {
  struct TCase {
    const char* Name;
    TPixelPoint Corners[4];
    bool Valid;
  } cases[] = {
      {"convex", {{1, 1}, {9, 2}, {8, 9}, {2, 7}}, true},
      {"turned the other way", {{2, 7}, {8, 9}, {9, 2}, {1, 1}}, true},
      {"a corner repeated", {{1, 1}, {9, 2}, {9, 2}, {2, 7}}, true},
      {"a corner on a side", {{1, 1}, {5, 1}, {9, 1}, {5, 7}}, true},
      {"concave", {{1, 1}, {9, 1}, {4, 3}, {1, 9}}, false},
      {"crossing itself", {{1, 1}, {9, 9}, {9, 1}, {1, 9}}, false},
      {"a line", {{1, 1}, {3, 3}, {5, 5}, {7, 7}}, false},
      {"a point", {{4, 4}, {4, 4}, {4, 4}, {4, 4}}, false},
  };
  for (const TCase& c : cases) EXPECT_EQ(TOutlinedCell(c.Corners, jsRound).Valid(), c.Valid) << c.Name;
}

}  // namespace
}  // namespace quil
