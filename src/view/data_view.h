#pragma once

#include <string>

#include "core/forms.h"
#include "data/surface_data.h"

namespace quil {

class TCustom3DSeries;
class TCustomAxisPanel;
class TCustomChart;
class TDataViewTool;

/// The first 3D series of the chart that is not a contour or colour grid drawn from a copy of the
/// data (Series1 of the main window); the first 3D series when all are; none without one.
TCustom3DSeries* FirstDataSeries(const TCustomAxisPanel& chart);
/// The same of the window's first chart.
TCustom3DSeries* DataSeries(TForm& form);

/// What a data view calls things: the chart's title and the titles of its three axes.
struct TDataNames {
  std::string Title;  ///< the chart's title
  std::string X = "x";  ///< the x axis's title
  std::string Y = "y";  ///< the depth axis's title
  std::string Height = "z";  ///< the height axis's and the colour bar's title
};

/// The file's name (without its folder) as the title, and the header's column names where the
/// file has them.
TDataNames DataNamesOf(const TSurfaceData& data, const std::string& fileName);

/// Gives a chart whose first 3D series holds a surface the look of the data view, in one call:
/// a perspective view from the front left and 30 degrees above, a box as deep as the data's
/// ranges say, walls on the box's far sides, three axes with titles and plain numbers (no
/// thousands grouping), a colour bar with the height's name beside the chart (never over it),
/// no legend of palette steps, cell outlines only while cells are at least
/// TDataViewTool::kMinOutlinedCell pixels on screen, and the whole box with its labels kept
/// inside the chart as the view turns. Calling it again re-dresses the same chart.
/// Returns the tool that keeps the view so from frame to frame (owned by the chart's owner).
/// Raises EQuilError when the chart has no 3D series.
TDataViewTool& DressDataView(TCustomChart& chart, const TDataNames& names);

/// The data view's tool of the chart, or none.
TDataViewTool* DataViewTool(const TCustomChart& chart);

/// Sets the window up for looking at a person's own surface: the data series takes the data,
/// the chart is dressed as a data view, and a rotate tool on the middle button turns the view.
/// Both programs show data through here, so the picture on screen and the snapshot agree.
/// Raises EQuilError when the window has no chart with a 3D series.
void SetUpDataView(TForm& form, const TSurfaceData& data, const std::string& fileName = {});
/// The same for a matrix whose heights the caller keeps: `layout` and `rows` as
/// LoadSurfaceRows takes them.
void SetUpDataView(TForm& form, const TSurfaceData& layout, const TSurfaceRowReader& rows);

}  // namespace quil
