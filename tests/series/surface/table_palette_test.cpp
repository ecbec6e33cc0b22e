// The perceptually uniform palette styles: their published tables, and palettes built from them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "palette_test_support.h"
#include "series/surface/custom3d_palette_series.h"

namespace quil {
namespace {

using testing::FillValues;
using testing::PaletteColors;

constexpr TQuilPaletteStyle kTableStyles[] = {psViridis, psMagma, psInferno, psPlasma, psCividis};

struct TTablePoint {
  TQuilPaletteStyle style;
  double at;
  TColor color;
};

// Both ends are the styles' published end colours (#440154 to #fde725 for viridis, ...); the
// middle one is entry 128 of the published table, its channels times 255 rounded.
TEST(TablePalette, EndsAndMiddleAreThePublishedColours) {
  for (const TTablePoint& p : {
           TTablePoint{psViridis, 0, RGBColor(0x44, 0x01, 0x54)},
           {psViridis, 1, RGBColor(0xfd, 0xe7, 0x25)},
           {psViridis, 128 / 255.0, RGBColor(33, 145, 140)},
           {psMagma, 0, RGBColor(0x00, 0x00, 0x04)},
           {psMagma, 1, RGBColor(0xfc, 0xfd, 0xbf)},
           {psMagma, 128 / 255.0, RGBColor(183, 55, 121)},
           {psInferno, 0, RGBColor(0x00, 0x00, 0x04)},
           {psInferno, 1, RGBColor(0xfc, 0xff, 0xa4)},
           {psInferno, 128 / 255.0, RGBColor(188, 55, 84)},
           {psPlasma, 0, RGBColor(0x0d, 0x08, 0x87)},
           {psPlasma, 1, RGBColor(0xf0, 0xf9, 0x21)},
           {psPlasma, 128 / 255.0, RGBColor(204, 71, 120)},
           {psCividis, 0, RGBColor(0x00, 0x22, 0x4e)},
           {psCividis, 1, RGBColor(0xfe, 0xe8, 0x38)},
           {psCividis, 128 / 255.0, RGBColor(125, 124, 120)},
       }) {
    SCOPED_TRACE(::testing::Message() << "style " << p.style << " at " << p.at);
    EXPECT_EQ(ColorOfInterval(p.style, p.at), p.color);
  }
}

TEST(TablePalette, BetweenEntriesTheColourIsInterpolatedAndOutsideClamped) {
  // Halfway between entries 127 (33, 144, 141) and 128 (33, 145, 140) of viridis; between
  // entries 127 (181, 54, 122) and 128 (183, 55, 121) of magma.
  EXPECT_EQ(ColorOfInterval(psViridis, 0.5), RGBColor(33, 144, 140));
  EXPECT_EQ(ColorOfInterval(psMagma, 0.5), RGBColor(182, 55, 121));
  for (const TQuilPaletteStyle style : kTableStyles) {
    SCOPED_TRACE(style);
    EXPECT_EQ(ColorOfInterval(style, -3), ColorOfInterval(style, 0));
    EXPECT_EQ(ColorOfInterval(style, std::numeric_limits<double>::quiet_NaN()), ColorOfInterval(style, 0));
    EXPECT_EQ(ColorOfInterval(style, 7), ColorOfInterval(style, 1));
  }
}

double Lightness(TColor color) {
  const auto linear = [](uint8_t byte) {
    const double c = byte / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const double y =
      0.2126 * linear(GetRValue(color)) + 0.7152 * linear(GetGValue(color)) + 0.0722 * linear(GetBValue(color));
  const double f = y > 216.0 / 24389 ? std::cbrt(y) : (24389.0 / 27 * y + 16) / 116;
  return 116 * f - 16;
}

// CIE L* of the entries: it may dip by byte rounding only, and rises steadily, by at least a
// sixteenth of the range's typical 80 over every sixteenth of the table.
TEST(TablePalette, LightnessRisesSteadilyFromLowToHigh) {
  constexpr int kEntries = 256;
  for (const TQuilPaletteStyle style : kTableStyles) {
    SCOPED_TRACE(style);
    double previous = -1;
    std::vector<double> lightness;
    for (int i = 0; i < kEntries; ++i) {
      const double l = Lightness(ColorOfInterval(style, i / 255.0));
      EXPECT_GT(l, previous - 0.1) << "entry " << i;
      previous = l;
      lightness.push_back(l);
    }
    for (int i = 0; i + 16 < kEntries; ++i) EXPECT_GT(lightness[i + 16] - lightness[i], 2.5) << "entries " << i;
  }
}

// A palette built in a table style spans the whole table over the values' range, one distinct
// colour an entry.
TEST(TablePalette, BuiltPaletteRunsFromTheLowEndToTheHighEnd) {
  for (const TQuilPaletteStyle style : kTableStyles) {
    SCOPED_TRACE(style);
    TCustom3DPaletteSeries series;
    FillValues(series, 32);
    series.SetUseColorRange(false);
    series.SetUsePalette(true);
    series.SetPaletteStyle(style);
    series.CreateDefaultPalette();
    const std::vector<TColor> colors = PaletteColors(series);
    ASSERT_EQ(colors.size(), 32u);
    EXPECT_EQ(colors.front(), ColorOfInterval(style, 0));
    EXPECT_EQ(colors.back(), ColorOfInterval(style, 1));
    EXPECT_EQ(colors[10], ColorOfInterval(style, 10 / 31.0));
    EXPECT_EQ(std::set<TColor>(colors.begin(), colors.end()).size(), colors.size());
    EXPECT_EQ(series.ValueColor(0), colors.front());
    EXPECT_EQ(series.ValueColor(31), colors.back());
  }
}

TEST(TablePalette, OneStepTakesTheLowEnd) {
  TCustom3DPaletteSeries series;
  FillValues(series, 4);
  series.SetPaletteStyle(psInferno);
  series.CreateDefaultPalette(1);
  ASSERT_EQ(series.Palette().size(), 1u);
  EXPECT_EQ(series.Palette()[0].Color, ColorOfInterval(psInferno, 0));
}

}  // namespace
}  // namespace quil
