#pragma once

#include <iosfwd>

#include "series/contour/contour_levels.h"

namespace quil {

class TCustomChart;
class TDataViewTool;

// Where the data view's contour lines go in the box: on its floor, on the surface, or both.
enum class TContourPlace { Floor, Surface, Both };

// What the data view's contours are: their levels, where the lines go in the box, and whether
// the bands between levels are filled (on the floor in the box, and on the map).
struct TContourLook {
  TContourLevelChoice Levels = TContourLevelChoice::Count(10);
  TContourPlace Place = TContourPlace::Floor;
  bool Fill = false;
  // Level values along the lines on the floor and on the map.
  bool Labels = false;
};

// Adds the contour series of a look to a data view's chart, beside its data series, owned by the
// chart's owner: in the box, lines on the floor (drawn before the surface, which hides them where
// it passes in front) and or on the surface; on the map, the colour grid (or the filled bands)
// under dark lines. Which of them draw follows the data view's map and contour switches. A grid
// without values, or of one value only, has no lines: notes says so. Raises EQuilError for a
// chart without a data series or without a data view, and EContourLevelError for a step that
// gives too many levels.
void AddDataViewContours(TCustomChart& chart, const TContourLook& look, std::ostream& notes);

// Whether the chart has the data view's contour series.
bool HasDataViewContours(const TCustomChart& chart);

// Activates the series the data view shows for its switches: in the box the surface and its
// contour lines, on the map the contour map in place of the surface, without contours the
// surface alone. The colour bar shows the filled bands' colours and bounds while they are drawn,
// the surface's palette otherwise.
void ArrangeDataViewContours(TCustomChart& chart, const TDataViewTool& tool);

// The contour series take the data series' values again (after new data was loaded into it).
void RefreshDataViewContours(TCustomChart& chart);

}  // namespace quil
