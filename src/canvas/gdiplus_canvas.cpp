/*
 * Manages the backend graphics object behind the anti-aliased canvas and the settings applied to
 * it. GetGraphics creates one lazily, bound to the buffer bitmap's surface or, without a buffer,
 * to the reference device context, and RecreateGraphics then reapplies smoothing and text hints.
 * SetCanvas, SetUseBuffer, CheckGraphics and ShowImage drop the object when its target no longer
 * matches. The anti-alias, text quality and scale setters store their value and repaint the
 * options' parent. InitWindow clears clip, transform and entity state for each paint, and blending
 * only saves and lowers the opacity.
 */
#include "canvas/gdiplus_canvas.h"

#include "canvas/gdiplus_quil_path.h"
#include "canvas/quil_blend.h"
#include "canvas/gdiplus_startup.h"
#include "canvas/view3d_options.h"
#include "core/control.h"
#include "core/rounding.h"

namespace quil {

// Maps each named quality to its counterpart; any other value falls back to the default.
TFontQuality FontQualityOf(TGDIPlusFontQuality quality) {
  switch (quality) {
    case gpfBest: return fqBest;
    case gpfNormal: return fqNormal;
    case gpfClearType: return fqClearType;
    default: return fqDefault;
  }
}

TGDIPlusFontQuality GDIPlusFontQualityOf(TFontQuality quality) {
  switch (quality) {
    case fqBest: return gpfBest;
    case fqNormal: return gpfNormal;
    case fqClearType: return gpfClearType;
    default: return gpfDefault;
  }
}

// Opacity starts at full 255, and the XOR helper canvas always draws unbuffered.
TGDIPlusCanvas::TGDIPlusCanvas()
    : textEngine_(std::make_unique<TGPTextEngine>(GDIPlusFontMap())), IXORCanvas(std::make_unique<TQuilCanvas3D>()) {
  SetFontQuality(fqDefault);
  transparency_ = 255;
  supportsAlpha_ = true;
  IXORCanvas->SetUseBuffer(false);
  DoChangedFont();
  if (IsAvailable()) GetGraphics();
}

// Each registered path has its ICanvas back-pointer cleared, so it no longer refers to this
// canvas.
TGDIPlusCanvas::~TGDIPlusCanvas() {
  for (TQuilGDIPlusPath* p : paths_) p->ICanvas = nullptr;
}

// Removes this path's address from the list; does nothing when the path was not registered.
void TGDIPlusCanvas::ForgetPath(TQuilGDIPlusPath& path) { std::erase(paths_, &path); }

bool TGDIPlusCanvas::IsAvailable() const { return GDIPlusProbe() == gsOk; }

// The colour of a gradient stop, with its own transparency combined with the canvas opacity.
TGPColor TGDIPlusCanvas::GradientToColor(const TQuilGradientColor& entry) const {
  return GDIPColor(entry.Color(), ApplyTransparency(entry.Transparency()));
}

TGPGraphics* TGDIPlusCanvas::GetGraphics() {
  // A buffer that was replaced since leaves the graphics object drawing on its old pixels.
  if (graphics_ && GetUseBuffer() && Bitmap() && cairo_get_target(graphics_->Cr()) != Bitmap()->Surface())
    graphics_.reset();
  // Creation needs a started backend and a target: the bitmap's surface when buffered, else the
  // reference device context. With neither, it returns null.
  if (!graphics_ && IsAvailable()) {
    if (GetUseBuffer()) {
      if (Bitmap()) graphics_ = TGPGraphics::OnSurface(Bitmap()->Surface());
    } else if (ReferenceCanvas()) {
      graphics_ = TGPGraphics::OnContext(ReferenceCanvas());
    }
    // A new object starts with default settings, so the canvas's smoothing and text hints are
    // applied to it straight away.
    if (graphics_) RecreateGraphics();
  }
  if (!fontBuilt_) DoChangedFont();
  return graphics_.get();
}

// A graphics object that failed is dropped, so that the next paint starts with a new one.
void TGDIPlusCanvas::RecreateGraphics() {
  try {
    graphics_->CheckStatus();
  } catch (...) {
    graphics_.reset();
    throw;
  }
  DoSetAntiAlias(anti_);
  DoSetAntiAliasText();
  ApplyFontTextHint();
}

// Runs at each InitWindow. A buffered canvas always gets a fresh object; an unbuffered one gets
// one when the reference context changed or the last call left an error status.
void TGDIPlusCanvas::CheckGraphics() {
  if (graphics_ && (GetUseBuffer() || graphics_->BoundContext() != ReferenceCanvas() ||
                    graphics_->LastStatus() != CAIRO_STATUS_SUCCESS))
    graphics_.reset();
  GetGraphics();
}

void TGDIPlusCanvas::SetCanvas(TDeviceContext* canvas) {
  TQuilCanvas3D::SetCanvas(canvas);
  // A graphics object drawing on a window must not outlive that window's paint.
  if (graphics_ && !GetUseBuffer() && graphics_->BoundContext() != canvas) graphics_.reset();
  if (IsAvailable()) GetGraphics();
  // The XOR canvas follows the same device context.
  IXORCanvas->SetCanvas(canvas);
}

void TGDIPlusCanvas::SetUseBuffer(bool value) {
  // Switching buffer mode changes the kind of target, so the old object is dropped; it is rebuilt
  // at once only when options are attached.
  if (value == GetUseBuffer()) return;
  TQuilCanvas3D::SetUseBuffer(value);
  graphics_.reset();
  if (View3DOptions()) GetGraphics();
}

void TGDIPlusCanvas::DoSetAnti(bool value) {
  // ICachedAntialias mirrors the smoothing last applied, and IsAliased reports it.
  if (value == ICachedAntialias) return;
  if (graphics_) graphics_->SetSmoothing(value);
  ICachedAntialias = value;
}

void TGDIPlusCanvas::DoSetAntiAlias(bool value) {
  // Inverting the cache forces DoSetAnti past its early return, so smoothing reaches the backend
  // even when the cached value already matched.
  ICachedAntialias = !value;
  DoSetAnti(value);
  if (graphics_) graphics_->SetPixelOffsetHighQuality(value);
}

void TGDIPlusCanvas::SetTextHint(TGDIPlusFontQuality quality) {
  // With no graphics object nothing is applied here; RecreateGraphics applies the quality once an
  // object exists.
  if (!graphics_) return;
  switch (quality) {
    case gpfBest: graphics_->SetTextHint(thAntiAlias); break;
    case gpfDefault: graphics_->SetTextHint(thSystemDefault); break;
    case gpfClearType: graphics_->SetTextHint(thClearTypeGridFit); break;
    case gpfNormal: graphics_->SetTextHint(thSingleBitPerPixelGridFit); break;
  }
}

void TGDIPlusCanvas::DoSetAntiAliasText() { SetTextHint(AntiAliasText()); }

void TGDIPlusCanvas::RepaintOptions() {
  // Repaints the panel showing the options; does nothing without options or a parent.
  if (View3DOptions() && View3DOptions()->Parent()) View3DOptions()->Parent()->Invalidate();
}

void TGDIPlusCanvas::SetAnti(bool value) {
  if (value == anti_) return;
  anti_ = value;
  // Without a graphics object the value waits for RecreateGraphics, which reads anti_.
  if (graphics_) DoSetAntiAlias(value);
  RepaintOptions();
}

void TGDIPlusCanvas::SetAntiText(TGDIPlusFontQuality value) {
  if (value == AntiAliasText()) return;
  // Text quality is stored as the font quality, so AntiAliasText reads it back through both
  // mappings.
  SetFontQuality(FontQualityOf(value));
  RepaintOptions();
  if (graphics_) {
    DoSetAntiAliasText();
    ApplyFontTextHint();
  }
}

void TGDIPlusCanvas::SetScale(float value) {
  if (value == scale_) return;
  scale_ = value;
  RepaintOptions();
}

void TGDIPlusCanvas::SetAntiAlias(bool value) {
  // The request is applied only while anti_ allows it, so with anti_ false nothing is smoothed.
  // HasPen then rebuilds the pen, which sets the smoothing its width asks for.
  if (graphics_) DoSetAntiAlias(value && anti_);
  HasPen();
}

void TGDIPlusCanvas::DoChangedBrush(TQuilBrush& brush) {
  // A clear brush, or one with no back colour, draws transparently. A patterned brush fills its
  // background opaque in the back colour. A solid brush leaves both unchanged.
  if (brush.BackColor() == clNone || brush.Style() == bsClear) {
    backMode_ = cbmTransparent;
  } else if (brush.Style() != bsSolid) {
    backMode_ = cbmOpaque;
    backColor_ = brush.BackColor();
  }
}

std::unique_ptr<TQuilBlend> TGDIPlusCanvas::BeginBlending(const TRect&, int transparency) {
  // No blend object is made: the current opacity is pushed and combined with the requested
  // transparency, EndBlending pops it, and the rectangle is ignored.
  PushTransp();
  transparency_ = ApplyTransparency(transparency);
  return nullptr;
}

void TGDIPlusCanvas::EndBlending(std::unique_ptr<TQuilBlend>) { PopTransp(); }

TRect TGDIPlusCanvas::InitWindow(TDeviceContext* destCanvas, TView3DOptions* options, TColor backColor, bool is3D,
                                 const TRect& userRect) {
  TRect r = userRect;
  // Right and Bottom become the scaled width and height: Left 0, Right 100 and scale 1.5 give
  // Right 150.
  if (scale_ != 1) {
    r.Right = QuilRound((double(r.Right) - r.Left) * scale_);
    r.Bottom = QuilRound((double(r.Bottom) - r.Top) * scale_);
  }
  const TRect result = TQuilCanvas3D::InitWindow(destCanvas, options, backColor, is3D, r);
  x_ = y_ = z_ = 0;
  // Each paint starts unclipped and untransformed, whatever an earlier one left unbalanced.
  IOldClipRect.clear();
  convexClip_.reset();
  convexClipDevice_.clear();
  ITransform.clear();
  // The object may survive from an earlier paint, so its transform and clip are reset as well as
  // the saved state.
  CheckGraphics();
  if (graphics_) {
    graphics_->ResetTransform();
    graphics_->ResetClip();
  }
  // The XOR canvas draws on the reference canvas when buffered and on the destination otherwise,
  // with the scaled rectangle.
  IXORCanvas->InitWindow(GetUseBuffer() ? ReferenceCanvas() : destCanvas, options, backColor, is3D, r);
  if (transform_ && transform_->Enabled) {
    // The rectangle is filled untransformed before the canvas's own transform takes effect.
    FillRect(r);
    ApplyTransform(*transform_);
  }
  return result;
}

// With a scale above 1 the picture was drawn that much larger; it is reduced into the user
// rectangle with smoothing before the buffer is shown.
void TGDIPlusCanvas::ShowImage(TDeviceContext* destCanvas, TDeviceContext* defaultCanvas, const TRect& userRect) {
  if (scale_ > 1 && GetUseBuffer() && Bitmap() && !Bitmap()->Empty() && !userRect.IsEmpty() && GetGraphics()) {
    const TBitmap picture = *Bitmap();
    cairo_t* cr = graphics_->Cr();
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_reset_clip(cr);
    cairo_rectangle(cr, userRect.Left, userRect.Top, userRect.Width(), userRect.Height());
    cairo_clip(cr);
    cairo_translate(cr, userRect.Left, userRect.Top);
    // The whole buffer is fitted to the user rectangle: a 400×300 buffer shown in 200×150 is
    // scaled by 0.5 each way.
    cairo_scale(cr, double(userRect.Width()) / picture.Width(), double(userRect.Height()) / picture.Height());
    cairo_set_source_surface(cr, picture.Surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    // SOURCE replaces the pixels under the clip instead of blending onto them.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_restore(cr);
    graphics_->CheckStatus();
  }
  TQuilCanvas3D::ShowImage(destCanvas, defaultCanvas, userRect);
  // After a buffered show the object is dropped so the next paint binds to the buffer anew, and
  // the XOR canvas moves to the destination.
  if (GetUseBuffer()) {
    graphics_.reset();
    IXORCanvas->SetCanvas(destCanvas);
  }
}

}  // namespace quil
