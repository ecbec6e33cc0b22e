#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "canvas/aliased_quad.h"
#include "core/geometry.h"

namespace quil {

// Smooth edges of opaque quadrilaterals drawn one over the other: each pixel is a grid of
// kSamples x kSamples samples, every sample belongs to the last quadrilateral covering it, and
// the pixel shows their mean; so neighbours leave no seam and nothing behind shows through.
// Only pixels an outline crosses keep samples; a pixel a quadrilateral covers whole is written
// at once and forgets its samples, so the inside of a large quadrilateral costs what the aliased
// fill costs.
//
// Rows are split into bands of kBandRows: each band keeps its own samples, so different bands
// may be filled on different threads at once. Samples stay until the pixel is covered whole, so
// work may stop between quadrilaterals (Resolve) and resume later: what something else draws
// meanwhile over a pixel that keeps samples, seen by the colour the pixel shows, replaces them
// (the pixel then counts as one colour, the one it shows); everything else goes on as if nothing
// had stopped.
class TPixelSamples {
 public:
  static constexpr int kSamples = 3;
  static constexpr int kBandRows = 16;

  // The caller's pixel (x, y) is pixels[(y + origin.Y) * stride + x + origin.X]; area is where
  // quadrilaterals may fall; inClip, when given, tells which of its pixels may be written.
  TPixelSamples(uint32_t* pixels, int stride, TPoint origin, const TRect& area, std::function<bool(int, int)> inClip);

  int Bands() const { return (area_.Height() + kBandRows - 1) / kBandRows; }
  int BandOf(int y) const { return (y - area_.Top) / kBandRows; }
  // Fills the rows of band that the quadrilateral reaches; quad is given in samples (corners
  // and offset kSamples times the pixels') and covers the samples its aliased fill covers.
  void Fill(int band, const TAliasedQuad& quad, uint32_t pixel);
  // Shows the mean of every pixel of band whose samples changed since its last Resolve.
  void Resolve(int band);

 private:
  static constexpr int kBlock = kSamples * kSamples + 2;
  static constexpr int kShown = kSamples * kSamples;  // what the pixel showed after Resolve
  static constexpr int kChanged = kShown + 1;         // 1 until the next Resolve
  struct TBand {
    std::vector<uint32_t> Blocks;  // kBlock values a pixel
    std::vector<uint32_t> Free;    // block numbers
    std::vector<TPoint> Changed;   // pixels to resolve
    // The runs of the sample rows of the quadrilateral being filled.
    TPixelRun Runs[kBandRows * kSamples][2];
    int Counts[kBandRows * kSamples];
  };

  uint32_t* Row(int y) const {
    return pixels_ + static_cast<std::ptrdiff_t>(y + origin_.Y) * stride_ + origin_.X;
  }
  uint32_t& IndexOf(int x, int y) {
    return index_[static_cast<std::size_t>(y - area_.Top) * area_.Width() + (x - area_.Left)];
  }
  uint32_t* Block(TBand& band, uint32_t index) { return band.Blocks.data() + std::size_t(index - 1) * kBlock; }
  void FillCovered(int y, int left, int right, uint32_t pixel);
  // runs and counts of the pixel row's kSamples sample rows.
  void FillCrossed(TBand& band, int x, int y, const TPixelRun (*runs)[2], const int* counts, uint32_t pixel);
  void Forget(TBand& band, uint32_t& index);

  uint32_t* pixels_;
  int stride_;
  TPoint origin_;
  TRect area_;
  std::function<bool(int, int)> inClip_;
  // Per pixel of the area: 0, or 1 + the number of its block in its band's Blocks.
  std::vector<uint32_t> index_;
  std::vector<TBand> bands_;
};

}  // namespace quil
