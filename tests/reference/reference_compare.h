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

// How far a picture drawn by another rasteriser is from its reference when the two may place
// their anti-aliased coverage differently. Three measures, each the largest over the picture
// (channel differences in levels of 255):
// - Blurred: the difference of the two pictures each averaged over 3 x 3 pixels. Sampling the
//   coverage elsewhere within a pixel moves it only between neighbouring pixels, which the mean
//   keeps; a line moved by a whole pixel, a missing line or a wrong colour over 3 x 3 pixels
//   moves the mean by a third of the line's contrast or by the colour's error.
// - Neighbourhood: each pixel against the closest pixel of the reference's 3 x 3 around it, so
//   an isolated wrong pixel shows.
// - Mean: the mean difference over all pixels and channels, so a change everywhere shows.
struct TAntiAliasedDifference {
  bool SizeDiffers = false;
  double Blurred = 0;
  int Neighbourhood = 0;
  double Mean = 0;

  static constexpr double kBlurredLimit = 24;
  static constexpr int kNeighbourhoodLimit = 64;
  static constexpr double kMeanLimit = 0.5;

  bool Passes() const {
    return !SizeDiffers && Blurred <= kBlurredLimit && Neighbourhood <= kNeighbourhoodLimit && Mean <= kMeanLimit;
  }
};

TAntiAliasedDifference CompareUpToAntiAliasing(const TBitmap& actual, const TBitmap& expected);

// A picture to look at when a comparison fails: the reference, the new picture and a map of the
// difference side by side. In the map, pixels beyond the tolerance are red, pixels that differ
// within it yellow, and equal pixels a faded copy of the reference.
TBitmap DifferencePicture(const TBitmap& actual, const TBitmap& expected, int tolerance);

}  // namespace quil::testing
