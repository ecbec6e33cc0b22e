/*
 * Fits a projected 3D box into a screen area and measures the rectangle such a box takes. Both
 * functions add the box's eight corners to the caller's points, project them all with a
 * TProjection built from a view, and take their bounding rectangle, widened by each point's screen
 * margins. FitBox re-projects several times, correcting the zoom each round, and then centres the
 * box in the area by offsets taken from the final bounds.
 */
#include "view/box_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "canvas/projection.h"
#include "core/rounding.h"

namespace quil {

namespace {

// Starts inverted, so the first Add sets all four sides.
struct TBounds {
  double Left = std::numeric_limits<double>::max();
  double Top = std::numeric_limits<double>::max();
  double Right = std::numeric_limits<double>::lowest();
  double Bottom = std::numeric_limits<double>::lowest();

  // A point at (50, 20) with margins 10 and 4 covers x 40 to 60 and y 16 to 24.
  void Add(double x, double y, double mx, double my) {
    Left = std::min(Left, x - mx);
    Right = std::max(Right, x + mx);
    Top = std::min(Top, y - my);
    Bottom = std::max(Bottom, y + my);
  }
  double Width() const { return Right - Left; }
  double Height() const { return Bottom - Top; }
};

// The corners are every mix of chartRect's left or right, top or bottom, and z 0 or depth, each
// with no margin.
std::vector<TFitPoint> WithCorners(const TRect& r, int depth, std::span<const TFitPoint> points) {
  std::vector<TFitPoint> all(points.begin(), points.end());
  for (int x : {r.Left, r.Right})
    for (int y : {r.Top, r.Bottom})
      for (int z : {0, depth}) all.push_back({x, y, z, 0, 0});
  return all;
}

// Calc3DPos rewrites screen in place from the point's x, y and z; margins are added after
// projection, in screen pixels.
TBounds Project(const TView3DOptions& view, const TRect& chartRect, int depth, std::span<const TFitPoint> points) {
  TProjection projection;
  projection.InitView(&view, true);
  projection.SetCentre(depth, chartRect, &view);
  TBounds bounds;
  for (const TFitPoint& p : points) {
    TPointFloat screen{static_cast<float>(p.X), static_cast<float>(p.Y)};
    projection.Calc3DPos(screen, static_cast<float>(p.Z));
    bounds.Add(screen.x, screen.y, p.MarginX, p.MarginY);
  }
  return bounds;
}

}  // namespace

TBoxFit FitBox(const TView3DOptions& view, const TRect& chartRect, int depth, const TRect& area,
               std::span<const TFitPoint> points, double scale) {
  // Offsets are zeroed so the bounds measure the box alone, and the offsets computed at the end
  // are the whole shift.
  const std::vector<TFitPoint> all = WithCorners(chartRect, depth, points);
  TView3DOptions trial;
  trial.Assign(view);
  trial.SetHorizOffset(0);
  trial.SetVertOffset(0);
  TBoxFit fit;
  double zoom = 100;
  // Each round multiplies the zoom by the tighter ratio: area 400x300 and bounds 200x100 at zoom
  // 100 give 2 and 3, so zoom 200.
  for (int round = 0; round < 8; ++round) {
    trial.SetZoomFloat(zoom);
    const TBounds b = Project(trial, chartRect, depth, all);
    // The margins do not grow with the zoom: only the box's own extent is scaled.
    if (b.Width() < 1 || b.Height() < 1 || area.Width() <= 0 || area.Height() <= 0) return fit;
    const double fx = area.Width() / b.Width();
    const double fy = area.Height() / b.Height();
    zoom *= std::min(fx, fy);
  }
  // Scale is a percent applied after the fit: 50 halves the fitted zoom.
  zoom *= scale / 100;
  trial.SetZoomFloat(zoom);
  const TBounds b = Project(trial, chartRect, depth, all);
  fit.Zoom = zoom;
  // The shift between the area's centre and the projected box's centre: area centre x 300 and box
  // centre x 250 give HorizOffset 50.
  fit.HorizOffset = QuilRound((area.Left + area.Right) / 2.0 - (b.Left + b.Right) / 2.0);
  fit.VertOffset = QuilRound((area.Top + area.Bottom) / 2.0 - (b.Top + b.Bottom) / 2.0);
  return fit;
}

// The view is used as it is, and the bounds are rounded outward so the rectangle covers fractional
// edges.
TRect ProjectedBox(const TView3DOptions& view, const TRect& chartRect, int depth, std::span<const TFitPoint> points) {
  const TBounds b = Project(view, chartRect, depth, WithCorners(chartRect, depth, points));
  return {static_cast<int>(std::floor(b.Left)), static_cast<int>(std::floor(b.Top)),
          static_cast<int>(std::ceil(b.Right)), static_cast<int>(std::ceil(b.Bottom))};
}

}  // namespace quil
