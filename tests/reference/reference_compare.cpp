/*
 * Compares a rendered bitmap with a reference one. CompareImages counts pixels whose largest
 * channel gap exceeds a tolerance, CompareUpToAntiAliasing gives measures that forgive small edge
 * shifts, and DifferencePicture builds an image for inspection. When the sizes differ, both
 * comparisons return at once with SizeDiffers set and no other measures.
 */
#include "reference/reference_compare.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/color.h"

namespace quil::testing {

namespace {

// The largest of the three channel gaps: (10, 20, 30) against (12, 25, 30) gives 5.
int ChannelDifference(TColor a, TColor b) {
  return std::max({std::abs(GetRValue(a) - GetRValue(b)), std::abs(GetGValue(a) - GetGValue(b)),
                   std::abs(GetBValue(a) - GetBValue(b))});
}

// Maps each channel into 192 to 255 (0 becomes 192, 255 stays 255), so matching pixels show as a
// pale version of the reference.
TColor Faded(TColor c) {
  const auto fade = [](int v) { return static_cast<uint8_t>(192 + v / 4); };
  return RGBColor(fade(GetRValue(c)), fade(GetGValue(c)), fade(GetBValue(c)));
}

// Writes source at column offset left; target must be at least left plus source's width wide and
// as tall as source.
void CopyInto(TBitmap& target, const TBitmap& source, int left) {
  for (int y = 0; y < source.Height(); ++y)
    for (int x = 0; x < source.Width(); ++x) target.SetPixel(left + x, y, source.Pixel(x, y));
}

}  // namespace

TImageDifference CompareImages(const TBitmap& actual, const TBitmap& expected, int tolerance) {
  TImageDifference result;
  if (actual.Width() != expected.Width() || actual.Height() != expected.Height()) {
    result.SizeDiffers = true;
    return result;
  }
  for (int y = 0; y < actual.Height(); ++y)
    for (int x = 0; x < actual.Width(); ++x) {
      const int d = ChannelDifference(actual.Pixel(x, y), expected.Pixel(x, y));
      result.Largest = std::max(result.Largest, d);
      // The comparison adds 1 for each pixel beyond the tolerance and 0 otherwise.
      result.PixelsBeyond += d > tolerance;
    }
  return result;
}

namespace {

// The 3 x 3 mean of each channel, the picture's border repeated outwards.
std::vector<double> Blurred(const TBitmap& image) {
  const int w = image.Width(), h = image.Height();
  std::vector<double> means(static_cast<std::size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double sum[3] = {0, 0, 0};
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const TColor c = image.Pixel(std::clamp(x + dx, 0, w - 1), std::clamp(y + dy, 0, h - 1));
          sum[0] += GetRValue(c), sum[1] += GetGValue(c), sum[2] += GetBValue(c);
        }
      for (int k = 0; k < 3; ++k) means[(static_cast<std::size_t>(y) * w + x) * 3 + k] = sum[k] / 9;
    }
  return means;
}

}  // namespace

TAntiAliasedDifference CompareUpToAntiAliasing(const TBitmap& actual, const TBitmap& expected) {
  TAntiAliasedDifference result;
  if (actual.Width() != expected.Width() || actual.Height() != expected.Height()) {
    result.SizeDiffers = true;
    return result;
  }
  const int w = actual.Width(), h = actual.Height();
  const std::vector<double> a = Blurred(actual), b = Blurred(expected);
  // Blurred is the largest channel gap between the two blurred images, which evens out one-pixel
  // shifts along edges.
  for (std::size_t i = 0; i < a.size(); ++i) result.Blurred = std::max(result.Blurred, std::fabs(a[i] - b[i]));
  double sum = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const TColor c = actual.Pixel(x, y), e = expected.Pixel(x, y);
      sum += std::abs(GetRValue(c) - GetRValue(e)) + std::abs(GetGValue(c) - GetGValue(e)) +
             std::abs(GetBValue(c) - GetBValue(e));
      // closest is the smallest gap between the actual pixel and any expected pixel within one
      // step. Neighbourhood keeps the worst of these over the picture, so an edge shifted by one
      // pixel still scores 0.
      int closest = 255;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (x + dx >= 0 && x + dx < w && y + dy >= 0 && y + dy < h)
            closest = std::min(closest, ChannelDifference(c, expected.Pixel(x + dx, y + dy)));
      result.Neighbourhood = std::max(result.Neighbourhood, closest);
    }
  // The mean is per channel, over all pixels; an empty picture gives 0 instead of dividing by
  // zero.
  result.Mean = w * h > 0 ? sum / (3.0 * w * h) : 0;
  return result;
}

// Lays out three panes of the larger width: expected, then actual, then a map. In the map, red
// marks gaps beyond the tolerance, yellow marks smaller nonzero gaps, and matches show the faded
// reference. Pixels outside either image count as a gap of 255.
TBitmap DifferencePicture(const TBitmap& actual, const TBitmap& expected, int tolerance) {
  const int width = std::max(actual.Width(), expected.Width());
  const int height = std::max(actual.Height(), expected.Height());
  TBitmap picture(3 * width, height);
  picture.Fill(clWhite);
  CopyInto(picture, expected, 0);
  CopyInto(picture, actual, width);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool inBoth = x < actual.Width() && y < actual.Height() && x < expected.Width() && y < expected.Height();
      const int d = inBoth ? ChannelDifference(actual.Pixel(x, y), expected.Pixel(x, y)) : 255;
      const TColor mark = d > tolerance ? clRed : d > 0 ? clYellow : Faded(inBoth ? expected.Pixel(x, y) : clWhite);
      picture.SetPixel(2 * width + x, y, mark);
    }
  return picture;
}

}  // namespace quil::testing
