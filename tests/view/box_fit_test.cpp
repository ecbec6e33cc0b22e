/*
 * Checks FitBox, which works out a zoom and horizontal and vertical offsets so that a chart box
 * seen through a 3D view fits a screen area. Each test applies the returned fit to a
 * TView3DOptions, then measures the result with ProjectedBox, which projects the same chart, depth
 * and labels through that view.
 */
#include "view/box_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quil {
namespace {

// Sets the view to non-orthogonal with the given rotation, elevation and perspective, the state
// each fit starts from.
void Turn(TView3DOptions& view, double rotation, double elevation, int perspective) {
  view.SetOrthogonal(false);
  view.SetRotationFloat(rotation);
  view.SetElevationFloat(elevation);
  view.SetPerspective(perspective);
}

// The fitted box touches the area on two opposite sides and stays inside it on all four, from
// any side, with and without perspective, for a box much larger or smaller than the area.
TEST(BoxFitTest, TheFittedBoxFillsTheAreaAndStaysInsideIt) {
  const TRect area{40, 30, 600, 420};
  const std::vector<TFitPoint> labels{{10, 300, 0, 30, 8}};
  for (const TRect chart : {TRect{20, 20, 1900, 1000}, TRect{50, 40, 200, 120}})
    for (int perspective : {0, 15, 25})
      for (double rotation : {0.0, 30.0, 95.0, 200.0, 330.0})
        for (double elevation : {271.0, 300.0, 345.0}) {
          SCOPED_TRACE(std::to_string(rotation) + "/" + std::to_string(elevation) + "/" + std::to_string(perspective));
          TView3DOptions view;
          Turn(view, rotation, elevation, perspective);
          // The box is half as deep as the chart is wide: 940 for the chart 20..1900, 75 for the
          // chart 50..200.
          const int depth = chart.Width() / 2;
          const TBoxFit fit = FitBox(view, chart, depth, area, labels);
          view.SetZoomFloat(fit.Zoom);
          view.SetHorizOffset(fit.HorizOffset);
          view.SetVertOffset(fit.VertOffset);
          const TRect box = ProjectedBox(view, chart, depth, labels);
          // Two pixels of slack on each side allow for rounding in the projection.
          EXPECT_GE(box.Left, area.Left - 2);
          EXPECT_GE(box.Top, area.Top - 2);
          EXPECT_LE(box.Right, area.Right + 2);
          EXPECT_LE(box.Bottom, area.Bottom + 2);
          // A fit touches two opposite sides within six pixels: for this 560 x 390 area the box
          // must be at least 554 wide or at least 384 high.
          const bool fillsAcross = box.Width() >= area.Width() - 6;
          const bool fillsDown = box.Height() >= area.Height() - 6;
          EXPECT_TRUE(fillsAcross || fillsDown) << box.Width() << " x " << box.Height();
        }
}

TEST(BoxFitTest, ScaleZoomsAroundTheMiddleOfTheArea) {
  const TRect area{0, 0, 400, 300};
  const TRect chart{30, 30, 370, 270};
  TView3DOptions view;
  Turn(view, 330, 330, 25);
  const TBoxFit full = FitBox(view, chart, 200, area, {});
  // The extra argument 50 halves the zoom of the full fit, and the offsets must still centre the
  // box.
  const TBoxFit half = FitBox(view, chart, 200, area, {}, 50);
  EXPECT_NEAR(half.Zoom, full.Zoom / 2, 1e-9);
  view.SetZoomFloat(half.Zoom);
  view.SetHorizOffset(half.HorizOffset);
  view.SetVertOffset(half.VertOffset);
  const TRect box = ProjectedBox(view, chart, 200, {});
  // The middle of the area 0..400 by 0..300 is at (200, 150).
  EXPECT_NEAR((box.Left + box.Right) / 2.0, 200, 2);
  EXPECT_NEAR((box.Top + box.Bottom) / 2.0, 150, 2);
}

TEST(BoxFitTest, AnAreaWithoutRoomKeepsTheZoom) {
  TView3DOptions view;
  Turn(view, 330, 330, 25);
  // The area's Left and Right are both 10, so it has no width to fit into, and the zoom must come
  // back as 100.
  EXPECT_EQ(FitBox(view, {0, 0, 100, 100}, 50, {10, 10, 10, 50}, {}).Zoom, 100);
}

}  // namespace
}  // namespace quil
