/*
 * Draws the canvas's basic shapes on the graphics object's Cairo context: rectangles, ellipses,
 * polygons, lines, rounded rectangles, pies, arcs, donuts, curves, paths and gradient rectangles.
 * Each shape is either built straight into the context's current path and passed to
 * FillCurrentPath and StrokeCurrentPath, or built as a TGPPath and passed to FillPath and
 * DrawPath. The fill comes first, unless the brush is clear, and the outline second, when HasPen
 * allows it, so the stroke lies on top. Counter-clockwise, y-up angles are negated or mirrored
 * before they reach the path's arcs.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "canvas/gdiplus_canvas.h"
#include "canvas/gradient.h"
#include "core/rounding.h"

namespace quil {

namespace {

// Widens integer points to floats for paths and shape brushes; a null array or a count of zero or
// less gives an empty vector. Coordinates above 2^24 in size lose their low bits as float.
std::vector<TPointFloat> ToFloat(const TPoint* points, int count) {
  std::vector<TPointFloat> out;
  if (!points || count <= 0) return out;
  out.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) out.push_back({static_cast<float>(points[i].X), static_cast<float>(points[i].Y)});
  return out;
}

// For point types with lower-case x and y. It reads points[0] unchecked, so count must be at least
// one; every caller returns first on count <= 0.
template <class P>
void AppendPolygon(cairo_t* cr, const P* points, int count) {
  cairo_new_path(cr);
  cairo_move_to(cr, points[0].x, points[0].y);
  for (int i = 1; i < count; ++i) cairo_line_to(cr, points[i].x, points[i].y);
  cairo_close_path(cr);
}

// TPoint has capital X and Y. As an exact non-template match, this overload wins over the template
// for TPoint arrays.
void AppendPolygon(cairo_t* cr, const TPoint* points, int count) {
  cairo_new_path(cr);
  cairo_move_to(cr, points[0].X, points[0].Y);
  for (int i = 1; i < count; ++i) cairo_line_to(cr, points[i].X, points[i].Y);
  cairo_close_path(cr);
}

// Counter-clockwise angle (y up, 0..360) of a point seen from the centre of a box.
double RadialAngle(int x1, int y1, int x2, int y2, int x, int y) {
  // The centre's y minus the point's y, because screen y grows downward. For the box 0,0,100,100,
  // the point 50,0 gives atan2(50, 0) = 90, and 50,100 gives -90, lifted to 270.
  const double a = std::atan2((double(y1) + y2) / 2 - y, x - (double(x1) + x2) / 2) * 180 / std::numbers::pi;
  return a < 0 ? a + 360 : a;
}

TGPRect BoxOf(int x1, int y1, int x2, int y2) { return {double(x1), double(y1), double(x2) - x1, double(y2) - y1}; }

// TRectF holds edges, not a size, so right and bottom come from Right() and Bottom().
TRectF RectF(const TGPRect& r) {
  return {static_cast<float>(r.X), static_cast<float>(r.Y), static_cast<float>(r.Right()), static_cast<float>(r.Bottom())};
}

}  // namespace

// Fills the path (unless the brush is clear), then outlines it after the pen check over bounds.
void TGDIPlusCanvas::FillAndOutline(const TGPPath& path, const TRect& bounds) {
  if (Brush().Style() != bsClear) graphics_->FillPath(path, GBrush(bounds));
  if (HasPen(bounds)) graphics_->DrawPath(path, *gpPen_);
}

void TGDIPlusCanvas::Rectangle(int x0, int y0, int x1, int y1) {
  if (!graphics_) return;
  const TRect r = OrientRectangle({x0, y0, x1, y1});
  if (XorPen()) {
    XORRectangle(r);
    return;
  }
  cairo_t* cr = graphics_->Cr();
  if (Brush().Style() != bsClear) {
    const int w = Pen().Width();
    cairo_new_path(cr);
    // A stroke is centred on its path, so a pen of width w covers w/2 inside the edge. The fill
    // stops there, and its brush is sized to that inner box. For w = 4 and 0,0,100,50 the inner
    // box is 2,2,96,46.
    if (PenDraws() && w > 1) {
      const double h = w / 2.0;
      const TGPRect inner{r.Left + h, r.Top + h, r.Width() - 2 * h, r.Height() - 2 * h};
      cairo_rectangle(cr, inner.X, inner.Y, inner.Width, inner.Height);
      graphics_->FillCurrentPath(GBrush(Brush(), RectF(inner)));
    } else {
      cairo_rectangle(cr, r.Left, r.Top, r.Width(), r.Height());
      graphics_->FillCurrentPath(GBrush(r));
    }
  }
  if (HasPen(r)) {
    cairo_new_path(cr);
    cairo_rectangle(cr, r.Left, r.Top, r.Width(), r.Height());
    graphics_->StrokeCurrentPath(*gpPen_);
  }
}

void TGDIPlusCanvas::FillRect(const TRect& rect) {
  if (!graphics_ || Brush().Style() == bsClear) return;
  cairo_t* cr = graphics_->Cr();
  cairo_new_path(cr);
  cairo_rectangle(cr, rect.Left, rect.Top, rect.Width(), rect.Height());
  graphics_->FillCurrentPath(GBrush(rect));
}

void TGDIPlusCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (!graphics_) return;
  // Needed before the fill, because whether an outline shows decides the fill's inset.
  const bool outline = HasPen(TRect{x1, y1, x2, y2});
  if (Brush().Style() != bsClear) {
    const int w = Pen().Width();
    // Same inset as Rectangle: for w = 3 the box shrinks by 1.5 on each side, and the brush spans
    // that box.
    const double h = outline && w > 1 ? w / 2.0 : 0;
    const TGPRect box{x1 + h, y1 + h, double(x2) - x1 - 2 * h, double(y2) - y1 - 2 * h};
    TGPPath fill;
    fill.AddEllipse(box);
    graphics_->FillPath(fill, h > 0 ? GBrush(Brush(), RectF(box)) : GBrush(TRect{x1, y1, x2, y2}));
  }
  if (!outline) return;
  // The fill is already drawn here; the XOR canvas then draws the ellipse with this canvas's brush
  // and pen.
  if (XorPen()) {
    CheckXorCanvas();
    IXORCanvas->AssignBrush(Brush(), Brush().BackColor());
    IXORCanvas->AssignVisiblePenColor(Pen(), Pen().Color());
    IXORCanvas->Ellipse(x1, y1, x2, y2);
    return;
  }
  TGPPath path;
  path.AddEllipse(BoxOf(x1, y1, x2, y2));
  graphics_->DrawPath(path, *gpPen_);
}

void TGDIPlusCanvas::Polygon(const TPoint* points, int count) {
  if (!graphics_ || !points || count <= 0) return;
  // When InsideConvexClip holds for all points, drawing goes to the unclipped context until the
  // scope ends at any return below.
  const TGPUnclippedScope unclipped(*graphics_, InsideConvexClip(points, count));
  cairo_t* cr = graphics_->Cr();
  if (Brush().Style() != bsClear) {
    AppendPolygon(cr, points, count);
    if (Brush().HasGradient()) {
      const std::vector<TPointFloat> f = ToFloat(points, count);
      graphics_->FillCurrentPath(ShapeBrush(f.data(), count));
    } else {
      graphics_->FillCurrentPath(GBrush());
    }
  }
  if (!HasPen(points, count, false)) return;
  // The XOR canvas takes the outline only when it or this canvas has a reference canvas; otherwise
  // even an XOR pen strokes here with gpPen_.
  if (XorPen() && (IXORCanvas->ReferenceCanvas() || ReferenceCanvas())) {
    CheckXorCanvas();
    IXORCanvas->AssignBrush(Brush(), Brush().BackColor());
    IXORCanvas->AssignVisiblePenColor(Pen(), Pen().Color());
    IXORCanvas->Polygon(points, count);
    return;
  }
  // Rebuilt, because the fill consumed the path.
  AppendPolygon(cr, points, count);
  graphics_->StrokeCurrentPath(*gpPen_);
}

void TGDIPlusCanvas::PolygonFloat(const TPointFloat* points, int count) {
  if (!graphics_ || !points || count <= 0) return;
  cairo_t* cr = graphics_->Cr();
  if (Brush().Style() != bsClear) {
    AppendPolygon(cr, points, count);
    graphics_->FillCurrentPath(ShapeBrush(points, count));
  }
  if (!HasPen(points, count)) return;
  AppendPolygon(cr, points, count);
  graphics_->StrokeCurrentPath(*gpPen_);
}

void TGDIPlusCanvas::Polyline(const TPoint* points, int count) {
  if (!graphics_ || !points || count <= 0 || !HasPen(points, count, false)) return;
  const std::vector<TPointFloat> f = ToFloat(points, count);
  TGPPath path;
  path.AddLines(f.data(), count);
  graphics_->DrawPath(path, *gpPen_);
}

void TGDIPlusCanvas::PolylineFloat(const TPointFloat* points, int count) {
  if (!graphics_ || !points || count <= 0 || !HasPen(points, count)) return;
  TGPPath path;
  path.AddLines(points, count);
  graphics_->DrawPath(path, *gpPen_);
}

TGPPath TGDIPlusCanvas::RoundRectPath(const TRect& r, int x, int y) {
  // Corner ellipse size, rounded down to even, capped at the side, and at least 1. For a 100 x 40
  // rect with x = 15 and y = 60, this gives w = 14 and h = 40.
  const int width = std::abs(r.Right - r.Left), height = std::abs(r.Bottom - r.Top);
  const int w = std::max(1, std::min(2 * (x / 2), width));
  const int h = std::max(1, std::min(2 * (y / 2), height));
  TGPPath path;
  path.AddArc({double(r.Right - w), double(r.Top), double(w), double(h)}, 270, 90);
  path.AddArc({double(r.Right - w), double(r.Bottom - h), double(w), double(h)}, 0, 90);
  path.AddArc({double(r.Left), double(r.Bottom - h), double(w), double(h)}, 90, 90);
  path.AddArc({double(r.Left), double(r.Top), double(w), double(h)}, 180, 90);
  path.CloseFigure();
  return path;
}

void TGDIPlusCanvas::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
  if (!graphics_) return;
  TRect r{x1, y1, x2, y2};
  // Without anti_, the right and bottom edges move in one pixel, for both the path and the bounds
  // given to the brush and pen.
  if (!anti_) {
    --r.Right;
    --r.Bottom;
  }
  FillAndOutline(RoundRectPath(r, x3, y3), r);
}

void TGDIPlusCanvas::RoundRectWithZ(const TRect& r, int x, int y, int z) {
  // Off the orthogonal view, RectangleWithZ draws it instead, with no corner radii.
  if (!IsOrthogonal()) {
    RectangleWithZ(r, z);
    return;
  }
  const TRect p = CalcRect3D(r, z);
  RoundRect(p.Left, p.Top, p.Right, p.Bottom, x, y);
}

// An end of 0 means 360. Start 30, end 120 gives sweep 90 and start 330 - 90 = 240. Start 300, end
// 60 wraps to sweep 360 - 300 + 60 = 120 and start -60. Start and end both 0 give a full 360
// sweep.
TGPArcAngles TGDIPlusCanvas::FixAngles(double startAngle, double endAngle) {
  const double e = endAngle == 0 ? 360 : endAngle;
  TGPArcAngles a;
  a.Start = 360 - startAngle;
  a.Sweep = startAngle <= e ? e - startAngle : 360 - startAngle + endAngle;
  a.Start -= a.Sweep;
  return a;
}

void TGDIPlusCanvas::Pie(const TRect& r, double startAngle, double endAngle) {
  if (!graphics_) return;
  const TGPArcAngles a = FixAngles(startAngle, endAngle);
  const TGPRect box = MakeRect(r);
  TGPPath pie;
  pie.AddPie(box, a.Start, a.Sweep);
  if (Brush().Style() != bsClear) graphics_->FillPath(pie, ShapeBrush(ToRectF(r)));
  if (!HasPen(r)) return;
  // A full sweep is outlined as the ellipse rather than as the pie figure.
  if (a.Sweep == 360) {
    TGPPath ellipse;
    ellipse.AddEllipse(box);
    graphics_->DrawPath(ellipse, *gpPen_);
  } else {
    graphics_->DrawPath(pie, *gpPen_);
  }
}

void TGDIPlusCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  // The points give only directions from the box centre. The wedge runs counter-clockwise from the
  // first to the second, wrapping through 0 as in FixAngles.
  Pie(TRect{x1, y1, x2, y2}, RadialAngle(x1, y1, x2, y2, x3, y3), RadialAngle(x1, y1, x2, y2, x4, y4));
}

void TGDIPlusCanvas::Arc(int left, int top, int right, int bottom, double startAngle, double endAngle) {
  if (!graphics_ || !HasPen(TRect{left, top, right, bottom})) return;
  TGPPath path;
  // Negated without any wrap: start 0, end 90 gives sweep -90, and an end below the start sweeps
  // the other way. The top is the smaller of top and bottom, and the sizes are absolute.
  path.AddArc({double(left), double(std::min(top, bottom)), std::abs(double(right) - left), std::abs(double(bottom) - top)},
              -startAngle, -(endAngle - startAngle));
  graphics_->DrawPath(path, *gpPen_);
}

void TGDIPlusCanvas::Arc(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY) {
  if (Pen().Style() == psClear) return;
  Arc(left, top, right, bottom, RadialAngle(left, top, right, bottom, startX, startY),
      RadialAngle(left, top, right, bottom, endX, endY));
}

// The arc runs counter-clockwise from the first radial to the second, or clockwise when asked;
// the pen position ends where the arc does.
void TGDIPlusCanvas::ArcTo(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, bool clockWise) {
  if (!graphics_) return;
  const double from = RadialAngle(x1, y1, x2, y2, x3, y3), to = RadialAngle(x1, y1, x2, y2, x4, y4);
  // Normalised to 0..360: from 350 to 10 gives fmod(20, 360) = 20, or -340 when clockwise. Equal
  // angles give 0, or -360 when clockwise.
  double sweep = std::fmod(to - from + 360, 360);
  if (clockWise) sweep -= 360;
  TGPPath path;
  path.AddArc(BoxOf(x1, y1, x2, y2), -from, -sweep);
  // Read before drawing, so the pen position moves even when nothing is stroked.
  const TPointFloat end = path.LastPoint();
  if (HasPen(TRect{x1, y1, x2, y2})) graphics_->DrawPath(path, *gpPen_);
  x_ = QuilRound(end.x);
  y_ = QuilRound(end.y);
}

TGPPath TGDIPlusCanvas::DonutPath(double xCenter, double yCenter, double xRadius, double yRadius, double startAngle,
                                  double endAngle, double holePercent) {
  // Radians back to degrees, mirrored: start 0 and end pi/2 give s = 360 and e = 270.
  const double s = 360 - startAngle * 180 / std::numbers::pi;
  const double e = 360 - endAngle * 180 / std::numbers::pi;
  const TGPRect outer{xCenter - xRadius, yCenter - yRadius, 2 * xRadius, 2 * yRadius};
  TGPPath path;
  // The outer arc runs from s to e and the inner arc back from e to s; closing joins them into a
  // ring segment. A holePercent of 50 halves both radii.
  if (holePercent > 0) {
    const double rx = holePercent * xRadius * 0.01, ry = holePercent * yRadius * 0.01;
    path.AddArc(outer, s, e - s);
    path.AddArc({xCenter - rx, yCenter - ry, 2 * rx, 2 * ry}, e, s - e);
    path.CloseFigure();
  } else {
    path.AddPie(outer, e, s - e);
  }
  return path;
}

void TGDIPlusCanvas::Donut(int xCenter, int yCenter, int xRadius, int yRadius, double startAngle, double endAngle,
                           double holePercent) {
  if (!graphics_) return;
  // Degrees in, radians to DonutPath; the outer box bounds the brush and the pen.
  const double toRadians = std::numbers::pi / 180;
  const TGPPath path =
      DonutPath(xCenter, yCenter, xRadius, yRadius, startAngle * toRadians, endAngle * toRadians, holePercent);
  FillAndOutline(path, {xCenter - xRadius, yCenter - yRadius, xCenter + xRadius, yCenter + yRadius});
}

void TGDIPlusCanvas::Curve(const std::vector<TPoint>& points, float tension, bool closed, float) {
  if (!graphics_ || points.empty()) return;
  const int n = static_cast<int>(points.size());
  const std::vector<TPointFloat> f = ToFloat(points.data(), n);
  // The area is filled as a closed curve even when closed is false; closed only shapes the
  // outline.
  if (Brush().Style() != bsClear) {
    TGPPath area;
    area.AddClosedCurve(f.data(), n, tension);
    graphics_->FillPath(area, ShapeBrush(f.data(), n));
  }
  if (!HasPen(points.data(), n, true)) return;
  TGPPath line;
  if (closed)
    line.AddClosedCurve(f.data(), n, tension);
  else
    line.AddCurve(f.data(), n, tension);
  graphics_->DrawPath(line, *gpPen_);
}

void TGDIPlusCanvas::Path(const TGPPath& path) {
  if (!graphics_) return;
  if (Brush().Style() != bsClear) {
    const std::vector<TPointFloat>& p = path.Points();
    // A gradient brush is given the path's own points; the pen check gets none.
    graphics_->FillPath(path, Brush().HasGradient() ? GBrush(Brush(), p.data(), static_cast<int>(p.size())) : GBrush());
  }
  if (HasPen(static_cast<const TPointFloat*>(nullptr), 0)) graphics_->DrawPath(path, *gpPen_);
}

// The fill uses a gradient of its own, so the canvas brush keeps whatever gradient it had.
void TGDIPlusCanvas::GradientFill(const TRect& rect, TColor startColor, TColor endColor, TGradientDirection direction,
                                  int balance, int radialX, int radialY) {
  if (!graphics_) return;
  TQuilBrush brush;
  TQuilGradient& g = brush.Gradient();
  g.SetStartColor(startColor);
  g.SetEndColor(endColor);
  // No mid colour gives a two-colour gradient. The pen and the canvas brush style are never
  // consulted.
  g.SetMidColor(clNone);
  g.SetDirection(direction);
  g.SetBalance(balance);
  g.SetRadialX(radialX);
  g.SetRadialY(radialY);
  g.SetVisible(true);
  cairo_t* cr = graphics_->Cr();
  cairo_new_path(cr);
  cairo_rectangle(cr, rect.Left, rect.Top, rect.Width(), rect.Height());
  graphics_->FillCurrentPath(GBrush(brush, ToRectF(rect)));
}

}  // namespace quil
