/*
 * Renders charts on the exact-colour canvas and on the GDI+ smoothing canvas, then checks the
 * bitmap pixels against the legend's laid-out items. The checks cover symbol colours, titles,
 * value columns, check boxes, inverted order, translucency that must not outlast its own drawing,
 * and where fills and outlines sit for a given pen width. Small helpers compare colours channel by
 * channel, count dark pixels in a rectangle and find the box around one colour. LegendDrawingTest
 * installs a GDI+ canvas in SetUp, between GDI+ startup and shutdown, and puts a TQuilCanvas3D
 * back in TearDown, so every parameterised test runs on both canvases. Some tests also save PNGs
 * through cairo for looking at by eye.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "canvas/gdiplus_canvas.h"
#include "canvas/gdiplus_startup.h"
#include "canvas/quil_canvas3d.h"
#include "legend_fixture.h"

namespace quil {
namespace {

using testing::LegendTest;
using testing::OutputPath;
using testing::TEntriesSeries;

// Compares only the three low bytes, each on its own. For example, 0x0000FF against 0x0303FC with
// tolerance 3 passes, since each channel differs by exactly 3. A tolerance of 0 demands equal
// channels, and anything above bit 23 is ignored.
bool Near(TColor a, TColor b, int tolerance) {
  for (int shift : {0, 8, 16})
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance)
      return false;
  return true;
}

// Integer halving, so {0, 0, 5, 5} gives (2, 2), which lies inside the half-open rectangle.
TPoint Middle(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

// 0 for white to 765 for black.
int Darkness(TColor c) { return 765 - static_cast<int>((c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF)); }

// Pixels of text or tick: much darker than the legend's white.
int DarkPixels(const TBitmap& image, const TRect& r) {
  // The rectangle is half-open: Right and Bottom are not scanned. The threshold of 450 means the
  // channels sum to less than 315, so mid grey (128, 128, 128), with a darkness of 381, does not
  // count.
  int count = 0;
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x)
      if (Darkness(image.Pixel(x, y)) > 450) ++count;
  return count;
}

void Save(const TBitmap& image, const std::string& name) {
  // Writes the cairo surface behind the bitmap as a PNG to the path that OutputPath gives for the
  // name.
  cairo_surface_write_to_png(image.Surface(), OutputPath(name).c_str());
}

// Both canvases of the program: the plain one draws exact colours, the smoothing one nearly.
class LegendDrawingTest : public LegendTest, public ::testing::WithParamInterface<bool> {
 protected:
  // The plain run keeps the fixture's own canvas; the GDI+ run must start GDI+ before it creates
  // its canvas.
  void SetUp() override {
    if (!GetParam()) return;
    GDIPlusStartup();
    chart.SetInternalCanvas(std::make_unique<TGDIPlusCanvas>());
  }
  // The canvas is swapped back before GDIPlusShutdown, so the chart no longer holds the GDI+
  // canvas once GDI+ has stopped.
  void TearDown() override {
    if (!GetParam()) return;
    chart.SetInternalCanvas(std::make_unique<TQuilCanvas3D>());
    GDIPlusShutdown();
  }
  // Goes into the names of saved pictures, so that the two canvases' files don't overwrite each
  // other.
  std::string CanvasName() const { return GetParam() ? "gdiplus" : "plain"; }
  // The per-channel slack for Near: exact on the plain canvas, 3 where edges are smoothed.
  int Tolerance() const { return GetParam() ? 3 : 0; }
};

TEST_P(LegendDrawingTest, SeriesDrawTheirSymbolsInTheirColours) {
  AddSeries("Red", 3, clRed);
  AddSeries("Green", 3, clGreen);
  AddSeries("Navy", 3, clNavy);
  const TBitmap& image = host->Render();
  ASSERT_EQ(Legend().Items().Count(), 3);
  const TColor colors[] = {clRed, clGreen, clNavy};
  for (int i = 0; i < 3; ++i) {
    const TLegendItem& item = Legend().Items()[i];
    // Wider than 4 pixels, so the middle pixel is fill and not the edge.
    EXPECT_GT(item.Symbol.Width(), 4);
    EXPECT_LE(item.Symbol.Right, item.Left) << "a left symbol comes before the text";
    const TPoint p = Middle(item.Symbol);
    EXPECT_TRUE(Near(image.Pixel(p.X, p.Y), colors[i], Tolerance())) << i;
    // A strip 30 pixels wide and one item high, starting where the text starts, must hold some
    // glyph pixels.
    EXPECT_GT(DarkPixels(image, {item.Left, item.Top, item.Left + 30, item.Top + Legend().ItemHeight()}), 5)
        << "the series title is written";
  }
}

TEST_P(LegendDrawingTest, ValueItemsTakeTheirColoursAndOrderFromTheSeries) {
  // A series with no points but four colours gives four legend items, one per entry.
  auto& entries = AddSeries<TEntriesSeries>("E", 0, clRed);
  entries.Colors = {clRed, clGreen, clBlue, clYellow};
  for (bool inverted : {false, true}) {
    SCOPED_TRACE(inverted);
    Legend().SetInverted(inverted);
    const TBitmap& image = host->Render();
    ASSERT_EQ(Legend().Items().Count(), 4);
    for (int row = 0; row < 4; ++row) {
      // item is the index in uninverted order. When inverted, row 0 shows item 3.
      const int item = inverted ? 3 - row : row;
      const TLegendItem& drawn = Legend().Items()[row];
      // Row 0 uninverted is entry 3 in Colors[3], clYellow. Inverted, row 0 is entry 0 in clRed.
      EXPECT_EQ(drawn.Text, testing::Numbered("entry", 3 - item)) << "items run from the last entry down";
      const TPoint p = Middle(drawn.Symbol);
      EXPECT_TRUE(Near(image.Pixel(p.X, p.Y), entries.Colors[static_cast<std::size_t>(3 - item)], Tolerance()));
      // Each drawn item starts no higher than the rectangle the legend reserves for its row.
      EXPECT_GE(drawn.Top, Legend().PositionRect(row).Top);
    }
  }
}

TEST_P(LegendDrawingTest, ColumnsOfAnItemAreDrawnSideBySide) {
  ROvedeSeries& s = AddSeries("A", 0, clRed);
  s.Add(2.5, "A");
  s.Add(1234.5, "Much longer label");
  // ltsRightValue gives each item a label and a value (Text2) in separate columns.
  Legend().SetTextStyle(ltsRightValue);
  const TBitmap& image = host->Render();
  const TLegendItem& first = Legend().Items()[0];
  EXPECT_EQ(first.Text, "A");
  EXPECT_EQ(first.Text2, "2.5");
  const TLegendItem& second = Legend().Items()[1];
  const int labelWidth = chart.Canvas().TextWidth("Much longer label");
  // The value column begins 2 pixels past the width of the longest label, measured from the second
  // item's left edge, and ends 2 pixels inside the legend box. It lies in the first item's row,
  // where the label "A" is far narrower, so dark pixels there can only come from "2.5" placed in
  // the shared column.
  const TRect valueColumn{second.Left + labelWidth + 2, first.Top, Legend().ShapeBounds.Right - 2,
                          first.Top + Legend().ItemHeight()};
  EXPECT_GT(DarkPixels(image, valueColumn), 5) << "the first item's value lines up with the second's";
}

TEST_P(LegendDrawingTest, CheckBoxesShowWhichSeriesAreActive) {
  AddSeries("A", 3, clRed);
  // The inactive series is still listed; only its box is left empty.
  AddSeries("B", 3, clGreen).SetActive(false);
  Legend().SetCheckBoxes(true);
  for (TCheckBoxesStyle style : {cbsCheck, cbsRadio}) {
    SCOPED_TRACE(style);
    Legend().SetCheckBoxesStyle(style);
    const TBitmap& image = host->Render();
    ASSERT_EQ(Legend().ListedItems(), 2);
    const auto inside = [&](int position) {
      const TRect row = Legend().PositionRect(position);
      // Centres the box in its row: with an item height of 20 and a box of 12, top is row.Top + 4.
      const int top = row.Top + (Legend().ItemHeight() - QuilCheckBoxSize) / 2;
      // Shrunk by 2 pixels on each side, so that only the mark is counted and the box's border is
      // not.
      return TRect{Legend().XLegendBox() + 2, top + 2, Legend().XLegendBox() + QuilCheckBoxSize - 2,
                   top + QuilCheckBoxSize - 2};
    };
    EXPECT_GT(DarkPixels(image, inside(0)), 3) << "the active series is checked";
    EXPECT_EQ(DarkPixels(image, inside(1)), 0) << "the inactive one is not";
    const TPoint symbol = Middle(Legend().Items()[0].Symbol);
    // The symbol's middle lies right of the whole check box.
    EXPECT_GT(symbol.X, Legend().XLegendBox() + QuilCheckBoxSize) << "symbols come after the boxes";
  }
}

TEST_P(LegendDrawingTest, AnEmptySeriesDrawsNoLegend) {
  // A series with no points gives the legend nothing to list.
  AddSeries("Series1", 0, clRed);
  // Copied, since it is compared with the next Render's result.
  const TBitmap shown = host->Render();
  const TRect chartRect = chart.ChartRect;
  Legend().SetVisible(false);
  const TBitmap& hidden = host->Render();
  // Neither the chart rectangle nor any pixel may change, so the empty legend takes no space and
  // paints nothing.
  EXPECT_EQ(chart.ChartRect, chartRect);
  for (int y = 0; y < shown.Height(); ++y)
    for (int x = 0; x < shown.Width(); ++x) ASSERT_EQ(shown.Pixel(x, y), hidden.Pixel(x, y)) << x << "," << y;
}

// Counts exact mismatches over a's size, so b must be at least as large as a.
int DifferingPixels(const TBitmap& a, const TBitmap& b) {
  int count = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) count += a.Pixel(x, y) != b.Pixel(x, y);
  return count;
}

// Translucency begun for the legend box or for a series' symbol ends with it, on both canvases.
// Left open, everything later is drawn translucent over what the buffer held: a paint after a
// change then still shows much of the picture before it.
TEST_P(LegendDrawingTest, TranslucentLegendsAndSymbolsLeaveLaterPaintsOpaque) {
  ROvedeSeries& red = AddSeries("Red", 3, clRed);
  ROvedeSeries& green = AddSeries("Green", 3, clGreen);
  const TBitmap opaque = host->Render();
  const TPoint symbol = Middle(Legend().Items()[0].Symbol);
  for (int step = 0; step < 2; ++step) {
    SCOPED_TRACE(step == 0 ? "translucent legend" : "translucent series");
    // Step 0 makes the legend translucent with an opaque series; step 1 does the reverse.
    Legend().SetGlobalTransparency(step == 0 ? 50 : 0);
    red.SetTransparency(step == 0 ? 0 : 50);
    const TBitmap first = host->Render();
    // At transparency 50 the symbol's middle pixel must differ by more than 20 in some channel
    // from the opaque picture.
    EXPECT_FALSE(Near(first.Pixel(symbol.X, symbol.Y), opaque.Pixel(symbol.X, symbol.Y), 20))
        << "the symbol lets the background through";
    // A round trip through another colour, after which the picture must equal first pixel for
    // pixel.
    green.SetSeriesColor(clYellow);
    host->Render();
    green.SetSeriesColor(clGreen);
    EXPECT_EQ(DifferingPixels(first, host->Render()), 0) << "the same chart looks the same after a change and back";
  }
  // Saves the state left by step 1, a translucent red series.
  Save(host->Render(), "legend_translucent_symbol_" + CanvasName() + ".png");
}

TEST_P(LegendDrawingTest, PicturesOfEachSide) {
  chart.SetView3D(true);
  chart.Title().SetText({"Legend"});
  AddSeries("Temperature", 4, clRed);
  AddSeries("Pressure", 4, clGreen).SetActive(false);
  AddSeries("Humidity", 4, clBlue);
  Legend().Title().SetText("Series");
  Legend().SetCheckBoxes(true);
  Legend().DividingLines().SetVisible(true);
  const char* names[] = {"left", "right", "top", "bottom"};
  // names is indexed by the alignment's value, so it matches only if laLeft to laBottom are 0 to 3
  // in this order.
  for (TLegendAlignment side : {laLeft, laRight, laTop, laBottom}) {
    Legend().SetAlignment(side);
    const TBitmap& image = host->Render();
    const TRect box = Legend().ShapeBounds;
    // A pixel 3 pixels inside the box's top-right corner must be exactly white on both canvases.
    EXPECT_TRUE(Near(image.Pixel(box.Right - 3, box.Top + 3), clWhite, 0)) << names[side];
    Save(image, "legend_" + std::string(names[side]) + "_" + CanvasName() + ".png");
  }
  ROvedeSeries& values = *series[0];
  // Adds 40 values to the first series, from 0 up to 39 × 3.25 = 126.75. The pictures after this
  // are only saved; nothing about them is asserted.
  for (int i = 0; i < 40; ++i) values.Add(i * 3.25, testing::Numbered("day ", i));
  Legend().SetCheckBoxes(false);
  series[2]->SetActive(false);
  Legend().Title().SetText("");
  Legend().SetAlignment(laBottom);
  Save(host->Render(), "legend_values_bottom_" + CanvasName() + ".png");
  Legend().SetAlignment(laRight);
  Save(host->Render(), "legend_values_right_" + CanvasName() + ".png");
}

// The smallest rectangle around the pixels of the colour within two pixels of r.
TRect PixelsAround(const TBitmap& image, const TRect& r, TColor color) {
  // Starts inverted, Left past Right, so the first match sets every edge. For r {10, 10, 20, 20}
  // the start is {22, 22, 8, 8}, and with no match it stays that way.
  TRect box{r.Right + 2, r.Bottom + 2, r.Left - 2, r.Top - 2};
  for (int y = r.Top - 2; y < r.Bottom + 2; ++y)
    for (int x = r.Left - 2; x < r.Right + 2; ++x)
      if (image.Pixel(x, y) == color)
        box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1), std::max(box.Bottom, y + 1)};
  return box;
}

using LegendSymbolBox = LegendTest;

// On the plain canvas, whose rectangles fill exactly their pixels: a symbol without outline is
// filled one pixel beyond its rectangle to the right and bottom; an outlined one is drawn inset
// by the whole pen width on every side.
TEST_F(LegendSymbolBox, FillAndOutlineSitWhereThePenWidthPutsThem) {
  ROvedeSeries& red = AddSeries("Red", 3, clRed);
  AddSeries("Green", 3, clGreen);
  red.Pen().SetVisible(false);
  const TBitmap filled = host->Render();
  const TRect symbol = Legend().Items()[0].Symbol;
  ASSERT_GT(symbol.Height(), 8);
  // With no pen, red covers Left through Right inclusive, one pixel past the exclusive edges.
  EXPECT_EQ(PixelsAround(filled, symbol, clRed), (TRect{symbol.Left, symbol.Top, symbol.Right + 1, symbol.Bottom + 1}));
  red.Pen().SetVisible(true);
  red.Pen().SetColor(clBlue);
  red.Pen().SetWidth(1);
  // A 1-pixel outline sits on the inset rectangle: symbol {10, 10, 30, 22} gives {11, 11, 29, 21}.
  EXPECT_EQ(PixelsAround(host->Render(), symbol, clBlue), InflateRect(symbol, -1, -1));
  // A wider pen is centred on the inset rectangle's edges: its outer half stays inside.
  for (int width : {2, 3}) {
    SCOPED_TRACE(width);
    red.Pen().SetWidth(width);
    const TRect outline = PixelsAround(host->Render(), symbol, clBlue);
    // Half the width rounded up: 1 for width 2, 2 for width 3.
    const int inside = width - width / 2;
    EXPECT_GE(outline.Left, symbol.Left + inside);
    EXPECT_GE(outline.Top, symbol.Top + inside);
    EXPECT_LE(outline.Right, symbol.Right - inside);
    EXPECT_LE(outline.Bottom, symbol.Bottom - inside);
  }
}

// Bool() runs false, then true; the lambda turns them into the "Plain" and "GDIPlus" suffixes of
// the test names.
INSTANTIATE_TEST_SUITE_P(Canvases, LegendDrawingTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "GDIPlus" : "Plain"; });

}  // namespace
}  // namespace quil
