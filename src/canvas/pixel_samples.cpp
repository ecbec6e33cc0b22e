/*
 * Anti-aliases aliased quads over a pixel area by keeping sub-pixel samples only for pixels whose
 * edges a quad crosses. The area is split into bands of kBandRows pixel rows. Each band owns its
 * sample blocks, a free list and the pixels changed since it was last resolved; index_ gives each
 * pixel its block number, with 0 meaning none. Fill draws a quad into a band: pixels that are
 * covered whole are painted directly, and edge pixels get samples set. Resolve then averages each
 * changed pixel's samples into the pixel it shows.
 */
#include "canvas/pixel_samples.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace quil {

namespace {

constexpr int k = TPixelSamples::kSamples;

// Integer division rounding towards minus infinity: FloorDiv(-5, 4) is -2 where -5 / 4 is -1;
// CeilDiv(5, 4) is then -FloorDiv(-5, 4) = 2.
int FloorDiv(int n, int d) { return n / d - (n % d != 0 && n < 0); }
int CeilDiv(int n, int d) { return -FloorDiv(-n, d); }

}  // namespace

TPixelSamples::TPixelSamples(uint32_t* pixels, int stride, TPoint origin, const TRect& area,
                             std::function<bool(int, int)> inClip)
    : pixels_(pixels), stride_(stride), origin_(origin), area_(area), inClip_(std::move(inClip)) {
  index_.assign(static_cast<std::size_t>(area_.Width()) * area_.Height(), 0);
  bands_.resize(static_cast<std::size_t>(Bands()));
}

// The runs of the band's sample rows; per pixel row, the pixels every sample row covers whole
// are filled directly, the others the runs start, end or miss in get samples.
void TPixelSamples::Fill(int band, const TAliasedQuad& quad, uint32_t pixel) {
  TBand& samples = bands_[static_cast<std::size_t>(band)];
  const int bandTop = area_.Top + band * kBandRows;
  // Pixel rows are the quad's sample rows divided by kSamples, clipped to the band and, below, to
  // the area.
  const int top = std::max(bandTop, FloorDiv(quad.FirstRow(), k));
  const int bottom = std::min({bandTop + kBandRows, area_.Bottom, CeilDiv(quad.EndRow(), k)});
  if (top >= bottom) return;
  TPixelRun(*runs)[2] = samples.Runs;
  int* counts = samples.Counts;
  const int from = std::max(top * k, quad.FirstRow()), to = std::min(bottom * k, quad.EndRow());
  // Zeroing first leaves every sample row that the quad misses with no runs.
  std::fill(counts, counts + (bottom - top) * k, 0);
  if (from < to)
    quad.RowsRuns(from, to - from, area_.Left * k, area_.Right * k, runs + (from - top * k), counts + (from - top * k));
  for (int y = top; y < bottom; ++y) {
    const TPixelRun(*rowRuns)[2] = runs + (y - top) * k;
    const int* rowCounts = counts + (y - top) * k;
    // left and right take the union of all sample rows' runs. coveredLeft and coveredRight take
    // the intersection of their single runs, which is the span every sample row covers.
    int left = INT_MAX, right = INT_MIN, coveredLeft = INT_MIN, coveredRight = INT_MAX;
    for (int j = 0; j < k; ++j) {
      const int count = rowCounts[j];
      if (count > 0) {
        left = std::min(left, rowRuns[j][0].Left);
        right = std::max(right, rowRuns[j][count - 1].Right);
      }
      if (count == 1) {
        coveredLeft = std::max(coveredLeft, rowRuns[j][0].Left);
        coveredRight = std::min(coveredRight, rowRuns[j][0].Right);
      } else {
        // A sample row with no run or with two runs leaves a gap, so it empties the covered span.
        coveredRight = INT_MIN;
      }
    }
    if (left >= right) continue;
    // Were kSamples 4, runs spanning samples 6 to 17 touch pixels 1 to 4, and a covered span of 8
    // to 15 makes only pixel 2 whole: coveredFirst 2, coveredEnd max(3, 2) = 3.
    const int first = FloorDiv(left, k), end = CeilDiv(right, k);
    // With no covered span, every pixel from first to end goes through FillCrossed.
    int coveredFirst = end, coveredEnd = end;
    if (coveredLeft < coveredRight) {
      coveredFirst = CeilDiv(coveredLeft, k);
      // The max keeps coveredEnd from falling below coveredFirst when the covered span lies within
      // one pixel, so the two FillCrossed loops never overlap.
      coveredEnd = std::max(FloorDiv(coveredRight, k), coveredFirst);
    }
    for (int x = first; x < coveredFirst; ++x) FillCrossed(samples, x, y, rowRuns, rowCounts, pixel);
    FillCovered(y, coveredFirst, coveredEnd, pixel);
    for (int x = coveredEnd; x < end; ++x) FillCrossed(samples, x, y, rowRuns, rowCounts, pixel);
  }
}

void TPixelSamples::FillCovered(int y, int left, int right, uint32_t pixel) {
  if (left >= right) return;
  uint32_t* row = Row(y);
  // Shifted so that indices[x] addresses the pixel by its area column x.
  uint32_t* indices = &IndexOf(left, y) - left;
  TBand& band = bands_[static_cast<std::size_t>(BandOf(y))];
  for (int x = left; x < right; ++x)
    if (indices[x] != 0) Forget(band, indices[x]);
  if (!inClip_) {
    std::fill(row + left, row + right, pixel);
    return;
  }
  for (int x = left; x < right; ++x)
    if (inClip_(x, y)) row[x] = pixel;
}

// A pixel that has no samples yet, or shows something else than its samples gave it (something
// else drew there), starts from the colour it shows.
void TPixelSamples::FillCrossed(TBand& band, int x, int y, const TPixelRun (*runs)[2], const int* counts,
                                uint32_t pixel) {
  const uint32_t shown = Row(y)[x];
  uint32_t& index = IndexOf(x, y);
  if (index == 0) {
    if (band.Free.empty()) {
      // A new block is appended; its number is the new block count, so numbers start at 1 and 0
      // stays free to mean none.
      band.Blocks.resize(band.Blocks.size() + kBlock);
      index = static_cast<uint32_t>(band.Blocks.size() / kBlock);
    } else {
      index = band.Free.back();
      band.Free.pop_back();
    }
    uint32_t* block = Block(band, index);
    // Every sample, and the record of the colour shown, starts as the pixel's current colour.
    std::fill_n(block, kShown + 1, shown);
    block[kChanged] = 0;
  }
  uint32_t* block = Block(band, index);
  if (!block[kChanged]) {
    // On the first fill since the last Resolve, a shown colour that differs from the recorded one
    // means something else drew there, so the samples restart from it.
    if (block[kShown] != shown) std::fill_n(block, kShown, shown);
    block[kChanged] = 1;
    band.Changed.push_back({x, y});
  }
  const int pixelLeft = x * k;
  for (int j = 0; j < k; ++j)
    for (int r = 0; r < counts[j]; ++r) {
      const int from = std::max(runs[j][r].Left, pixelLeft);
      const int to = std::min(runs[j][r].Right, pixelLeft + k);
      // Samples lie row by row, kSamples per sample row; only the part of each run inside this
      // pixel is set.
      for (int s = from; s < to; ++s) block[j * k + s - pixelLeft] = pixel;
    }
}

void TPixelSamples::Forget(TBand& band, uint32_t& index) {
  band.Free.push_back(index);
  index = 0;
}

// Opaque: the mean of red, green and blue, rounded. A pixel whose samples all agree forgets them.
void TPixelSamples::Resolve(int band) {
  TBand& samples = bands_[static_cast<std::size_t>(band)];
  for (const TPoint& p : samples.Changed) {
    uint32_t& index = IndexOf(p.X, p.Y);
    // A pixel listed as changed may since have lost its block to FillCovered, or already have been
    // resolved, so both cases are skipped.
    if (index == 0) continue;
    uint32_t* block = Block(samples, index);
    if (!block[kChanged]) continue;
    block[kChanged] = 0;
    uint32_t sum[3] = {0, 0, 0};
    bool uniform = true;
    for (int i = 0; i < kShown; ++i) {
      sum[0] += (block[i] >> 16) & 0xFF;
      sum[1] += (block[i] >> 8) & 0xFF;
      sum[2] += block[i] & 0xFF;
      uniform = uniform && block[i] == block[0];
    }
    constexpr uint32_t n = kShown;
    // Adding n / 2 before dividing rounds each channel's mean to the nearest value, and alpha is
    // set to 255.
    const uint32_t mean = 0xFF000000u | ((sum[0] + n / 2) / n) << 16 | ((sum[1] + n / 2) / n) << 8 | (sum[2] + n / 2) / n;
    uint32_t& shown = Row(p.Y)[p.X];
    if ((mean & 0xFFFFFFu) != (shown & 0xFFFFFFu) && (!inClip_ || inClip_(p.X, p.Y))) shown = mean;
    // Uniform samples can be rebuilt from the pixel itself, so the block is freed. Otherwise the
    // shown colour is recorded, so that the next FillCrossed can tell whether something else has
    // drawn over the pixel.
    if (uniform)
      Forget(samples, index);
    else
      block[kShown] = shown;
  }
  samples.Changed.clear();
}

}  // namespace quil
