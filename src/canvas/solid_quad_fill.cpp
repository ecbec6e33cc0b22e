#include "canvas/solid_quad_fill.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <utility>

#include "core/parallel_parts.h"

namespace quil {

namespace {

// Enough quadrilaterals to be worth a band each; fewer are filled on the calling thread.
constexpr std::size_t kParallelMinimum = 256;
constexpr std::size_t kKeptLimit = 65536;
// Smooth edges: samples a pixel along each side, and the rows a thread takes at a time.
constexpr int kSmoothSamples = 4;
constexpr int kSmoothBandRows = 16;
static_assert(kSmoothSamples * kSmoothSamples == 16, "a kept pixel holds 16 samples");

int64_t FloorDiv256(int64_t fixed) { return fixed >> 8; }

TRect Intersection(const TRect& a, const TRect& b) {
  return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
}

uint32_t OpaquePixel(TColor c) {
  return 0xFF000000u | (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}

int64_t Turn(const TPoint& o, const TPoint& a, const TPoint& b) {
  return (int64_t(a.X) - o.X) * (int64_t(b.Y) - o.Y) - (int64_t(a.Y) - o.Y) * (int64_t(b.X) - o.X);
}

}  // namespace

TSolidQuadFill::TSolidQuadFill(const TQuadFillTarget& target, TQuadFillClip clip, TFallback fallback)
    : target_(target), clip_(std::move(clip)), fallback_(std::move(fallback)) {
  cairo_surface_flush(target_.Surface);
  data_ = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(target_.Surface));
  stride_ = cairo_image_surface_get_stride(target_.Surface) / 4;
  const TPoint o = target_.Origin;
  const TRect surface{-o.X, -o.Y, cairo_image_surface_get_width(target_.Surface) - o.X,
                      cairo_image_surface_get_height(target_.Surface) - o.Y};
  if (!data_) return;
  limit_ = surface;
  if (clip_.Region) {
    const std::size_t rectangles = clip_.Region->Rectangles().size();
    cutByClip_ = rectangles > 1;
    limit_ = rectangles == 0 ? TRect{} : Intersection(clip_.Region->Bounds(), surface);
    if (cutByClip_) PrepareInside();
  } else if (clip_.ConvexPolygon.size() >= 3) {
    cutByClip_ = true;
    const std::vector<TPoint>& p = clip_.ConvexPolygon;
    for (std::size_t i = 0; i < p.size(); ++i) {
      const int64_t turn = Turn(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]);
      if (turn != 0) {
        polygonTurn_ = turn > 0 ? 1 : -1;
        break;
      }
    }
  } else if (!clip_.ConvexPolygon.empty()) {
    limit_ = {};
  }
}

TSolidQuadFill::~TSolidQuadFill() { cairo_surface_mark_dirty(target_.Surface); }

void TSolidQuadFill::PrepareInside() {
  const TQuilRegion& region = *clip_.Region;
  const TRect bounds = region.Bounds();
  insideTop_ = bounds.Top;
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
bool TSolidQuadFill::InsidePolygon(const TPoint (&corners)[4]) const {
  const std::vector<TPoint>& p = clip_.ConvexPolygon;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const TPoint& a = p[i];
    const TPoint& b = p[(i + 1) % p.size()];
    if (a == b) continue;
    const double length2 = double(b.X - a.X) * (b.X - a.X) + double(b.Y - a.Y) * (b.Y - a.Y);
    for (const TPoint& c : corners) {
      const double turn = double(Turn(a, b, c)) * polygonTurn_;
      if (turn <= 0 || turn * turn <= length2) return false;
    }
  }
  return true;
}

void TSolidQuadFill::FillRows(const TAliasedQuad& quad, uint32_t pixel, int top, int bottom) {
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
  firstRow = std::max(firstRow, limit_.Top);
  endRow = std::min(endRow, limit_.Bottom);
  if (firstRow >= endRow) return;
  TKeptQuad& kept = kept_.emplace_back();
  std::copy(corners, corners + 4, kept.Corners);
  kept.Pixel = pixel;
  kept.FirstRow = firstRow;
  kept.EndRow = endRow;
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
    // Bands at fixed rows, so that a band finds the samples it kept in an earlier batch.
    if (partial_.empty())
      partial_.resize(static_cast<std::size_t>((limit_.Height() + kSmoothBandRows - 1) / kSmoothBandRows));
    const int first = (keptTop_ - limit_.Top) / kSmoothBandRows;
    const int bands = (keptBottom_ - limit_.Top + kSmoothBandRows - 1) / kSmoothBandRows - first;
    const int parts = std::clamp(threads_, 1, std::max(bands, 1));
    RunParts(parts, [&](int part) {
      std::vector<uint32_t> samples;
      for (int band = part; band < bands; band += parts) FillSmoothBand(first + band, samples);
    });
    kept_.clear();
    keptTop_ = keptLeft_ = INT_MAX;
    keptBottom_ = keptRight_ = INT_MIN;
    return;
  }
  const int rows = keptBottom_ - keptTop_;
  const int bands = kept_.size() < kParallelMinimum ? 1 : std::clamp(threads_, 1, std::max(rows, 1));
  RunParts(bands, [&](int band) {
    const int top = keptTop_ + static_cast<int>(int64_t(rows) * band / bands);
    const int bottom = keptTop_ + static_cast<int>(int64_t(rows) * (band + 1) / bands);
    for (const TKeptQuad& quad : kept_)
      if (quad.FirstRow < bottom && quad.EndRow > top)
        FillRows(TAliasedQuad(quad.Corners, target_.Offset), quad.Pixel, top, bottom);
  });
  kept_.clear();
  keptTop_ = INT_MAX;
  keptBottom_ = INT_MIN;
}

bool TSolidQuadFill::PixelInClip(int x, int y) const {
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
    if ((double(b.X - a.X) * (cy - a.Y) - double(b.Y - a.Y) * (cx - a.X)) * polygonTurn_ < 0) return false;
  }
  return true;
}

// The band's pixels are spread over its samples (a pixel an earlier batch left partly covered
// gets the samples it kept), the quadrilaterals reaching it are filled on the samples in order,
// and each pixel inside the clip takes its samples' mean; a pixel whose samples differ keeps
// them for the next batch. A pixel no quadrilateral reaches keeps its value exactly.
void TSolidQuadFill::FillSmoothBand(int band, std::vector<uint32_t>& samples) {
  constexpr int k = kSmoothSamples;
  const int top = std::max(limit_.Top + band * kSmoothBandRows, keptTop_);
  const int bottom = std::min({limit_.Top + (band + 1) * kSmoothBandRows, keptBottom_, limit_.Bottom});
  const int left = std::max(keptLeft_, limit_.Left), right = std::min(keptRight_, limit_.Right);
  if (left >= right || top >= bottom) return;
  TPartialBand& partial = partial_[static_cast<std::size_t>(band)];
  const int bandTop = limit_.Top + band * kSmoothBandRows;
  const auto key = [&](int x, int y) { return (y - bandTop) * limit_.Width() + (x - limit_.Left); };
  const int width = (right - left) * k;
  samples.resize(static_cast<std::size_t>(width) * (bottom - top) * k);
  const auto sampleAt = [&](int x, int y, int j) {
    return samples.data() + static_cast<std::size_t>((y - top) * k + j) * width + (x - left) * k;
  };
  const auto pixelRow = [&](int y) {
    return data_ + static_cast<std::ptrdiff_t>(y + target_.Origin.Y) * stride_ + target_.Origin.X;
  };
  for (int y = top; y < bottom; ++y) {
    const uint32_t* row = pixelRow(y);
    for (int x = left; x < right; ++x) {
      const auto kept = partial.Flags.empty() || !partial.Flags[static_cast<std::size_t>(key(x, y))]
                            ? partial.Samples.end()
                            : partial.Samples.find(key(x, y));
      for (int j = 0; j < k; ++j) {
        if (kept != partial.Samples.end())
          std::copy_n(kept->second.begin() + j * k, k, sampleAt(x, y, j));
        else
          std::fill_n(sampleAt(x, y, j), k, row[x]);
      }
    }
  }
  const TFixedOffset offset{target_.Offset.X * k, target_.Offset.Y * k};
  for (const TKeptQuad& kept : kept_) {
    if (kept.FirstRow >= bottom || kept.EndRow <= top) continue;
    TPoint scaled[4];
    for (int i = 0; i < 4; ++i) scaled[i] = {kept.Corners[i].X * k, kept.Corners[i].Y * k};
    const TAliasedQuad quad(scaled, offset);
    const int first = std::max(quad.FirstRow(), top * k), end = std::min(quad.EndRow(), bottom * k);
    for (int sy = first; sy < end; ++sy) {
      TPixelRun runs[2];
      const int count = quad.Runs(sy, left * k, right * k, runs);
      uint32_t* sampleRow = samples.data() + static_cast<std::size_t>(sy - top * k) * width - left * k;
      for (int r = 0; r < count; ++r) std::fill(sampleRow + runs[r].Left, sampleRow + runs[r].Right, kept.Pixel);
    }
  }
  for (int y = top; y < bottom; ++y) {
    uint32_t* row = pixelRow(y);
    for (int x = left; x < right; ++x) {
      uint32_t sum[3] = {0, 0, 0};
      bool uniform = true;
      const uint32_t firstSample = *sampleAt(x, y, 0);
      for (int j = 0; j < k; ++j) {
        const uint32_t* s = sampleAt(x, y, j);
        for (int i = 0; i < k; ++i) {
          sum[0] += (s[i] >> 16) & 0xFF;
          sum[1] += (s[i] >> 8) & 0xFF;
          sum[2] += s[i] & 0xFF;
          uniform = uniform && s[i] == firstSample;
        }
      }
      KeepPartial(partial, key(x, y), uniform, [&](TPixelSamples& kept) {
        for (int j = 0; j < k; ++j) std::copy_n(sampleAt(x, y, j), k, kept.begin() + j * k);
      });
      constexpr uint32_t n = k * k;
      const uint32_t mean = 0xFF000000u | ((sum[0] + n / 2) / n) << 16 | ((sum[1] + n / 2) / n) << 8 | (sum[2] + n / 2) / n;
      if ((mean & 0xFFFFFFu) != (row[x] & 0xFFFFFFu) && PixelInClip(x, y)) row[x] = mean;
    }
  }
}

void TSolidQuadFill::KeepPartial(TPartialBand& band, int key, bool uniform,
                                 const std::function<void(TPixelSamples&)>& copy) {
  if (uniform) {
    if (!band.Flags.empty() && band.Flags[static_cast<std::size_t>(key)]) {
      band.Flags[static_cast<std::size_t>(key)] = 0;
      band.Samples.erase(key);
    }
    return;
  }
  if (band.Flags.empty()) band.Flags.assign(static_cast<std::size_t>(limit_.Width()) * kSmoothBandRows, 0);
  band.Flags[static_cast<std::size_t>(key)] = 1;
  copy(band.Samples[key]);
}

void TSolidQuadFill::Fallback(const TPoint (&corners)[4], TColor color) {
  FillKept();
  // The canvas may draw over pixels whose samples were kept.
  partial_.clear();
  ++fallbacks_;
  cairo_surface_mark_dirty(target_.Surface);
  fallback_(corners, color);
  cairo_surface_flush(target_.Surface);
}

void TSolidQuadFill::LetCanvasDraw(const std::function<void()>& draw) {
  // What the canvas draws goes over everything filled so far, kept quadrilaterals too.
  FillKept();
  partial_.clear();
  cairo_surface_mark_dirty(target_.Surface);
  draw();
  cairo_surface_flush(target_.Surface);
}

void TSolidQuadFill::Fill(const TPoint (&corners)[4], TColor color) {
  if (limit_.IsEmpty()) return;
  const TRect bounds = QuadBounds(corners);
  if (!target_.ResolveSystemColors && (color >> 24) != 0) {
    Fallback(corners, color);
    return;
  }
  if (smooth_) {
    const TRect samples{bounds.Left * kSmoothSamples, bounds.Top * kSmoothSamples, bounds.Right * kSmoothSamples,
                        bounds.Bottom * kSmoothSamples};
    const TFixedOffset sampleOffset{target_.Offset.X * kSmoothSamples, target_.Offset.Y * kSmoothSamples};
    if (TAliasedQuad::FirstRowOf(samples, sampleOffset) >= TAliasedQuad::EndRowOf(samples, sampleOffset)) return;
    // Every pixel the corners' box touches; the samples decide the rest.
    const int first = static_cast<int>(FloorDiv256(int64_t(bounds.Top) * 256 + target_.Offset.Y));
    const int end = static_cast<int>(FloorDiv256(int64_t(bounds.Bottom) * 256 + target_.Offset.Y)) + 1;
    keptLeft_ = std::min(keptLeft_, static_cast<int>(FloorDiv256(int64_t(bounds.Left) * 256 + target_.Offset.X)));
    keptRight_ = std::max(keptRight_, static_cast<int>(FloorDiv256(int64_t(bounds.Right) * 256 + target_.Offset.X)) + 1);
    Keep(corners, OpaquePixel(SystemColor(color)), first, end);
    return;
  }
  const int firstRow = TAliasedQuad::FirstRowOf(bounds, target_.Offset);
  const int endRow = TAliasedQuad::EndRowOf(bounds, target_.Offset);
  if (firstRow >= endRow) return;
  if (cutByClip_) {
    const bool inside = clip_.Region ? InsideRegion(bounds) : InsidePolygon(corners);
    if (!inside || QuadCrossesItself(corners)) {
      Fallback(corners, color);
      return;
    }
  }
  const uint32_t pixel = OpaquePixel(SystemColor(color));
  if (threads_ > 1)
    Keep(corners, pixel, firstRow, endRow);
  else
    FillRows(TAliasedQuad(corners, target_.Offset), pixel, limit_.Top, limit_.Bottom);
}

}  // namespace quil
