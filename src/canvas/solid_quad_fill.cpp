/*
 * Fills opaque quadrilaterals by writing straight into a cairo image surface's pixels, and hands
 * to a fallback callback each quadrilateral it does not fill itself: a colour it does not resolve,
 * one too near the clip's edge, or an outline it cannot compose. Fill takes one of three paths:
 * aliased runs, smooth edges through TPixelSamples, or a fill with an anti-aliased outline. With
 * several threads, or when smooth, quadrilaterals are kept, and FillKept writes them in bands of
 * rows, each band taking them in the order given. The surface is flushed before direct writes and
 * marked dirty around every drawing by the canvas, so each side sees the other's pixels.
 */
#include "canvas/solid_quad_fill.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <utility>

#include "canvas/outlined_cell.h"
#include "core/parallel_parts.h"

namespace quil {

namespace {

// Enough quadrilaterals to be worth a band each; fewer are filled on the calling thread.
constexpr std::size_t kParallelMinimum = 256;
// Keep writes the waiting quadrilaterals as soon as this many are held.
constexpr std::size_t kKeptLimit = 65536;
constexpr int kSmoothSamples = TPixelSamples::kSamples;

// Offsets are in 1/256 pixel; the right shift of a signed value rounds down, so 255 gives 0, 256
// gives 1 and -1 gives -1.
int64_t FloorDiv256(int64_t fixed) { return fixed >> 8; }

TRect Intersection(const TRect& a, const TRect& b) {
  return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
}

// Cairo's 32-bit pixel with alpha 255 in the top byte, red in bits 16 to 23 and blue in the lowest
// byte.
uint32_t OpaquePixel(TColor c) {
  return 0xFF000000u | (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}

// The graphics library's compositing of an opaque colour through a coverage of c / 255: each
// channel of the colour and of what lies below weighted and rounded on its own, two channels
// at a time.
inline uint32_t Mul255Pairs(uint32_t pairs, uint32_t c) {
  // Each channel becomes v * c / 255 rounded. Example: v = 255, c = 128: 32640 + 128 = 32768, plus
  // 32768 >> 8 = 128 gives 32896, and the shift by 8 leaves 128. A product stays under 65536, so
  // neither channel carries into the other.
  uint32_t t = pairs * c + 0x800080u;
  t = (t + ((t >> 8) & 0xFF00FFu)) >> 8;
  return t & 0xFF00FFu;
}

inline uint32_t Over(uint32_t below, uint32_t color, uint32_t c) {
  const uint32_t rest = 255 - c;
  // Red and blue are weighted together, then alpha and green; the two weights add to 255, so
  // opaque over opaque stays at alpha 255.
  const uint32_t rb = Mul255Pairs(color & 0xFF00FFu, c) + Mul255Pairs(below & 0xFF00FFu, rest);
  const uint32_t ag = Mul255Pairs((color >> 8) & 0xFF00FFu, c) + Mul255Pairs((below >> 8) & 0xFF00FFu, rest);
  return rb | (ag << 8);
}

// Rounds to the nearest level: a share of 0.5 gives 128, and shares from about 0.998 up give 255,
// which ComposeOutlined treats as full cover.
uint32_t CoverageLevel(float share) { return static_cast<uint32_t>(share * 255 + 0.5f); }

// Margins around an outline that keep its pixels clear of the clip's anti-aliased sides: the pen's
// half width, the pixel a coverage reaches past it, and one pixel more.
constexpr double kOutlineClipMargin = 2.5;
constexpr int kOutlineRegionMargin = 2;

// Twice the signed area of the triangle o, a, b, in 64 bits so products of int coordinates cannot
// overflow; zero when the three points are on one line, and its sign gives the direction of the
// turn.
int64_t Turn(const TPoint& o, const TPoint& a, const TPoint& b) {
  return (int64_t(a.X) - o.X) * (int64_t(b.Y) - o.Y) - (int64_t(a.Y) - o.Y) * (int64_t(b.X) - o.X);
}

}  // namespace

TSolidQuadFill::TSolidQuadFill(const TQuadFillTarget& target, TQuadFillClip clip, TFallback fallback)
    : target_(target), clip_(std::move(clip)), fallback_(std::move(fallback)) {
  // Flushed before the data pointer is read, so cairo's pending drawing is in memory.
  cairo_surface_flush(target_.Surface);
  data_ = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(target_.Surface));
  // The stride counts bytes; dividing by 4 makes it count 32-bit pixels.
  stride_ = cairo_image_surface_get_stride(target_.Surface) / 4;
  const TPoint o = target_.Origin;
  // The surface in the caller's coordinates: the caller's 0,0 sits at Origin within the surface.
  const TRect surface{-o.X, -o.Y, cairo_image_surface_get_width(target_.Surface) - o.X,
                      cairo_image_surface_get_height(target_.Surface) - o.Y};
  if (!data_) return;
  limit_ = surface;
  if (clip_.Region) {
    const std::size_t rectangles = clip_.Region->Rectangles().size();
    // A region of one rectangle is handled by limit_ alone; only more rectangles need a check per
    // quadrilateral, and an empty region leaves nothing writable.
    cutByClip_ = rectangles > 1;
    limit_ = rectangles == 0 ? TRect{} : Intersection(clip_.Region->Bounds(), surface);
    if (cutByClip_) PrepareInside();
  } else if (clip_.ConvexPolygon.size() >= 3) {
    cutByClip_ = true;
    const std::vector<TPoint>& p = clip_.ConvexPolygon;
    for (std::size_t i = 0; i < p.size(); ++i) {
      // The first non-zero turn of three consecutive points sets the winding sign, passing over
      // points on one line; InsidePolygon and PixelInClip multiply by it so either winding works.
      const int64_t turn = Turn(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]);
      if (turn != 0) {
        polygonTurn_ = turn > 0 ? 1 : -1;
        break;
      }
    }
  } else if (!clip_.ConvexPolygon.empty()) {
    // One or two points enclose no area, so nothing may be written.
    limit_ = {};
  }
}

// Tells cairo the pixels were written directly.
TSolidQuadFill::~TSolidQuadFill() { cairo_surface_mark_dirty(target_.Surface); }

void TSolidQuadFill::PrepareInside() {
  const TQuilRegion& region = *clip_.Region;
  const TRect bounds = region.Bounds();
  insideTop_ = bounds.Top;
  // For each row of the region's bounds, the columns a corner box may span while staying one pixel
  // from the left end and two from the right end of the single span of that row and of the rows
  // above and below. Example: span [10, 50) on all three rows gives Left 11 and Right 48. A row
  // where any of the three has several spans is checked span by span instead, and an empty one
  // among them records no range.
  inside_.assign(static_cast<std::size_t>(bounds.Height()), {});
  for (int y = bounds.Top; y < bounds.Bottom; ++y) {
    TInsideRow& row = inside_[static_cast<std::size_t>(y - insideTop_)];
    int left = INT_MIN, right = INT_MAX;
    for (int dy = -1; dy <= 1; ++dy) {
      const auto& spans = region.Row(y + dy);
      if (spans.empty()) {
        left = INT_MAX;
      } else if (spans.size() > 1) {
        row.Spans = true;
      } else {
        left = std::max(left, spans[0].Left);
        right = std::min(right, spans[0].Right);
      }
    }
    if (!row.Spans && left < right) row.Left = left + 1, row.Right = right - 2;
  }
}

bool TSolidQuadFill::InsideSpans(int y, const TRect& cornerBounds) const {
  // Each of the three rows needs one span holding the box with the same margins as PrepareInside.
  for (int row = y - 1; row <= y + 1; ++row) {
    const auto& spans = clip_.Region->Row(row);
    if (std::none_of(spans.begin(), spans.end(), [&](const TQuilRegion::TSpan& s) {
          return s.Left <= cornerBounds.Left - 1 && s.Right >= cornerBounds.Right + 2;
        }))
      return false;
  }
  return true;
}

bool TSolidQuadFill::InsideRegion(const TRect& cornerBounds) const {
  // The box is taken as inclusive, so its Bottom row must lie inside the prepared rows too.
  if (cornerBounds.Top < insideTop_ || cornerBounds.Bottom >= insideTop_ + static_cast<int>(inside_.size()))
    return false;
  for (int y = cornerBounds.Top; y <= cornerBounds.Bottom; ++y) {
    const TInsideRow& row = inside_[static_cast<std::size_t>(y - insideTop_)];
    if (row.Spans ? !InsideSpans(y, cornerBounds) : cornerBounds.Left < row.Left || cornerBounds.Right > row.Right)
      return false;
  }
  return true;
}

// A pixel or more inside each side: the polygon may have been clipped while integer coordinates
// lay half a pixel elsewhere.
bool TSolidQuadFill::InsidePolygon(const TPoint (&corners)[4], double margin) const {
  const std::vector<TPoint>& p = clip_.ConvexPolygon;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const TPoint& a = p[i];
    const TPoint& b = p[(i + 1) % p.size()];
    if (a == b) continue;
    // Turn divided by the edge length is the corner's distance from the edge line, so comparing
    // squares tests a distance above margin without a square root. Example: edge (0,0) to (10,0)
    // and corner (5,3): turn 30, squared length 100, distance 3. Repeated points are skipped as
    // edges.
    const double length2 = double(b.X - a.X) * (b.X - a.X) + double(b.Y - a.Y) * (b.Y - a.Y);
    for (const TPoint& c : corners) {
      const double turn = double(Turn(a, b, c)) * polygonTurn_;
      if (turn <= 0 || turn * turn <= margin * margin * length2) return false;
    }
  }
  return true;
}

void TSolidQuadFill::FillRows(const TAliasedQuad& quad, uint32_t pixel, int top, int bottom) {
  // Only rows that both the quadrilateral and the band reach; Runs clips each row to limit_'s
  // columns and gives at most two runs.
  top = std::max(quad.FirstRow(), top);
  bottom = std::min(quad.EndRow(), bottom);
  for (int y = top; y < bottom; ++y) {
    TPixelRun runs[2];
    const int count = quad.Runs(y, limit_.Left, limit_.Right, runs);
    uint32_t* row = data_ + static_cast<std::ptrdiff_t>(y + target_.Origin.Y) * stride_ + target_.Origin.X;
    for (int k = 0; k < count; ++k) std::fill(row + runs[k].Left, row + runs[k].Right, pixel);
  }
}

void TSolidQuadFill::Keep(const TPoint (&corners)[4], uint32_t pixel, int firstRow, int endRow) {
  // Rows are clamped to limit_, and a quadrilateral wholly above or below it is not kept.
  firstRow = std::max(firstRow, limit_.Top);
  endRow = std::min(endRow, limit_.Bottom);
  if (firstRow >= endRow) return;
  TKeptQuad& kept = kept_.emplace_back();
  std::copy(corners, corners + 4, kept.Corners);
  kept.Pixel = pixel;
  kept.FirstRow = firstRow;
  kept.EndRow = endRow;
  // The kept rows grow to cover every kept quadrilateral; after writing they go back to INT_MAX
  // and INT_MIN, an empty span.
  keptTop_ = std::min(keptTop_, firstRow);
  keptBottom_ = std::max(keptBottom_, endRow);
  // A bounded list: a million cells are filled in a few batches.
  if (kept_.size() >= kKeptLimit) FillKept();
}

// Each band visits every kept quadrilateral in order and writes only its own rows, so a pixel
// gets the same writes in the same order as from one thread.
void TSolidQuadFill::FillKept() {
  if (kept_.empty()) return;
  if (smooth_) {
    FillSmooth();
    return;
  }
  const int rows = keptBottom_ - keptTop_;
  // Rows split evenly, at most one band a row: with 100 rows and 4 bands, band 1 writes from
  // keptTop_ + 25 up to keptTop_ + 50; the 64-bit product keeps rows * band from overflowing.
  const int bands = kept_.size() < kParallelMinimum ? 1 : std::clamp(threads_, 1, std::max(rows, 1));
  RunParts(bands, [&](int band) {
    const int top = keptTop_ + static_cast<int>(int64_t(rows) * band / bands);
    const int bottom = keptTop_ + static_cast<int>(int64_t(rows) * (band + 1) / bands);
    // Each band has its own coverage buffers; buffers_ serves only the path without threads.
    TCoverageBuffers buffers;
    for (const TKeptQuad& quad : kept_) {
      if (quad.FirstRow >= bottom || quad.EndRow <= top) continue;
      if (outline_)
        ComposeOutlined(OutlinedCell(quad.Corners), quad.Pixel, top, bottom, buffers);
      else
        FillRows(TAliasedQuad(quad.Corners, target_.Offset), quad.Pixel, top, bottom);
    }
  });
  kept_.clear();
  keptTop_ = INT_MAX;
  keptBottom_ = INT_MIN;
}

bool TSolidQuadFill::PixelInClip(int x, int y) const {
  // Inside a span means Left <= x < Right.
  if (clip_.Region) {
    const auto& spans = clip_.Region->Row(y);
    return std::any_of(spans.begin(), spans.end(), [x](const TQuilRegion::TSpan& s) { return x >= s.Left && x < s.Right; });
  }
  if (clip_.ConvexPolygon.size() < 3) return true;
  // The pixel's centre in the caller's coordinates.
  const double cx = x + 0.5 - target_.Offset.X / 256.0, cy = y + 0.5 - target_.Offset.Y / 256.0;
  const std::vector<TPoint>& p = clip_.ConvexPolygon;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const TPoint& a = p[i];
    const TPoint& b = p[(i + 1) % p.size()];
    // A centre exactly on an edge counts as inside.
    if ((double(b.X - a.X) * (cy - a.Y) - double(b.Y - a.Y) * (cx - a.X)) * polygonTurn_ < 0) return false;
  }
  return true;
}

// Bands at fixed rows, each filling the kept quadrilaterals that reach it in order, on the
// samples that band keeps.
void TSolidQuadFill::FillSmooth() {
  // Made once and kept across batches, since pixels keep their samples between calls; the
  // per-pixel clip test is given only when the clip cuts inside limit_.
  if (!samples_) {
    std::function<bool(int, int)> inClip;
    if (cutByClip_) inClip = [this](int x, int y) { return PixelInClip(x, y); };
    samples_ = std::make_unique<TPixelSamples>(data_, stride_, target_.Origin, limit_, std::move(inClip));
  }
  const int first = samples_->BandOf(keptTop_);
  // Each kept quadrilateral is listed under every band from its first to its last row, in the
  // order kept.
  std::vector<std::vector<int>> bands(static_cast<std::size_t>(samples_->BandOf(keptBottom_ - 1) - first + 1));
  for (std::size_t i = 0; i < kept_.size(); ++i)
    for (int band = samples_->BandOf(kept_[i].FirstRow); band <= samples_->BandOf(kept_[i].EndRow - 1); ++band)
      bands[static_cast<std::size_t>(band - first)].push_back(static_cast<int>(i));
  const int count = static_cast<int>(bands.size());
  const TFixedOffset offset{target_.Offset.X * kSmoothSamples, target_.Offset.Y * kSmoothSamples};
  // Bands are dealt to parts in turn (part, part + parts, and so on), so each band is handled by
  // exactly one part and is resolved as soon as its quadrilaterals are filled.
  const int parts = kept_.size() < kParallelMinimum ? 1 : std::clamp(threads_, 1, count);
  RunParts(parts, [&](int part) {
    for (int band = part; band < count; band += parts) {
      for (int i : bands[static_cast<std::size_t>(band)]) {
        const TKeptQuad& kept = kept_[static_cast<std::size_t>(i)];
        TPoint scaled[4];
        // Corners and offset are scaled to samples, as TPixelSamples::Fill expects.
        for (int c = 0; c < 4; ++c) scaled[c] = {kept.Corners[c].X * kSmoothSamples, kept.Corners[c].Y * kSmoothSamples};
        samples_->Fill(first + band, TAliasedQuad(scaled, offset), kept.Pixel);
      }
      samples_->Resolve(first + band);
    }
  });
  kept_.clear();
  keptTop_ = INT_MAX;
  keptBottom_ = INT_MIN;
}

void TSolidQuadFill::Fallback(const TPoint (&corners)[4], TColor color) {
  // Kept quadrilaterals are written first so the canvas draws over them in order; marking dirty
  // before and flushing after keeps cairo and the direct writes in step.
  FillKept();
  ++fallbacks_;
  cairo_surface_mark_dirty(target_.Surface);
  fallback_(corners, color);
  cairo_surface_flush(target_.Surface);
}

void TSolidQuadFill::LetCanvasDraw(const std::function<void()>& draw) {
  // What the canvas draws goes over everything filled so far, kept quadrilaterals too.
  FillKept();
  cairo_surface_mark_dirty(target_.Surface);
  draw();
  cairo_surface_flush(target_.Surface);
}

void TSolidQuadFill::Fill(const TPoint (&corners)[4], TColor color) {
  if (limit_.IsEmpty()) return;
  const TRect bounds = QuadBounds(corners);
  // Unless the target resolves system colours, a colour with anything in its top byte is left to
  // the canvas.
  if (!target_.ResolveSystemColors && (color >> 24) != 0) {
    Fallback(corners, color);
    return;
  }
  if (outline_) {
    FillOutlined(corners, color);
    return;
  }
  if (smooth_) {
    const TRect samples{bounds.Left * kSmoothSamples, bounds.Top * kSmoothSamples, bounds.Right * kSmoothSamples,
                        bounds.Bottom * kSmoothSamples};
    const TFixedOffset sampleOffset{target_.Offset.X * kSmoothSamples, target_.Offset.Y * kSmoothSamples};
    // A quadrilateral that reaches no sample row draws nothing.
    if (TAliasedQuad::FirstRowOf(samples, sampleOffset) >= TAliasedQuad::EndRowOf(samples, sampleOffset)) return;
    // Every pixel the corners' box touches; the samples decide the rest.
    const int first = static_cast<int>(FloorDiv256(int64_t(bounds.Top) * 256 + target_.Offset.Y));
    // Example: Bottom 10 with offset 128 gives 2688 >> 8 = 10, so the end is 11; the extra row
    // takes a bottom edge that falls inside a pixel.
    const int end = static_cast<int>(FloorDiv256(int64_t(bounds.Bottom) * 256 + target_.Offset.Y)) + 1;
    Keep(corners, OpaquePixel(SystemColor(color)), first, end);
    return;
  }
  const int firstRow = TAliasedQuad::FirstRowOf(bounds, target_.Offset);
  const int endRow = TAliasedQuad::EndRowOf(bounds, target_.Offset);
  if (firstRow >= endRow) return;
  // A clip cutting inside limit_ is allowed only for a quadrilateral clear of it by the margin and
  // not crossing itself; any other goes to the canvas.
  if (cutByClip_) {
    const bool inside = clip_.Region ? InsideRegion(bounds) : InsidePolygon(corners);
    if (!inside || QuadCrossesItself(corners)) {
      Fallback(corners, color);
      return;
    }
  }
  const uint32_t pixel = OpaquePixel(SystemColor(color));
  // With threads the quadrilateral waits for FillKept; otherwise every row of limit_ it covers is
  // written at once.
  if (threads_ > 1)
    Keep(corners, pixel, firstRow, endRow);
  else
    FillRows(TAliasedQuad(corners, target_.Offset), pixel, limit_.Top, limit_.Bottom);
}

void TSolidQuadFill::SetOutline(TColor penColor, TPenJoinStyle join) {
  // An outline turns smooth filling off, so Fill never takes both paths.
  outline_ = TOutline{OpaquePixel(SystemColor(penColor)), join};
  smooth_ = false;
}

bool TSolidQuadFill::OutlineInsideClip(const TPoint (&corners)[4], const TRect& pixelBounds) const {
  // Every outline pixel must lie in limit_; then a polygon clip needs the corners 2.5 pixels
  // inside, and a region clip a box grown by 2 pixels.
  if (pixelBounds.Left < limit_.Left || pixelBounds.Top < limit_.Top || pixelBounds.Right > limit_.Right ||
      pixelBounds.Bottom > limit_.Bottom)
    return false;
  if (!cutByClip_) return true;
  if (!clip_.Region) return InsidePolygon(corners, kOutlineClipMargin);
  TRect grown = QuadBounds(corners);
  grown = {grown.Left - kOutlineRegionMargin, grown.Top - kOutlineRegionMargin, grown.Right + kOutlineRegionMargin,
           grown.Bottom + kOutlineRegionMargin};
  return InsideRegion(grown);
}

// The corners in pixels of the target's grid (before its whole-pixel origin).
TOutlinedCell TSolidQuadFill::OutlinedCell(const TPoint (&corners)[4]) const {
  TPixelPoint pixels[4];
  for (int i = 0; i < 4; ++i)
    pixels[i] = {corners[i].X + target_.Offset.X / 256.0, corners[i].Y + target_.Offset.Y / 256.0};
  return TOutlinedCell(pixels, outline_->Join);
}

void TSolidQuadFill::FillOutlined(const TPoint (&corners)[4], TColor color) {
  // Corners far outside are left to the canvas before any pixel arithmetic sees them.
  const TRect bounds = QuadBounds(corners);
  if (bounds.Left < limit_.Left || bounds.Top < limit_.Top || bounds.Right > limit_.Right ||
      bounds.Bottom > limit_.Bottom) {
    Fallback(corners, color);
    return;
  }
  const TOutlinedCell cell = OutlinedCell(corners);
  if (!cell.Valid()) {
    Fallback(corners, color);
    return;
  }
  if (!OutlineInsideClip(corners, cell.PixelBounds())) {
    Fallback(corners, color);
    return;
  }
  const uint32_t pixel = OpaquePixel(SystemColor(color));
  // The rows kept are the cell's pixel rows, not the corners' rows.
  if (threads_ > 1)
    Keep(corners, pixel, cell.PixelBounds().Top, cell.PixelBounds().Bottom);
  else
    ComposeOutlined(cell, pixel, limit_.Top, limit_.Bottom, buffers_);
}

// The fill's coverage and then the outline's, pixel by pixel in the rows from top up to bottom,
// as the canvas fills a path and then strokes it.
void TSolidQuadFill::ComposeOutlined(const TOutlinedCell& cell, uint32_t pixel, int top, int bottom,
                                     TCoverageBuffers& buffers) {
  TRect window = cell.PixelBounds();
  window.Top = std::max(window.Top, top);
  window.Bottom = std::min(window.Bottom, bottom);
  if (window.Top >= window.Bottom) return;
  // Both buffers cover one window clipped to the band's rows, so one index reads both.
  buffers.Fill.Reset(window);
  buffers.Stroke.Reset(window);
  cell.AddFill(buffers.Fill);
  cell.AddOutline(buffers.Stroke);
  const uint32_t pen = outline_->Pixel;
  for (int y = window.Top; y < window.Bottom; ++y) {
    uint32_t* row = data_ + static_cast<std::ptrdiff_t>(y + target_.Origin.Y) * stride_ + target_.Origin.X;
    const float* fillAreas = buffers.Fill.Areas(y);
    const float* strokeAreas = buffers.Stroke.Areas(y);
    // Areas hold changes from pixel to pixel; the running sums along the row give each pixel's
    // coverage.
    float fillSum = 0, strokeSum = 0;
    // The outline's outer polygon holds the fill.
    const TPixelRun span = buffers.Stroke.Span(y);
    if (span.Left >= span.Right) continue;
    for (int x = span.Left, i = span.Left - window.Left; x < span.Right; ++x, ++i) {
      fillSum += fillAreas[i];
      strokeSum += strokeAreas[i];
      const uint32_t fill = CoverageLevel(TAreaCoverage::Share(fillSum));
      const uint32_t stroke = CoverageLevel(TAreaCoverage::Share(strokeSum));
      // A pixel fully under the pen shows the pen; one the pen misses shows the fill, blended by
      // its coverage; otherwise the fill is blended first and the pen over it. Example: fill 255
      // and stroke 128 give the pen over the quadrilateral's colour, about half and half.
      if (stroke == 255) {
        row[x] = pen;
      } else if (stroke == 0) {
        if (fill == 255)
          row[x] = pixel;
        else if (fill != 0)
          row[x] = Over(row[x], pixel, fill);
      } else {
        row[x] = Over(fill == 0 ? row[x] : fill == 255 ? pixel : Over(row[x], pixel, fill), pen, stroke);
      }
    }
  }
}

}  // namespace quil
