/*
 * Draws a series' symbol in the chart legend, either for one value or, with index -1, for the
 * whole series. DrawLegend sets the chart canvas's brush colour, pen and hatch, then calls
 * DrawLegendShape, which has the chart draw the shape under the series transparency, using the
 * legend picture for the series-wide entry. PrepareLegendCanvas runs between the two and may
 * replace the back colour and brush style; here it does nothing. Auto-repaint is switched off
 * while the canvas is being set up and restored at the end.
 */
#include <algorithm>

#include "canvas/blending_scope.h"
#include "engine/axis_panel.h"
#include "engine/series.h"

namespace quil {

namespace {

// A hatch drawn in the colour of the background it lies on would vanish: it turns black, or
// white on black.
TColor VisibleHatchColor(TColor color, TBrushStyle style, TColor backColor) {
  if (style == bsSolid || color != backColor) return color;
  return backColor == clBlack ? clWhite : clBlack;
}

}  // namespace

void ROvedeSeries::PrepareLegendCanvas(int, TColor&, TBrushStyle&) {}

void ROvedeSeries::DrawLegend(int valueIndex, const TRect& rect) {
  TCustomAxisPanel* chart = ParenrOvede();
  if (!chart) return;
  const TColor color = valueIndex == -1 ? SeriesColor() : LegendItemColor(valueIndex);
  if (color == clNone) return;
  // Turned off so that changing the canvas brush and pen does not set off repaints; the early
  // returns above come before this, so they leave it untouched.
  const bool repaint = chart->AutoRepaint();
  chart->SetAutoRepaint(false);
  TCanvas3D& canvas = chart->Canvas();
  canvas.Brush().SetColor(color);
  const TQuilPen* legendPen = chart->LegendPenOrNull();
  canvas.AssignVisiblePen(legendPen ? *legendPen : Pen());
  TColor backColor = chart->LegendColor();
  TBrushStyle style = Brush().Style();
  PrepareLegendCanvas(valueIndex, backColor, style);
  // Caps the pen at half the symbol height, but at least 1: a rect 10 pixels high allows a pen of
  // at most 5, and a 1-pixel rect still allows 1.
  const int widest = std::max(1, rect.Height() / 2);
  if (canvas.Pen().Width() > widest) canvas.Pen().SetWidth(widest);
  // clQuilColor asks for the default: first the legend colour, which the hook may have replaced,
  // then the chart's own colour read as a system colour.
  if (backColor == clQuilColor) backColor = chart->LegendColor();
  if (backColor == clQuilColor) backColor = SystemColor(chart->Color());
  // A kind that asks for another style gets it for this symbol only; the series keeps its own.
  TQuilBrush brush;
  brush.AssignSettings(Brush());
  brush.SetStyle(style);
  canvas.AssignBrushColor(brush, VisibleHatchColor(color, style, backColor), backColor);
  DrawLegendShape(valueIndex, rect);
  chart->SetAutoRepaint(repaint);
}

void ROvedeSeries::DrawLegendShape(int valueIndex, const TRect& rect) {
  TCustomAxisPanel* chart = ParenrOvede();
  if (!chart) return;
  TCanvas3D& canvas = chart->Canvas();
  TBlendingScope blending(canvas, rect, Transparency());
  const TBitmap* graphic = nullptr;
  if (valueIndex == -1) {
    const TSeriesLegend* legend = LegendOrNull();
    const TBackImage* picture = legend ? legend->PictureOrNull() : nullptr;
    if (picture && !picture->Empty()) graphic = &picture->Graphic();
  } else {
    canvas.Brush().SetColor(LegendItemColor(valueIndex));
  }
  chart->DrawLegendShape(rect, graphic);
  blending.End();
}

}  // namespace quil
