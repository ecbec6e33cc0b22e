/*
 * Checks ContourLines, which traces the lines of given levels through a grid of values and returns
 * them as one shared list of points cut into pieces, each with its level index, whether it closes,
 * and its first point and count. The grids are cones, planes, saddles, holed and NaN grids whose
 * lines are known, so positions, directions, orientation and counts can be checked exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "series/contour/contour_lines.h"
#include "series/contour/contour_test_grids.h"

namespace quil {
namespace {

// A piece is the range First to First + Count of the set's shared point array.
std::vector<TContourPoint> PointsOf(const TContourLineSet& set, const TContourPiece& piece) {
  return {set.Points.begin() + piece.First, set.Points.begin() + piece.First + piece.Count};
}

TEST(ContourLines, ConeGivesOneClosedCircleAtEachLevel) {
  const TTestGrid cone(41, 41, [](double x, double y) { return Cone(x, y, 20, 20); });
  const std::vector<double> levels = {3.3, 7.5, 12, 18.2};
  const TContourLineSet set = ContourLines(cone.Grid, levels);
  // A cone has one ring per level, so exactly one piece for each of the four levels, in level
  // order.
  ASSERT_EQ(set.Pieces.size(), levels.size());
  for (std::size_t k = 0; k < levels.size(); ++k) {
    const TContourPiece& piece = set.Pieces[k];
    SCOPED_TRACE(testing::Message() << "level " << levels[k]);
    // Level holds the index into the levels vector, not the level's value.
    EXPECT_EQ(piece.Level, static_cast<int>(k));
    EXPECT_TRUE(piece.Closed);
    // The cone's value is the distance from the centre, so each point lies within 0.5 of the
    // circle of radius equal to the level.
    for (const TContourPoint& p : PointsOf(set, piece)) EXPECT_NEAR(Cone(p.X, p.Y, 20, 20), levels[k], 0.5);
    // Higher values lie on the left of the direction: outward on a cone, so clockwise.
    EXPECT_LT(DoubleSignedArea(set.Points.data() + piece.First, piece.Count), 0);
    // Half the negated doubled area is the enclosed area, within 2% of pi r squared; level 12
    // should enclose about 452.
    EXPECT_NEAR(-DoubleSignedArea(set.Points.data() + piece.First, piece.Count) / 2, M_PI * levels[k] * levels[k],
                0.02 * M_PI * levels[k] * levels[k]);
  }
}

TEST(ContourLines, PlaneGivesStraightParallelLinesAtTheirPositions) {
  // z = 2x + 10 over 11 x 6 nodes: level v is the vertical line x = (v - 10) / 2.
  const TTestGrid plane(11, 6, [](double x, double) { return 2 * x + 10; });
  const std::vector<double> levels = {11, 15.5, 29};
  const TContourLineSet set = ContourLines(plane.Grid, levels);
  ASSERT_EQ(set.Pieces.size(), 3u);
  for (const TContourPiece& piece : set.Pieces) {
    // Level 15.5, for example, is the line x = 2.75; each line crosses all six rows, so it has six
    // points.
    const double x = (levels[piece.Level] - 10) / 2;
    EXPECT_FALSE(piece.Closed);
    const auto points = PointsOf(set, piece);
    ASSERT_EQ(points.size(), 6u);
    for (std::size_t j = 0; j < points.size(); ++j) {
      EXPECT_NEAR(points[j].X, x, 1e-12);
      EXPECT_DOUBLE_EQ(points[j].Y, 5.0 - j);  // higher x on the left: the line runs down
    }
  }
}

TEST(ContourLines, LevelsOutsideTheValuesOrOnAFlatGridDrawNothing) {
  const TTestGrid plane(5, 5, [](double x, double y) { return x + y; });
  // Levels -3 and 100 lie outside the values 0..8 and 8 is only reached at a corner node; none of
  // them gives a piece.
  EXPECT_TRUE(ContourLines(plane.Grid, {-3, 8, 100}).Pieces.empty());
  const TTestGrid flat(5, 5, [](double, double) { return 2.0; });
  // On a flat grid even the level equal to every value, 2, draws nothing.
  EXPECT_TRUE(ContourLines(flat.Grid, {1, 2, 3}).Pieces.empty());
  const TContourLineSet set = ContourLines(plane.Grid, {-3, 4, 100});
  ASSERT_EQ(set.Pieces.size(), 1u);
  // Only level 4 draws, and its piece carries its index 1 in the given list.
  EXPECT_EQ(set.Pieces[0].Level, 1);
}

TEST(ContourLines, SaddleCellsAreResolvedByTheirCentre) {
  // z = x * y around the centre of a 2 x 2 grid of cells: the level 0 lines cross there; a
  // level just above 0 separates the high corners, one just below joins them.
  const TTestGrid saddle(3, 3, [](double x, double y) { return (x - 1) * (y - 1) + 0.01 * (x == 1 && y == 1); });
  // One cell with corners 1, -1, -1, 1, from 4(x - 0.5)(y - 0.5); the mean of its corners, 0,
  // decides the saddle.
  const TTestGrid single(2, 2, [](double x, double y) { return (x - 0.5) * (y - 0.5) * 4; });
  for (const double level : {0.5, -0.5}) {
    const TContourLineSet set = ContourLines(single.Grid, {level});
    SCOPED_TRACE(testing::Message() << "level " << level);
    // Every edge joins a high and a low corner, so each of the two levels cuts all four edges into
    // two two-point pieces.
    ASSERT_EQ(set.Pieces.size(), 2u);
    for (const TContourPiece& piece : set.Pieces) {
      ASSERT_EQ(piece.Count, 2);
      const auto p = PointsOf(set, piece);
      // Each line cuts off the corner whose class differs from the centre's (mean 0).
      const double cornerX = std::round((p[0].X + p[1].X) / 2), cornerY = std::round((p[0].Y + p[1].Y) / 2);
      const double corner = (cornerX - 0.5) * (cornerY - 0.5) * 4;
      // At 0.5 the centre is low, so the cut corners are the high ones (1 >= 0.5); at -0.5 the
      // centre is high and the cut corners are the low ones.
      EXPECT_EQ(corner >= level, level > 0) << cornerX << "," << cornerY;
    }
  }
  // On the 3 x 3 saddle the level 0.005 lies between the 0 of the middle row and column and the
  // centre node's 0.01, and still draws lines.
  EXPECT_FALSE(ContourLines(saddle.Grid, {0.005}).Pieces.empty());
}

TEST(ContourLines, TheSameCornersGiveTheSameJoinWhereverTheCellIs) {
  const double corners[4] = {1, -1, -1, 1};
  const TTestGrid a(2, 2, [&](double x, double y) { return corners[static_cast<int>(x + 2 * y)]; });
  // b holds the same four corners in the cell at columns 2..3 and rows 1..2, with 5 everywhere
  // else, which adds lines of its own round them.
  const TTestGrid b(4, 3, [&](double x, double y) {
    return x >= 2 && y >= 1 ? corners[static_cast<int>(x - 2 + 2 * (y - 1))] : 5.0;
  });
  const TContourLineSet la = ContourLines(a.Grid, {0});
  const TContourLineSet lb = ContourLines(b.Grid, {0.0});
  ASSERT_EQ(la.Pieces.size(), 2u);
  ASSERT_GE(lb.Pieces.size(), 1u);
  for (const TContourPiece& piece : la.Pieces)
    for (const TContourPoint& p : PointsOf(la, piece)) {
      bool found = false;
      // Every point of a's lines must appear among b's shifted by (2, 1), so the saddle is joined
      // the same way in either place.
      for (const TContourPoint& q : lb.Points) found |= std::abs(q.X - p.X - 2) < 1e-6 && std::abs(q.Y - p.Y - 1) < 1e-6;
      EXPECT_TRUE(found) << p.X << "," << p.Y;
    }
}

TEST(ContourLines, HolesEndLinesAtTheirBorder) {
  TTestGrid cone(21, 21, [](double x, double y) { return Cone(x, y, 10, 10); });
  // A hole node at (16, 10) removes the four cells around it, across the circle of radius 6.
  cone.Hole(16, 10);
  const TContourLineSet set = ContourLines(cone.Grid, {6});
  // The circle of radius 6 round (10, 10) runs through the removed cells, so it opens into one
  // piece instead of closing.
  ASSERT_EQ(set.Pieces.size(), 1u);
  const TContourPiece& piece = set.Pieces[0];
  EXPECT_FALSE(piece.Closed);
  const auto points = PointsOf(set, piece);
  for (const TContourPoint& p : {points.front(), points.back()}) {
    EXPECT_NEAR(Cone(p.X, p.Y, 10, 10), 6, 0.5);
    // Both ends stop on the border of the removed cells, inside the square 15..17 by 9..11.
    EXPECT_TRUE(p.X >= 15 && p.X <= 17 && p.Y >= 9 && p.Y <= 11) << p.X << "," << p.Y;
  }
  for (const TContourPoint& p : points) EXPECT_FALSE(p.X > 15 && p.X < 17 && p.Y > 9 && p.Y < 11);
  // A grid of NaN values has no cell to trace, so no piece comes out.
  EXPECT_TRUE(ContourLines(TTestGrid(4, 4, [](double, double) { return std::nan(""); }).Grid, {0}).Pieces.empty());
}

TEST(ContourLines, ALevelThroughNodesRunsOnceAlongThem) {
  const TTestGrid plane(6, 4, [](double x, double) { return x; });
  const TContourLineSet set = ContourLines(plane.Grid, {2});
  ASSERT_EQ(set.Pieces.size(), 1u);
  // Level 2 equals the values on the whole column x = 2; the line runs once along its four nodes,
  // not once for the cells on each side.
  EXPECT_EQ(set.Pieces[0].Count, 4);
  for (const TContourPoint& p : PointsOf(set, set.Pieces[0])) EXPECT_NEAR(p.X, 2, 1e-6);
}

// Evenly spaced levels are classified by division, others by search: both must agree with the
// levels exactly, also for values right at a level.
TEST(ContourLines, EvenAndUnevenLevelsFindTheSameLines) {
  // Values are rounded to tenths, so many nodes sit exactly on a level.
  const TTestGrid grid(30, 20, [](double x, double y) { return std::round(std::sin(x * 0.3) * std::cos(y * 0.2) * 40) / 10; });
  const std::vector<double> even = {-3, -2, -1, 0, 1, 2, 3};
  const TContourLineSet a = ContourLines(grid.Grid, even);
  ASSERT_FALSE(a.Pieces.empty());
  for (std::size_t k = 0; k < even.size(); ++k) {
    std::vector<double> uneven = even;
    // The extra level, 0.05 below level k, makes the levels uneven and shifts the indices from k
    // on.
    uneven.insert(uneven.begin() + k, even[k] - 0.05);
    const TContourLineSet b = ContourLines(grid.Grid, uneven);
    std::vector<TContourPoint> pa, pb;
    for (const TContourPiece& p : a.Pieces)
      for (const TContourPoint& q : PointsOf(a, p)) pa.push_back(q);
    // Pieces of the inserted level, now at index k, are left out; the others must give exactly the
    // same points.
    for (const TContourPiece& p : b.Pieces)
      if (p.Level != static_cast<int>(k))
        for (const TContourPoint& q : PointsOf(b, p)) pb.push_back(q);
    // Sorting by position makes the comparison ignore the order of pieces and of their points.
    const auto byPosition = [](const TContourPoint& l, const TContourPoint& r) { return l.X < r.X || (l.X == r.X && l.Y < r.Y); };
    std::sort(pa.begin(), pa.end(), byPosition);
    std::sort(pb.begin(), pb.end(), byPosition);
    EXPECT_EQ(pa, pb) << "with a level added before level " << k;
  }
}

}  // namespace
}  // namespace quil
