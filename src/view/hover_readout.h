#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/geometry.h"

namespace quil {

class TCustomQuilPanel;
class TSurfaceSeries;
struct TSurfaceData;

// The cell under the mouse, read off in the data's own terms: the values of its first corner
// (the point the surface's hover mark marks) and the range of its four heights.
struct THoverReadout {
  int Point = -1;
  double X = 0;
  double Y = 0;
  double Height = 0;
  double LowHeight = 0;
  double HighHeight = 0;
  // Where the cell lies on the screen; the first corner is the marked point.
  std::array<TPoint, 4> Outline{};

  bool operator==(const THoverReadout&) const = default;
};

// What the data calls its columns; a name left empty reads "x", "y" or "height".
struct TReadoutNames {
  std::string X;
  std::string Y;
  std::string Height;
};

TReadoutNames ReadoutNames(const TSurfaceData& data);

// The status line's text for a readout: "x 4   y 3   height 10   cell 7 to 10".
std::string HoverStatusText(const THoverReadout& readout, const TReadoutNames& names);

// Follows the mouse over a chart's first active surface. Each move asks the surface for the cell
// drawn at the pixel, which projects only the cells near it, so no move waits for a map of the
// picture.
class THoverTracker {
 public:
  explicit THoverTracker(TCustomQuilPanel& chart) : chart_(chart) {}

  // The cell under the pixel of the chart as its last picture shows it, or none (no surface,
  // no cell there, a pixel off the chart).
  std::optional<THoverReadout> At(int x, int y);

 private:
  TSurfaceSeries* Surface() const;

  TCustomQuilPanel& chart_;
};

}  // namespace quil
