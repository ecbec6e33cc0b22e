/*
 * Turns a pixel on a chart into the values of the surface cell drawn there, and turns those values
 * into a status line. The tracker looks up the chart's first active surface on every call, so a
 * surface that is added, removed or switched off later is picked up without any setup. The surface
 * finds the cell; this code only reads its corner values.
 */
#include "view/hover_readout.h"

#include <algorithm>
#include <cstdio>

#include "data/surface_data.h"
#include "engine/axis_panel.h"
#include "series/surface/surface_series.h"

namespace quil {

namespace {

// Six significant digits: as many as a person reads off a chart, without a float's noise.
std::string Number(double value) {
  char text[32];
  // %.6g keeps six significant digits: 1234567 prints as 1.23457e+06 and 0.5 prints as 0.5.
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

std::string NameOr(const std::string& name, const char* fallback) { return name.empty() ? fallback : name; }

}  // namespace

TReadoutNames ReadoutNames(const TSurfaceData& data) { return {data.XName, data.YName, data.HeightName}; }

std::string HoverStatusText(const THoverReadout& r, const TReadoutNames& names) {
  std::string text = NameOr(names.X, "x") + " " + Number(r.X) + "   " + NameOr(names.Y, "y") + " " + Number(r.Y) +
                     "   " + NameOr(names.Height, "height") + " " + Number(r.Height);
  return text + "   cell " + Number(r.LowHeight) + " to " + Number(r.HighHeight);
}

TSurfaceSeries* THoverTracker::Surface() const {
  // Only an axis panel holds series; any other panel reads as having no surface.
  auto* chart = dynamic_cast<TCustomAxisPanel*>(&chart_);
  if (!chart) return nullptr;
  for (int i = 0; i < chart->SeriesCount(); ++i)
    if (auto* surface = dynamic_cast<TSurfaceSeries*>(&chart->Series(i)); surface && surface->Active()) return surface;
  return nullptr;
}

std::optional<THoverReadout> THoverTracker::At(int x, int y) {
  // Pixels outside the chart's current width and height are refused before the surface is asked.
  if (x < 0 || y < 0 || x >= chart_.Width() || y >= chart_.Height()) return std::nullopt;
  TSurfaceSeries* surface = Surface();
  if (!surface) return std::nullopt;
  const std::optional<TSurfaceSeries::TPlacedCell> cell = surface->CellAt(x, y);
  if (!cell) return std::nullopt;
  THoverReadout r;
  r.Point = cell->Corners[0];
  r.X = surface->XValues().Value(r.Point);
  // The surface keeps depth in its Z values and height in its Y values, so the readout's Y comes
  // from Z.
  r.Y = surface->ZValues().Value(r.Point);
  r.Height = surface->YValues().Value(r.Point);
  // The range starts at the first corner's height and widens over every corner; heights 10, 7, 9
  // and 8 give 7 to 10.
  r.LowHeight = r.HighHeight = r.Height;
  for (int corner : cell->Corners) {
    const double h = surface->YValues().Value(corner);
    r.LowHeight = std::min(r.LowHeight, h);
    r.HighHeight = std::max(r.HighHeight, h);
  }
  r.Outline = cell->Outline;
  return r;
}

}  // namespace quil
