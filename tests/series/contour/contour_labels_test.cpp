/*
 * Checks where contour labels go and how lines are cut around them. PlaceContourLabels takes
 * numbered lines, one label size per number, and the drawing area, and returns label boxes.
 * OutsideBoxes splits a line into the parts that lie outside given boxes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "series/contour/contour_labels.h"

namespace quil {
namespace {

// A horizontal line at y 100, starting at x 10.
std::vector<TPointFloat> Straight(float length) { return {{10, 100}, {10 + length / 2, 100}, {10 + length, 100}}; }

// A line that turns by a right angle every 10 pixels: never straight over a label's length.
std::vector<TPointFloat> Zigzag(int turns) {
  std::vector<TPointFloat> points{{10, 100}};
  for (int i = 1; i <= turns; ++i) points.push_back({10.0f + 10 * i, i % 2 ? 110.0f : 100.0f});
  return points;
}

TEST(ContourLabels, GoWhereALineIsLongAndStraightEnough) {
  const TLabelBox area{0, 0, 2000, 400};
  const std::vector<TPointFloat> sizes{{40, 16}};
  struct Case {
    const char* Says;
    std::vector<TPointFloat> Line;
    int Labels;
  };
  // Labels are 40 wide: 110 is under three widths and gets none, 130 is just over and gets one,
  // and 1000 gets four.
  const std::vector<Case> cases = {
      {"shorter than three labels", Straight(110), 0},
      {"just long enough for one", Straight(130), 1},
      {"one every 300 pixels", Straight(1000), 4},
      {"never straight", Zigzag(100), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Says);
    const std::vector<TContourLabel> labels = PlaceContourLabels({{0, &c.Line}}, sizes, area);
    ASSERT_EQ(static_cast<int>(labels.size()), c.Labels);
    for (const TContourLabel& label : labels) {
      // Each box is exactly the label's width and is centred on the line's height.
      EXPECT_NEAR(label.Box.Right - label.Box.Left, 40, 1e-9);
      EXPECT_NEAR((label.Box.Top + label.Box.Bottom) / 2, 100, 1e-4);
    }
    // Consecutive labels along one line start at least kLabelSpacing apart.
    for (std::size_t i = 1; i < labels.size(); ++i) EXPECT_GE(labels[i].Box.Left - labels[i - 1].Box.Left, kLabelSpacing);
  }
}

// Two crossing lines: the second line's labels keep clear of the first's, and none leaves the area.
TEST(ContourLabels, NeverOverlapEachOtherOrLeaveTheArea) {
  // The two lines cross at (200,100), where labels of both would collide.
  const std::vector<TPointFloat> across{{0, 100}, {400, 100}};
  const std::vector<TPointFloat> down{{200, 0}, {200, 400}};
  const std::vector<TPointFloat> sizes{{60, 20}, {60, 20}};
  const TLabelBox area{0, 0, 400, 400};
  const std::vector<TContourLabel> labels = PlaceContourLabels({{0, &across}, {1, &down}}, sizes, area);
  ASSERT_GE(labels.size(), 2u);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    EXPECT_TRUE(labels[i].Box.Left >= 0 && labels[i].Box.Right <= 400 && labels[i].Box.Top >= 0 && labels[i].Box.Bottom <= 400);
    for (std::size_t j = i + 1; j < labels.size(); ++j) EXPECT_FALSE(labels[i].Box.Overlaps(labels[j].Box)) << i << " " << j;
  }
}

TEST(ContourLabels, TheLineIsCutWhereItCrossesABox) {
  const std::vector<TPointFloat> line{{0, 0}, {100, 0}, {100, 100}};
  // The first box cuts x 40–60 out of the horizontal leg; the second cuts y 40–50 out of the
  // vertical leg. The corner (100,0) stays inside the middle part.
  const std::vector<std::vector<TPointFloat>> parts = OutsideBoxes(line, {{40, -5, 60, 5}, {95, 40, 105, 50}});
  const std::vector<std::vector<TPointFloat>> expected{
      {{0, 0}, {40, 0}}, {{60, 0}, {100, 0}, {100, 40}}, {{100, 50}, {100, 100}}};
  EXPECT_EQ(parts, expected);
  EXPECT_EQ(OutsideBoxes(line, {}), (std::vector<std::vector<TPointFloat>>{line}));
  // A box over the whole line leaves no part at all.
  EXPECT_TRUE(OutsideBoxes(line, {{-10, -10, 200, 200}}).empty());
}

}  // namespace
}  // namespace quil
