#pragma once

#include <string>

#include "canvas/bitmap.h"

namespace quil::testing {

// How far a picture is from its reference: the pixels whose largest channel difference exceeds
// the tolerance, and the largest channel difference seen anywhere.
struct TImageDifference {
  bool SizeDiffers = false;
  int PixelsBeyond = 0;
  int Largest = 0;

  bool Passes() const { return !SizeDiffers && PixelsBeyond == 0; }
};

// Compares the opaque colour channels of two pictures of the same size pixel by pixel.
TImageDifference CompareImages(const TBitmap& actual, const TBitmap& expected, int tolerance);

// A picture to look at when a comparison fails: the reference, the new picture and a map of the
// difference side by side. In the map, pixels beyond the tolerance are red, pixels that differ
// within it yellow, and equal pixels a faded copy of the reference.
TBitmap DifferencePicture(const TBitmap& actual, const TBitmap& expected, int tolerance);

}  // namespace quil::testing
