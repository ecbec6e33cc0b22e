/*
 * Draws a panel shape onto the panel's 3D canvas, either from a rectangle (plain, turned by an
 * angle, ellipse, rounded, callout or per-corner outline) or from a list of polygon points.
 * InternalDraw runs the sequence. It opens a blending scope for translucency. For an opaque shape
 * it then paints shadow and emboss, fills with the brush or picture, and sets the frame pen. It
 * then draws the outline, a bevel, and the child shapes laid out in a row or column. The brush and
 * pen left on the canvas by FillShape and InternalDraw are what DoDraw draws with, so that order
 * matters.
 */
#include <algorithm>

#include "canvas/canvas_geometry.h"
#include "canvas/blending_scope.h"
#include "canvas/shadow_drawing.h"
#include "panel/custom_shape.h"
#include "panel/quil_panel.h"
#include "panel/shape_outline.h"

namespace quil {

namespace {

// Bevel edge colours. DrawBevel picks which sides get the light one and which the dark one from
// the bevel kind.
constexpr TColor kBevelLight = 0xFFFFFF;
constexpr TColor kBevelDark = 0xA0A0A0;

// True only when there is a gradient with a colour list and some colour has transparency above
// zero. It is false for a null gradient or an empty list.
bool AnyColorTranslucent(const TQuilGradient* g) {
  const TQuilGradientColors* colors = g ? g->ColorsOrNull() : nullptr;
  if (!colors) return false;
  for (int i = 0; i < colors->Count(); ++i)
    if ((*colors)[i].Transparency() > 0) return true;
  return false;
}

// The picture over rect by its mode: stretched, tiled from the top-left corner, centred, or
// at its own place and size.
void DrawShapePicture(TCanvas3D& canvas, const TBackImage& image, const TRect& rect) {
  // The canvas's stretch quality is switched to the picture's own for this draw and restored at
  // the end.
  const TCanvasStretchQuality oldQuality = canvas.StretchDrawQuality();
  canvas.SetStretchDrawQuality(image.DrawQuality());
  const TBitmap graphic = image.Filtered();
  const int w = graphic.Width(), h = graphic.Height();
  switch (image.Mode()) {
    case pbmStretch: canvas.StretchDraw(rect, graphic); break;
    case pbmTile:
      // Tiles step by the bitmap's size. The h > 0 and w > 0 tests keep an empty bitmap from
      // looping forever. Edge tiles may run past rect; FillShape clips to the shape first.
      for (int y = rect.Top; y < rect.Bottom && h > 0; y += h)
        for (int x = rect.Left; x < rect.Right && w > 0; x += w) canvas.Draw(x, y, graphic);
      break;
    // Integer centring: a rect from 0 to 100 with a 30-wide bitmap puts it at (0 + 100 - 30) / 2 =
    // 35.
    case pbmCenter: canvas.Draw((rect.Left + rect.Right - w) / 2, (rect.Top + rect.Bottom - h) / 2, graphic); break;
    case pbmCustom: {
      // Offsets count from rect's top-left. A nonzero Right or Bottom is used as the target width
      // and height, so the picture is stretched; otherwise it is drawn at its own size.
      const int x = rect.Left + image.Left(), y = rect.Top + image.Top();
      if (image.Right() != 0 || image.Bottom() != 0)
        canvas.StretchDraw({x, y, x + image.Right(), y + image.Bottom()}, graphic);
      else
        canvas.Draw(x, y, graphic);
      break;
    }
  }
  canvas.SetStretchDrawQuality(oldQuality);
}

// The four corners of rect turned by angle, as a vector for the polygon and bounds calls.
std::vector<TPoint> TurnedCorners(const TRect& rect, int angle) {
  const auto corners = RectToFourPoints(rect, angle);
  return {corners.begin(), corners.end()};
}

}  // namespace

// Styles in clockwise order from left-top. Without a corners object every corner is round.
std::array<TQuilCornerStyle, 4> TQuilCustomShape::CornerStyles() const {
  if (!corners_) return {cosRound, cosRound, cosRound, cosRound};
  return {corners_->LeftTop().Style(), corners_->RightTop().Style(), corners_->RightBottom().Style(),
          corners_->LeftBottom().Style()};
}

void TQuilCustomShape::InternalDraw(TCustomQuilPanel& panel, const std::vector<TPoint>& points, int z, int angle,
                                    bool useRect, const TRect& rect) {
  // Nothing is drawn for an empty rect in rect mode or for no points in polygon mode. In polygon
  // mode, rect is still used for the bevel, the children and the picture.
  if (useRect ? rect.IsEmpty() : points.empty()) return;
  TCanvas3D& canvas = panel.Canvas();
  TRect area;
  // The blend area is only worked out when the shape is translucent and the canvas cannot do alpha
  // itself; otherwise it stays default-constructed. A turned rect uses the bounds of its turned
  // corners, so the area covers the whole drawn outline.
  if (transparency_ > 0 && !canvas.SupportsAlpha()) {
    if (!useRect)
      area = PolygonBounds(points);
    else if (angle != 0)
      area = PolygonBounds(TurnedCorners(rect, angle));
    else
      area = rect;
  }
  TBlendingScope blending(canvas, area, transparency_);
  // A transparent shape only clears the brush. DoDraw then returns at once and the bevel is
  // skipped, so only children and the filter step draw.
  if (transparent_) {
    canvas.Brush().SetStyle(bsClear);
  } else {
    // Shadow and emboss go first so the fill covers them. FillShape leaves the brush set for
    // DoDraw, and the frame pen is set last for the outline.
    DrawShadowAndEmboss(canvas, points, angle, useRect, rect);
    FillShape(panel, points, angle, useRect, rect);
    canvas.AssignVisiblePen(Frame());
  }
  if (useRect)
    DoDraw(panel, rect, z, angle);
  else
    DoDraw(panel, points, z, angle, rect);
  // The bevel is drawn only for unturned shapes, since Frame3D draws an axis-aligned rectangle.
  if (!transparent_ && angle == 0) DrawBevel(canvas, rect);
  DrawChildren(panel, rect, z, angle);
  // A picture without an image can still filter what the shape drew.
  const TQuilBlend* blend = blending.Blend();
  // The filter step needs a blend from the scope with a nonempty rect. That area is copied out,
  // filtered and put back before the scope ends.
  if (blend && picture_ && picture_->Empty() && picture_->Filters().Count() > 0 && !blend->Rect().IsEmpty()) {
    TBitmap drawn = canvas.CopyArea(blend->Rect());
    picture_->Filters().ApplyTo(drawn);
    canvas.PutArea(drawn, blend->Rect().TopLeft());
  }
  blending.End();
}

void TQuilCustomShape::DrawShadowAndEmboss(TCanvas3D& canvas, const std::vector<TPoint>& points, int angle,
                                           bool useRect, const TRect& rect) {
  // A clear brush means no fill, so neither shadow nor emboss is drawn.
  if (Brush().Style() == bsClear) return;
  // Shadow is grown by half the frame width to reach the frame's outer edge, and emboss is shrunk
  // by the same amount. With a half width of 2, rect (10,10,50,50) gives shadow (8,8,52,52) and
  // emboss (12,12,48,48). Point shapes ignore the grow.
  const int half = FrameHalfWidth();
  const int corner = shapeStyle_ == fosRoundRectangle ? roundSize_ : 0;
  auto draw = [&](const TQuilShadow& effect, int grow) {
    if (!effect.ShouldDraw()) return;
    TShadowPainter painter(effect, canvas);
    const TRect r = InflateRect(rect, grow, grow);
    if (!useRect)
      painter.Draw(points);
    else if (shapeStyle_ == fosEllipse)
      painter.DrawEllipse(r, 0, 0, 360);
    else
      painter.Draw(r, angle, corner);
  };
  draw(Shadow(), half);
  if (emboss_) draw(*emboss_, -half);
}

void TQuilCustomShape::ClipToShape(TCanvas3D& canvas, const std::vector<TPoint>& points, int angle, bool useRect,
                                   const TRect& rect) {
  if (!useRect) {
    canvas.ClipPolygon(points.data(), static_cast<int>(points.size()), false);
  } else if (angle != 0) {
    const std::vector<TPoint> corners = TurnedCorners(rect, angle);
    canvas.ClipPolygon(corners.data(), 4, false);
  } else if (shapeStyle_ == fosEllipse) {
    canvas.ClipEllipse(rect, false);
  } else if (shapeStyle_ == fosRoundRectangle) {
    canvas.ClipRectangle(rect, roundSize_, roundSize_);
  } else {
    canvas.ClipRectangle(rect);
  }
}

// With a picture the brush is cleared so the picture shows, unless a translucent gradient is
// meant to lie over it.
void TQuilCustomShape::FillShape(TCustomQuilPanel& panel, const std::vector<TPoint>& points, int angle, bool useRect,
                                 const TRect& rect) {
  TCanvas3D& canvas = panel.Canvas();
  const TQuilBrush& brush = Brush();
  if (picture_ && !picture_->Empty()) {
    // The clip is removed straight after the picture, so the outline drawn later is not clipped.
    ClipToShape(canvas, points, angle, useRect, rect);
    DrawShapePicture(canvas, *picture_, rect);
    canvas.UnClipRectangle();
    if (AnyColorTranslucent(brush.GradientOrNull())) {
      canvas.AssignBrushColor(brush, color_, brush.BackColor());
    } else {
      canvas.Brush().Clear();
    }
    return;
  }
  // Without a picture, the brush takes the shape's colour and the brush's back colour.
  canvas.AssignBrushColor(brush, color_, brush.BackColor());
}

// The order of checks decides the shape. A turned rect is always the polygon of its corners, even
// for an ellipse. A canvas with full rotation, or draw3D_, gets the Z-aware shapes and skips
// callouts and corner styles. After that comes a callout with a side, then the plain 2D shapes.
void TQuilCustomShape::DoDraw(TCustomQuilPanel& panel, const TRect& rect, int z, int angle) {
  if (transparent_) return;
  TCanvas3D& canvas = panel.Canvas();
  if (angle != 0) {
    canvas.Polygon(TurnedCorners(rect, angle));
  } else if (canvas.GetSupportsFullRotation() || draw3D_) {
    if (shapeStyle_ == fosEllipse)
      canvas.EllipseWithZ(rect, z);
    else if (shapeStyle_ == fosRoundRectangle)
      canvas.RoundRectWithZ(rect, roundSize_, roundSize_, z);
    else
      canvas.RectangleWithZ(rect, z);
  } else if (callout_ && callout_->Side() != csNone) {
    canvas.Polygon(callout_->GetPath(rect, shapeStyle_ == fosRoundRectangle ? roundSize_ : 0));
  } else if (shapeStyle_ == fosEllipse) {
    canvas.Ellipse(rect);
  } else if (shapeStyle_ == fosRoundRectangle && corners_) {
    // Per-corner styles need a built outline; without a corners object, the canvas's own rounded
    // rectangle is used.
    canvas.Polygon(ShapeOutline(rect, roundSize_, CornerStyles(), {}));
  } else if (shapeStyle_ == fosRoundRectangle) {
    canvas.RoundRect(rect.Left, rect.Top, rect.Right, rect.Bottom, roundSize_, roundSize_);
  } else {
    canvas.Rectangle(rect);
  }
}

// The angle and rect are not used here, since the points are already placed.
void TQuilCustomShape::DoDraw(TCustomQuilPanel& panel, const std::vector<TPoint>& points, int z, int,
                              const TRect&) {
  if (transparent_ || points.empty()) return;
  TCanvas3D& canvas = panel.Canvas();
  if (canvas.GetSupportsFullRotation() || draw3D_)
    canvas.PolygonWithZ(points, z);
  else
    canvas.Polygon(points);
}

// The panel's bevel without rounding, inside the frame.
void TQuilCustomShape::DrawBevel(TCanvas3D& canvas, const TRect& rect) {
  if (bevel_ == bvNone || bevelWidth_ <= 0) return;
  // The bevel is inset by the frame width (at least 1 when the frame is visible), so it sits
  // inside the frame line.
  const int inset = Frame().Visible() ? std::max(1, Frame().Width()) : 0;
  TRect r = InflateRect(rect, -inset, -inset);
  // Width is capped at half the inner rect's smaller side so opposite edges never overlap: a
  // 10-pixel bevel in a 12 x 40 rect becomes 6.
  const int width = std::min({bevelWidth_, r.Height() / 2, r.Width() / 2});
  if (width <= 0) return;
  // Lowered gives dark top-left and light bottom-right; raised gives the reverse. Any other kind
  // gets light on both.
  const TColor topLeft = bevel_ == bvLowered ? kBevelDark : kBevelLight;
  const TColor bottomRight = bevel_ == bvRaised ? kBevelDark : kBevelLight;
  // Pen mode and dotting are reset so Frame3D draws solid lines whatever an earlier draw left.
  canvas.Pen().SetMode(pmCopy);
  canvas.Pen().SetSmallDots(false);
  canvas.Frame3D(r, topLeft, bottomRight, width);
}

int TQuilCustomShape::FirstChildPos(TCustomQuilPanel&, const TRect& rect) {
  const int start = childLayout_ == slLeftRight ? rect.Left : rect.Top;
  // The first child starts at the rect's left or top edge along the layout axis, moved in by half
  // the visible frame width.
  return start + (Frame().Visible() ? Frame().Width() / 2 : 0);
}

// Children are stacked one after another, and hidden ones take no space. In a row each child sits
// on the top edge. In a column each is placed across by its Alignment: centred in a rect from 0 to
// 100, a 40-wide child goes at 30.
void TQuilCustomShape::DrawChildren(TCustomQuilPanel& panel, const TRect& rect, int z, int angle) {
  if (children_->Count() == 0) return;
  int position = FirstChildPos(panel, rect);
  for (int i = 0; i < children_->Count(); ++i) {
    TQuilCustomShape& child = (*children_)[i].Shape();
    if (!child.Visible()) continue;
    if (childLayout_ == slLeftRight) {
      child.MoveTo(position, rect.Top);
      position += child.Width();
    } else {
      const int x = child.Alignment() == taCenter         ? (rect.Left + rect.Right - child.Width()) / 2
                    : child.Alignment() == taRightJustify ? rect.Right - child.Width()
                                                          : rect.Left;
      child.MoveTo(x, position);
      position += child.Height();
    }
    // Each child draws at the bounds MoveTo has just set, with the parent's z and angle.
    child.Draw(panel, child.ShapeBounds, z, angle);
  }
}

}  // namespace quil
