#pragma once

#include <span>

#include "canvas/view3d_options.h"
#include "core/geometry.h"

namespace quil {

// A point of chart space (x right, y down, z into the screen) that must show on screen, with the
// room that text anchored there takes around it.
struct TFitPoint {
  int X = 0;
  int Y = 0;
  int Z = 0;
  int MarginX = 0;
  int MarginY = 0;
};

// The zoom (percent) and offsets that bring a turned 3D box into an area of the window.
struct TBoxFit {
  double Zoom = 100;
  int HorizOffset = 0;
  int VertOffset = 0;
};

// The 3D box over chartRect, depth pixels deep, as view projects it, scaled and moved so that
// its corners and the points (with their margins) fill area as far as they can and sit in its
// middle; scale (percent) then zooms the whole in or out around that middle. The view's own
// zoom and offsets are ignored. Perspective grows with the zoom, so the fit is found in a few
// rounds; a box too small to measure keeps zoom 100.
TBoxFit FitBox(const TView3DOptions& view, const TRect& chartRect, int depth, const TRect& area,
               std::span<const TFitPoint> points, double scale = 100);

// The screen rectangle that the box and the points take under view as it is (its zoom and
// offsets included).
TRect ProjectedBox(const TView3DOptions& view, const TRect& chartRect, int depth, std::span<const TFitPoint> points);

}  // namespace quil
