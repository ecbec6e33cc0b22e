// The comparison the reference pictures rely on: where its tolerance ends, and what its
// difference picture shows.
#include <gtest/gtest.h>

#include "reference/reference_compare.h"

namespace quil::testing {
namespace {

TBitmap Filled(int width, int height, TColor color) {
  TBitmap image(width, height);
  image.Fill(color);
  return image;
}

TEST(ReferenceCompare, ToleranceBoundsTheLargestChannelDifferenceOfEachPixel) {
  const TBitmap expected = Filled(4, 3, RGBColor(100, 150, 200));
  TBitmap actual = expected;
  actual.SetPixel(1, 1, RGBColor(102, 150, 200));
  actual.SetPixel(2, 2, RGBColor(100, 147, 201));
  struct TCase {
    int tolerance;
    int beyond;
  };
  for (const TCase& c : {TCase{0, 2}, {1, 2}, {2, 1}, {3, 0}}) {
    const TImageDifference d = CompareImages(actual, expected, c.tolerance);
    EXPECT_EQ(d.PixelsBeyond, c.beyond) << "tolerance " << c.tolerance;
    EXPECT_EQ(d.Largest, 3);
    EXPECT_EQ(d.Passes(), c.beyond == 0);
  }
  EXPECT_TRUE(CompareImages(expected, expected, 0).Passes());
  const TImageDifference size = CompareImages(Filled(4, 2, RGBColor(100, 150, 200)), expected, 255);
  EXPECT_TRUE(size.SizeDiffers);
  EXPECT_FALSE(size.Passes());
}

TEST(ReferenceCompare, DifferencePictureShowsReferenceDrawnAndMarks) {
  const TBitmap expected = Filled(3, 2, clBlack);
  TBitmap actual = expected;
  actual.SetPixel(0, 0, RGBColor(1, 0, 0));
  actual.SetPixel(2, 1, clWhite);
  const TBitmap picture = DifferencePicture(actual, expected, 1);
  ASSERT_EQ(picture.Width(), 9);
  ASSERT_EQ(picture.Height(), 2);
  EXPECT_EQ(picture.Pixel(2, 1), clBlack) << "the reference on the left";
  EXPECT_EQ(picture.Pixel(5, 1), clWhite) << "the drawn picture in the middle";
  EXPECT_EQ(picture.Pixel(6, 0), clYellow) << "within the tolerance";
  EXPECT_EQ(picture.Pixel(8, 1), clRed) << "beyond the tolerance";
  EXPECT_EQ(picture.Pixel(7, 0), RGBColor(192, 192, 192)) << "equal: the reference faded";
}

}  // namespace
}  // namespace quil::testing
