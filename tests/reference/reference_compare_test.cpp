// The comparison the reference pictures rely on: where its tolerance ends, and what its
// difference picture shows.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "canvas/gdiplus_canvas.h"
#include "canvas/gdiplus_startup.h"
#include "canvas/solid_quad_fill.h"
#include "canvas/view3d_options.h"
#include "reference/reference_compare.h"

namespace quil::testing {
namespace {

// A picture of one colour, the base that each case changes a few pixels of.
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
  // Pixel (1,1) is off by 2 in red, and pixel (2,2) by 3 in green and 1 in blue, so its largest
  // channel difference is 3. Tolerance 0 or 1 leaves both beyond it, 2 leaves only the second, and
  // 3 leaves neither. Largest stays 3 whatever the tolerance.
  for (const TCase& c : {TCase{0, 2}, {1, 2}, {2, 1}, {3, 0}}) {
    const TImageDifference d = CompareImages(actual, expected, c.tolerance);
    EXPECT_EQ(d.PixelsBeyond, c.beyond) << "tolerance " << c.tolerance;
    EXPECT_EQ(d.Largest, 3);
    EXPECT_EQ(d.Passes(), c.beyond == 0);
  }
  EXPECT_TRUE(CompareImages(expected, expected, 0).Passes());
  // Even the widest tolerance does not pass a picture of another size.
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
  // Three panels as wide as the 3-pixel picture sit side by side: reference at x 0–2, drawn at
  // 3–5, map at 6–8. So x 5 shows the drawn pixel (2,1), x 6 and 8 map the changed pixels (0,0)
  // and (2,1), and x 7 maps the unchanged (1,0).
  ASSERT_EQ(picture.Width(), 9);
  ASSERT_EQ(picture.Height(), 2);
  EXPECT_EQ(picture.Pixel(2, 1), clBlack) << "the reference on the left";
  EXPECT_EQ(picture.Pixel(5, 1), clWhite) << "the drawn picture in the middle";
  EXPECT_EQ(picture.Pixel(6, 0), clYellow) << "within the tolerance";
  EXPECT_EQ(picture.Pixel(8, 1), clRed) << "beyond the tolerance";
  EXPECT_EQ(picture.Pixel(7, 0), RGBColor(192, 192, 192)) << "equal: the reference faded";
}

// Overlapping cells, outlined, drawn in order on the anti-aliased canvas: by the canvas's own
// fill and stroke, and by the direct fill, once as it should and once with each fault the
// comparison up to anti-aliasing is there to catch.
struct TFault {
  // -1 matches no index in the drawing loop, so the default fault changes nothing.
  int Index = -1;
  // Added to each of the cell's four corners.
  TPoint Shift{0, 0};
  // Added to the red channel only.
  int ColorChange = 0;
  // The cell is drawn by the canvas's Polygon with the pen cleared, so it gets no outline.
  bool NoOutline = false;
  // The cell at position Index and the one at SwapWith exchange places in the drawing order. A
  // negative value keeps the order.
  int SwapWith = -1;
};

class UpToAntiAliasing : public ::testing::Test {
 protected:
  // 9 x 7 = 63 cells, the last (column 8, row 6) reaching x 189 and y 134, within 200 x 150.
  static constexpr int kWidth = 200, kHeight = 150, kColumns = 9, kRows = 7;

  void SetUp() override { GDIPlusStartup(); }
  void TearDown() override { GDIPlusShutdown(); }

  static void Cell(int index, TPoint (&q)[4]) {
    // Cells step 19 across and 17 down but span about 27 by 24, so each overlaps its right and
    // lower neighbours. For example, index 31 is column 4, row 3, at x 86, y 59.
    const int x = 10 + (index % kColumns) * 19, y = 8 + (index / kColumns) * 17;
    q[0] = {x, y}, q[1] = {x + 27, y + 3}, q[2] = {x + 25, y + 24}, q[3] = {x - 2, y + 22};
  }
  // Each cell has its own colour, still in range at the last index, 62: (214, 162, 158).
  static TColor CellColor(int index) { return RGBColor(90 + index * 2, 100 + index, 220 - index); }

  static TBitmap Draw(bool direct, const TFault& fault = {}) {
    TView3DOptions options;
    TGDIPlusCanvas canvas;
    canvas.InitWindow(nullptr, &options, clWhite, false, {0, 0, kWidth, kHeight});
    canvas.SetAntiAlias(true);
    canvas.Pen().SetStyle(psSolid);
    canvas.Pen().SetColor(RGBColor(10, 10, 30));
    canvas.Brush().SetStyle(bsSolid);
    canvas.Bitmap()->Fill(clWhite);
    canvas.Bitmap()->MarkChanged();
    // Null means each cell goes through the canvas's brush and Polygon, stroked with the pen set
    // above.
    std::unique_ptr<TSolidQuadFill> fill = direct ? canvas.SolidQuadFill() : nullptr;
    for (int i = 0; i < kColumns * kRows; ++i) {
      // The two swapped positions draw each other's cell; every other position draws its own.
      const int index = i == fault.SwapWith ? fault.Index : i == fault.Index && fault.SwapWith >= 0 ? fault.SwapWith : i;
      TPoint q[4];
      Cell(index, q);
      TColor color = CellColor(index);
      // The fault follows the cell, so a swapped cell is also moved or recoloured at its new
      // position.
      if (index == fault.Index) {
        for (TPoint& p : q) p = {p.X + fault.Shift.X, p.Y + fault.Shift.Y};
        color = RGBColor(GetRValue(color) + fault.ColorChange, GetGValue(color), GetBValue(color));
        if (fault.NoOutline) {
          // The direct fill is released before the canvas's own Polygon draws this cell, and is
          // taken anew afterwards when drawing directly.
          fill.reset();
          canvas.Pen().SetStyle(psClear);
          canvas.Brush().SetColor(color);
          canvas.Polygon(q, 4);
          canvas.Pen().SetStyle(psSolid);
          fill = direct ? canvas.SolidQuadFill() : nullptr;
          continue;
        }
      }
      if (fill) {
        fill->Fill(q, color);
      } else {
        canvas.Brush().SetColor(color);
        canvas.Polygon(q, 4);
      }
    }
    // Released before the bitmap is copied out, so the picture is taken once the direct fill is
    // done.
    fill.reset();
    return *canvas.Bitmap();
  }
};

TEST_F(UpToAntiAliasing, PassesTheDirectFillAndCatchesItsFaults) {
  const TBitmap stroked = Draw(false);
  const TAntiAliasedDifference same = CompareUpToAntiAliasing(Draw(true), stroked);
  EXPECT_TRUE(same.Passes()) << "blurred " << same.Blurred << ", neighbourhood " << same.Neighbourhood << ", mean "
                             << same.Mean;
  // Without some difference here, the faults below would only show that the two paths differ at
  // all.
  EXPECT_GT(same.Neighbourhood, 2) << "the two rasterisers should differ somewhere, or the case shows nothing";
  // Index 62 is drawn last, so no later cell hides its missing outline. Index 31 has neighbours on
  // every side, and 32, its right neighbour, overlaps it, so swapping them changes what shows.
  const int last = kColumns * kRows - 1, middle = kColumns * 3 + 4;
  const std::pair<const char*, TFault> faults[] = {
      {"the last cell's outline missing", {.Index = last, .NoOutline = true}},
      {"a cell moved a pixel right", {.Index = middle, .Shift = {1, 0}}},
      {"a cell moved a pixel down", {.Index = middle, .Shift = {0, 1}}},
      {"a cell's colour 30 levels off", {.Index = middle, .ColorChange = 30}},
      {"two overlapping cells out of order", {.Index = middle, .SwapWith = middle + 1}},
  };
  for (const auto& [name, fault] : faults) {
    const TAntiAliasedDifference d = CompareUpToAntiAliasing(Draw(true, fault), stroked);
    EXPECT_FALSE(d.Passes()) << name << ": blurred " << d.Blurred << ", neighbourhood " << d.Neighbourhood << ", mean "
                             << d.Mean;
  }
}

TEST(ReferenceCompare, UpToAntiAliasingNeedsTheSameSize) {
  // 4 x 3 and 3 x 4 have as many pixels, so only their shapes tell them apart.
  EXPECT_TRUE(CompareUpToAntiAliasing(Filled(4, 3, clWhite), Filled(3, 4, clWhite)).SizeDiffers);
  EXPECT_FALSE(CompareUpToAntiAliasing(Filled(4, 3, clWhite), Filled(3, 4, clWhite)).Passes());
}

}  // namespace
}  // namespace quil::testing
