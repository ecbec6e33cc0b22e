#pragma once

#include <vector>

#include "canvas/canvas_types.h"
#include "series/contour/cell_segments.h"
#include "series/contour/contour_lines.h"
#include "series/contour/contour_series.h"

namespace quil {

// What a contour series draws among a surface's cells during one drawing: its lines, their
// points projected at their own height, their segments by cell and each level's colour.
struct TContourSeries::TSurfaceLines {
  TContourLineSet Lines;
  std::vector<TPointFloat> Projected;
  TCellSegments Cells;
  std::vector<TColor> LevelColors;
};

}  // namespace quil
