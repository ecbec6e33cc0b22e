/*
 * Turns a palette style and a position x into a colour, and inserts value palette entries in bound
 * order. ColorOfInterval has three ways: table styles interpolate a perceptual table, the grey
 * styles take x as a grey level, and every other style mixes three trigonometric waves of x.
 */
#include "series/surface/value_palette.h"

#include <algorithm>
#include <cmath>

#include "core/rounding.h"
#include "series/surface/perceptual_palette_tables.h"

namespace quil {

const TEnumInfo& PaletteStyleInfo() {
  // Each name's position must match its enumerator's number, since a stored style is kept by
  // number.
  static const TEnumInfo info{"TQuilPaletteStyle",
                              {"psPale", "psStrong", "psGrayScale", "psInvGray", "psRainbow", "psCustom", "psViridis",
                               "psMagma", "psInferno", "psPlasma", "psCividis"}};
  return info;
}

const std::vector<TColor>& RainbowPalette() {
  static const std::vector<TColor> colors = {
      RGBColor(153, 0, 0),    RGBColor(195, 0, 0),    RGBColor(238, 0, 0),    RGBColor(255, 26, 0),
      RGBColor(255, 70, 0),   RGBColor(255, 115, 0),  RGBColor(255, 159, 0),  RGBColor(255, 203, 0),
      RGBColor(255, 247, 0),  RGBColor(227, 244, 8),  RGBColor(195, 231, 17), RGBColor(163, 218, 27),
      RGBColor(131, 205, 37), RGBColor(99, 192, 46),  RGBColor(66, 179, 56),  RGBColor(34, 166, 66),
      RGBColor(2, 154, 75),   RGBColor(12, 135, 106), RGBColor(26, 117, 138), RGBColor(40, 99, 170),
      RGBColor(54, 80, 203),  RGBColor(68, 62, 235),  RGBColor(97, 42, 255),  RGBColor(150, 21, 255),
      RGBColor(204, 0, 255),
  };
  return colors;
}

namespace {

// The divisors of the three colour waves of the pale and strong styles.
constexpr double kRedFactor = 2.0;
constexpr double kGreenFactor = 1.0;
constexpr double kBlueFactor = 1.0;

// Maps a wave in [-1, 1] onto 0 to 254: sin = 1 gives trunc(2 * 127) = 254, and sin = -1 gives 0.
uint8_t Wave(double value) { return static_cast<uint8_t>(std::trunc((value + 1) * 127)); }

// Rounds, then clamps, so 300.4 gives 255 and -3 gives 0.
uint8_t ByteOf(double x) { return static_cast<uint8_t>(std::clamp(QuilRoundFloat(x), 0.0, 255.0)); }

const TPaletteTable& TableOf(TQuilPaletteStyle style) {
  switch (style) {
    case psMagma:
      return kMagmaTable;
    case psInferno:
      return kInfernoTable;
    case psPlasma:
      return kPlasmaTable;
    case psCividis:
      return kCividisTable;
    default:
      return kViridisTable;
  }
}

// Position t in [0, 1] (outside clamped, NaN at the low end) between the table's entries.
TColor TableColor(const TPaletteTable& table, double t) {
  const double last = static_cast<double>(table.size() - 1);
  const double at = std::isnan(t) ? 0 : std::clamp(t, 0.0, 1.0) * last;
  // Capping i at last - 1 keeps i + 1 inside the table: with 5 entries, t = 1 gives at = 4, i = 3
  // and f = 1, which is the last entry exactly.
  const auto i = static_cast<std::size_t>(std::min(std::floor(at), last - 1));
  const double f = at - static_cast<double>(i);
  uint8_t rgb[3];
  for (std::size_t c = 0; c < 3; ++c) {
    const double v = table[i][c] + (table[i + 1][c] - table[i][c]) * f;
    rgb[c] = ByteOf(v * 255);
  }
  return RGBColor(rgb[0], rgb[1], rgb[2]);
}

}  // namespace

bool IsTableStyle(TQuilPaletteStyle style) { return style >= psViridis && style <= psCividis; }

TColor ColorOfInterval(TQuilPaletteStyle style, double x) {
  if (IsTableStyle(style)) return TableColor(TableOf(style), x);
  switch (style) {
    case psGrayScale: {
      const uint8_t g = ByteOf(x);
      return RGBColor(g, g, g);
    }
    case psInvGray: {
      const uint8_t g = static_cast<uint8_t>(255 - ByteOf(x));
      return RGBColor(g, g, g);
    }
    default:
      // Every non-table, non-grey style lands here; dividing by kRedFactor makes the red wave
      // change half as fast as green and blue.
      return RGBColor(Wave(std::sin(x / kRedFactor)), Wave(std::sin(x / kGreenFactor)), Wave(std::cos(x / kBlueFactor)));
  }
}

int InsertPaletteEntry(TCustom3DPalette& palette, double value, TColor color) {
  // With bounds 1, 2, 2, 3, upper_bound places a new 2 at index 3, after both existing 2s.
  const auto at = std::upper_bound(palette.begin(), palette.end(), value,
                                   [](double v, const TGridPalette& entry) { return v < entry.UpToValue; });
  const auto inserted = palette.insert(at, TGridPalette{value, color, {}});
  return static_cast<int>(inserted - palette.begin());
}

}  // namespace quil
