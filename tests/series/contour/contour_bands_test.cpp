/*
 * Checks the bands that ContourBands builds against areas and coverage known in advance. The band
 * set keeps all points in one array; each polygon names a run of rings in it, and each ring names
 * a run of points. The helpers rely on the first ring of a polygon being its outline, with
 * positive signed area, and every later ring being a hole with negative area, so signed areas
 * simply add up. The cases cover a cone whose bands are discs and rings, random grids with holes
 * and values that hit levels exactly, nested regions of one band, and grids of holes or of one
 * value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "series/contour/contour_bands.h"
#include "series/contour/contour_test_grids.h"

namespace quil {
namespace {

double RingArea(const TContourBandSet& set, const TContourRing& ring) {
  // The doubled signed area over the ring's Count points from First, halved; its sign tells
  // outline from hole.
  return DoubleSignedArea(set.Points.data() + ring.First, ring.Count) / 2;
}

double PolygonArea(const TContourBandSet& set, const TContourPolygon& polygon) {
  double area = 0;
  // Holes have negative area, so the plain sum is the outline minus its holes.
  for (int r = polygon.FirstRing; r < polygon.FirstRing + polygon.RingCount; ++r) area += RingArea(set, set.Rings[r]);
  return area;
}

bool InsideRing(const TContourBandSet& set, const TContourRing& ring, double x, double y) {
  bool inside = false;
  const TContourPoint* p = set.Points.data() + ring.First;
  // Crossing test: j trails i, starting with the closing edge from the last point to the first.
  // Each edge straddling y toggles the result when the edge crosses y to the right of x.
  for (int i = 0, j = ring.Count - 1; i < ring.Count; j = i++)
    if ((p[i].Y > y) != (p[j].Y > y) && x < p[j].X + (y - p[j].Y) * (p[i].X - p[j].X) / (p[i].Y - p[j].Y))
      inside = !inside;
  return inside;
}

bool InsidePolygon(const TContourBandSet& set, const TContourPolygon& polygon, double x, double y) {
  // A point counts when it is inside the outline and in none of the holes.
  if (!InsideRing(set, set.Rings[polygon.FirstRing], x, y)) return false;
  for (int r = polygon.FirstRing + 1; r < polygon.FirstRing + polygon.RingCount; ++r)
    if (InsideRing(set, set.Rings[r], x, y)) return false;
  return true;
}

TEST(ContourBands, ConeBandsAreRingsWithTheirAnalyticAreas) {
  const TTestGrid cone(81, 81, [](double x, double y) { return Cone(x, y, 40, 40); });
  // With five levels there are five bands. The areas expected below are those of discs around
  // (40,40) with the levels as radii: band 0 is the disc of radius 6, middle bands are annuli, and
  // the last is the 80 x 80 square minus the disc of radius 31.
  const std::vector<double> levels = {6, 12.5, 20, 31};
  const TContourBandSet set = ContourBands(cone.Grid, levels);
  std::vector<int> polygonsOfBand(levels.size() + 1, 0);
  for (const TContourPolygon& polygon : set.Polygons) {
    ++polygonsOfBand[polygon.Band];
    const int b = polygon.Band;
    SCOPED_TRACE(testing::Message() << "band " << b);
    EXPECT_GT(RingArea(set, set.Rings[polygon.FirstRing]), 0);
    for (int r = polygon.FirstRing + 1; r < polygon.FirstRing + polygon.RingCount; ++r)
      EXPECT_LT(RingArea(set, set.Rings[r]), 0);
    if (b == 0) {
      EXPECT_EQ(polygon.RingCount, 1);
      EXPECT_NEAR(PolygonArea(set, polygon), M_PI * 36, 0.01 * M_PI * 36);
    } else if (b < static_cast<int>(levels.size())) {
      EXPECT_EQ(polygon.RingCount, 2);
      const double analytic = M_PI * (levels[b] * levels[b] - levels[b - 1] * levels[b - 1]);
      EXPECT_NEAR(PolygonArea(set, polygon), analytic, 0.01 * analytic);
    } else {
      EXPECT_EQ(polygon.RingCount, 2);  // the square grid with the circle of the last level cut out
      // The allowed error is 1% of the cut-out disc, not of the band's own area.
      EXPECT_NEAR(PolygonArea(set, polygon), 80 * 80 - M_PI * 31 * 31, 0.01 * M_PI * 31 * 31);
    }
  }
  // Each band must form exactly one polygon.
  EXPECT_EQ(polygonsOfBand, (std::vector<int>{1, 1, 1, 1, 1}));
}

// Random grids with holes and values that often equal a level exactly.
TTestGrid RandomGrid(int seed, int columns, int rows, double holeShare) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> step(0, 8);
  std::uniform_real_distribution<double> share(0, 1);
  // Values run 0 to 4 in halves, so the levels 0.5, 1 and 2.5 are hit exactly.
  TTestGrid grid(columns, rows, [&](double, double) { return step(random) * 0.5; });
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < columns; ++i)
      if (share(random) < holeShare) grid.Hole(i, j);
  return grid;
}

TEST(ContourBands, BandsCoverEveryCellWithoutAHoleExactlyOnce) {
  const std::vector<double> levels = {0.5, 1, 1.7, 2.5, 3.2};
  for (const int seed : {1, 2, 3, 4, 5, 6}) {
    // Seeds 1 and 2 have no holes; seeds 3 to 6 give hole shares of 0.24, 0.32, 0.40 and 0.48.
    const double holeShare = seed <= 2 ? 0 : 0.08 * seed;
    const TTestGrid grid = RandomGrid(seed, 23, 17, holeShare);
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    double cells = 0;
    std::vector<std::pair<double, double>> samples;
    std::mt19937 random(seed);
    // Keeps each sample off the grid lines, so no sample sits on a cell's side.
    std::uniform_real_distribution<double> inCell(0.013, 0.987);
    for (int j = 0; j + 1 < 17; ++j)
      for (int i = 0; i + 1 < 23; ++i) {
        const TContourGrid& g = grid.Grid;
        // Only cells with all four corners present count. Each has area 1, so the bands' total
        // area must equal their number.
        if (std::isnan(g.At(i, j)) || std::isnan(g.At(i + 1, j)) || std::isnan(g.At(i, j + 1)) ||
            std::isnan(g.At(i + 1, j + 1)))
          continue;
        ++cells;
        for (int s = 0; s < 3; ++s) samples.push_back({i + inCell(random), j + inCell(random)});
      }
    const TContourBandSet set = ContourBands(grid.Grid, levels);
    double area = 0;
    for (const TContourPolygon& polygon : set.Polygons) area += PolygonArea(set, polygon);
    EXPECT_NEAR(area, cells, 1e-6);
    for (const auto& [x, y] : samples) {
      int covered = 0;
      for (const TContourPolygon& polygon : set.Polygons) covered += InsidePolygon(set, polygon, x, y);
      // A point in no polygon is a gap, and a point in two is an overlap.
      EXPECT_EQ(covered, 1) << "at " << x << "," << y;
    }
  }
}

TEST(ContourBands, NestedRegionsOfOneBandGetTheirOwnHoles) {
  // Ridges at radius 5 and 15 around a centre: band 1 (values 1 to 2) appears as a disc, a ring
  // around it (with a hole) and again further out; each hole belongs to the ring around it.
  const TTestGrid waves(41, 41, [](double x, double y) { return 1.5 + 1.2 * std::cos(Cone(x, y, 20, 20) * M_PI / 10); });
  const TContourBandSet set = ContourBands(waves.Grid, {1, 2});
  double area = 0;
  for (const TContourPolygon& polygon : set.Polygons) {
    EXPECT_GT(PolygonArea(set, polygon), 0);
    for (int r = polygon.FirstRing + 1; r < polygon.FirstRing + polygon.RingCount; ++r) {
      const TContourRing& hole = set.Rings[r];
      const TContourPoint& p = set.Points[hole.First];
      // A hole's first point must lie inside its own polygon's outline, not inside another region
      // of the band.
      EXPECT_TRUE(InsideRing(set, set.Rings[polygon.FirstRing], p.X, p.Y));
    }
    area += PolygonArea(set, polygon);
  }
  // Without holes, the three bands together cover the whole 40 x 40 span.
  EXPECT_NEAR(area, 40 * 40, 1e-6);
}

TEST(ContourBands, AGridOfHolesOrOneValueHasNoLinesButOneBand) {
  const TTestGrid holes(5, 5, [](double, double) { return std::nan(""); });
  EXPECT_TRUE(ContourBands(holes.Grid, {1}).Polygons.empty());
  const TTestGrid flat(5, 4, [](double, double) { return 3.0; });
  const TContourBandSet set = ContourBands(flat.Grid, {1, 2, 4});
  ASSERT_EQ(set.Polygons.size(), 1u);
  EXPECT_EQ(set.Polygons[0].Band, 2);
  // The flat value 3 lies between levels 2 and 4, so it falls in band 2, covering all 4 x 3 units
  // of the grid.
  EXPECT_DOUBLE_EQ(PolygonArea(set, set.Polygons[0]), 12);
}

}  // namespace
}  // namespace quil
