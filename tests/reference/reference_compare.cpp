#include "reference/reference_compare.h"

#include <algorithm>
#include <cstdlib>

#include "core/color.h"

namespace quil::testing {

namespace {

int ChannelDifference(TColor a, TColor b) {
  return std::max({std::abs(GetRValue(a) - GetRValue(b)), std::abs(GetGValue(a) - GetGValue(b)),
                   std::abs(GetBValue(a) - GetBValue(b))});
}

TColor Faded(TColor c) {
  const auto fade = [](int v) { return static_cast<uint8_t>(192 + v / 4); };
  return RGBColor(fade(GetRValue(c)), fade(GetGValue(c)), fade(GetBValue(c)));
}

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
      result.PixelsBeyond += d > tolerance;
    }
  return result;
}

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
