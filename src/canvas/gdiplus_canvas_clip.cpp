/*
 * Clips the backend graphics object to rectangles, rounded rectangles, ellipses and polygons,
 * saving the bounds of the clip before each so that UnClipRectangle can go back. Every clip call
 * passes through PushClipRect, which also forgets any remembered convex clip. ClipPolygon records
 * the polygon again when it is convex, not inverted and clipped onto an unclipped image surface.
 * InsideConvexClip uses that device-space polygon to decide whether a shape drawn with the current
 * pen lies wholly inside it.
 */
#include <algorithm>

#include "canvas/gdiplus_canvas.h"

namespace quil {

namespace {

// Converts the integer corners to floats; count must not exceed the points given.
TGPPath PolygonPath(const TPoint* points, int count) {
  std::vector<TPointFloat> f;
  for (int i = 0; i < count; ++i) f.push_back({static_cast<float>(points[i].X), static_cast<float>(points[i].Y)});
  TGPPath path;
  path.AddPolygon(f.data(), count);
  return path;
}

}  // namespace

void TGDIPlusCanvas::PushClipRect() {
  convexClip_.reset();
  convexClipDevice_.clear();
  IOldClipRect.push_back(graphics_->VisibleClipBounds());
}

bool TGDIPlusCanvas::Unclipped() const {
  cairo_t* cr = graphics_->Cr();
  cairo_surface_t* target = cairo_get_target(cr);
  // Only image surfaces have known pixel bounds, so any other target counts as clipped.
  if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return false;
  cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
  bool whole = false;
  // A clip that is not exactly one rectangle, or cannot be listed as rectangles, counts as
  // clipped.
  if (list->status == CAIRO_STATUS_SUCCESS && list->num_rectangles == 1) {
    double x0 = list->rectangles[0].x, y0 = list->rectangles[0].y;
    double x1 = x0 + list->rectangles[0].width, y1 = y0 + list->rectangles[0].height;
    cairo_user_to_device(cr, &x0, &y0);
    cairo_user_to_device(cr, &x1, &y1);
    double ox = 0, oy = 0;
    cairo_surface_get_device_offset(target, &ox, &oy);
    // The clip must cover the surface in device pixels after the device offset: on a 200×100
    // surface, a clip of (0,0,200,100) qualifies and (0,0,199,100) does not.
    whole = x0 - ox <= 0 && y0 - oy <= 0 && x1 - ox >= cairo_image_surface_get_width(target) &&
            y1 - oy >= cairo_image_surface_get_height(target);
  }
  cairo_rectangle_list_destroy(list);
  return whole;
}

namespace {

// Every consecutive triple must turn the same way, with collinear triples skipped, and 64-bit
// products avoid overflow. All-collinear input is not convex. For example, square
// (0,0),(2,0),(2,2),(0,2) gives +4 at each turn.
bool Convex(const TPoint* points, int count) {
  int sign = 0;
  for (int i = 0; i < count; ++i) {
    const TPoint& a = points[i];
    const TPoint& b = points[(i + 1) % count];
    const TPoint& c = points[(i + 2) % count];
    const int64_t turn = (int64_t(b.X) - a.X) * (int64_t(c.Y) - a.Y) - (int64_t(b.Y) - a.Y) * (int64_t(c.X) - a.X);
    if (turn == 0) continue;
    const int s = turn > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return sign != 0;
}

}  // namespace

// The rectangle reaches a pixel above and below its edges, as the plain canvas's clip does.
void TGDIPlusCanvas::ClipRectangle(const TRect& rect) {
  if (!graphics_) return;
  PushClipRect();
  // For example, a rectangle from y 10 to 20 clips from y 9 to 21.
  graphics_->IntersectClip({double(rect.Left), rect.Top - 1.0, double(rect.Width()), rect.Height() + 2.0});
}

void TGDIPlusCanvas::ClipRectangle(const TRect& rect, int roundX, int roundY) {
  // Zero or negative radii give a plain rectangle clip, with its extra pixel above and below.
  if (roundX <= 0 && roundY <= 0) {
    ClipRectangle(rect);
    return;
  }
  if (!graphics_) return;
  PushClipRect();
  graphics_->IntersectClip(RoundRectPath(rect, roundX, roundY));
}

void TGDIPlusCanvas::ClipEllipse(const TRect& rect, bool inverted) {
  if (!graphics_) return;
  PushClipRect();
  TGPPath path;
  path.AddEllipse(MakeRect(rect));
  if (inverted)
    graphics_->ExcludeClip(path);
  else
    graphics_->IntersectClip(path);
}

void TGDIPlusCanvas::ClipPolygon(const TPoint* points, int numPoints, bool inverted) {
  if (!graphics_) return;
  // Whether the surface is unclipped must be read before the new clip is intersected, because that
  // clip changes what Unclipped sees.
  const bool unclipped = !inverted && points && numPoints >= 3 && Unclipped();
  PushClipRect();
  if (unclipped && Convex(points, numPoints)) RememberConvexClip(points, numPoints);
  // Even with no points an entry is pushed, so UnClipRectangle stays balanced.
  const TGPPath path = points && numPoints > 0 ? PolygonPath(points, numPoints) : TGPPath{};
  if (inverted)
    graphics_->ExcludeClip(path);
  else
    graphics_->IntersectClip(path);
}

void TGDIPlusCanvas::RememberConvexClip(const TPoint* points, int count) {
  // Device points are taken under the current matrix, so transforms applied later do not move
  // them.
  convexClip_.emplace(points, points + count);
  cairo_t* cr = graphics_->Cr();
  double area = 0;
  for (int i = 0; i < count; ++i) {
    TFloatPoint p{double(points[i].X), double(points[i].Y)};
    cairo_user_to_device(cr, &p.x, &p.y);
    convexClipDevice_.push_back(p);
  }
  for (int i = 0; i < count; ++i) {
    const TFloatPoint& a = convexClipDevice_[static_cast<std::size_t>(i)];
    const TFloatPoint& b = convexClipDevice_[static_cast<std::size_t>((i + 1) % count)];
    area += a.x * b.y - b.x * a.y;
  }
  // A positive shoelace sum on y-down device pixels means clockwise on screen; reversing gives the
  // counter-clockwise order that InsideConvex expects.
  if (area > 0) std::reverse(convexClipDevice_.begin(), convexClipDevice_.end());
}

namespace {

// How far past its corners a closed outline reaches: half the pen for round and bevel joins,
// up to Cairo's miter limit (10) times that for miters.
double OutlineReach(const TQuilPen& pen, bool draws) {
  if (!draws) return 0;
  // Widths under 1 count as 1, so a hairline still reaches half a pixel.
  const double half = std::max(pen.Width(), 1) / 2.0;
  return pen.JoinStyle() == jsMitter ? 10 * half : half;
}

bool InsideConvex(const std::vector<TFloatPoint>& polygon, double x, double y) {
  const std::size_t n = polygon.size();
  for (std::size_t i = 0; i < n; ++i) {
    const TFloatPoint& a = polygon[i];
    const TFloatPoint& b = polygon[(i + 1) % n];
    // A positive cross product puts the point outside this edge; points on an edge count as
    // inside.
    if ((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x) > 0) return false;
  }
  return true;
}

}  // namespace

bool TGDIPlusCanvas::InsideConvexClip(const TPoint* points, int count) {
  if (convexClipDevice_.empty() || count <= 0) return false;
  cairo_matrix_t m;
  cairo_get_matrix(graphics_->Cr(), &m);
  // Any scale, rotation or shear rejects the shape, since the bounds are moved to device pixels
  // only by the translation.
  if (m.xx != 1 || m.yy != 1 || m.xy != 0 || m.yx != 0) return false;
  double x0 = points[0].X, y0 = points[0].Y, x1 = x0, y1 = y0;
  for (int i = 1; i < count; ++i) {
    x0 = std::min(x0, double(points[i].X));
    y0 = std::min(y0, double(points[i].Y));
    x1 = std::max(x1, double(points[i].X));
    y1 = std::max(y1, double(points[i].Y));
  }
  // Anti-aliasing touches the pixel beyond an edge; an aliased clip keeps a pixel whose centre
  // is inside, so half a pixel more.
  const double reach = OutlineReach(Pen(), PenDraws()) + 1.5;
  // For example, bounds (10,10)-(50,40), a 1-pixel round-join pen and a shift of (5,5) give reach
  // 2, so the corners (13,13) and (57,47) are tested.
  x0 += m.x0 - reach;
  y0 += m.y0 - reach;
  x1 += m.x0 + reach;
  y1 += m.y0 + reach;
  // Four corners suffice because a convex region that holds a box's corners holds the whole box.
  return InsideConvex(convexClipDevice_, x0, y0) && InsideConvex(convexClipDevice_, x1, y0) &&
         InsideConvex(convexClipDevice_, x1, y1) && InsideConvex(convexClipDevice_, x0, y1);
}

// Only the bounds of an earlier clip are kept: a nested clip ends by going back to the
// rectangle around the one before it.
void TGDIPlusCanvas::UnClipRectangle() {
  // The convex clip is forgotten even without a graphics object, so it never outlives the clip it
  // described.
  convexClip_.reset();
  convexClipDevice_.clear();
  if (!graphics_) return;
  if (IOldClipRect.empty()) {
    // An unclip with nothing saved removes the clip entirely.
    graphics_->ResetClip();
    return;
  }
  graphics_->SetClip(MakeRect(IOldClipRect.back()));
  IOldClipRect.pop_back();
}

}  // namespace quil
