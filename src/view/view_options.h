#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/forms.h"
#include "series/surface/value_palette.h"
#include "view/command_line.h"

namespace quil {

/// An axis range from the command line: an end left out stays automatic.
struct TAxisRangeOption {
  std::optional<double> Minimum;  ///< the low end; none: automatic
  std::optional<double> Maximum;  ///< the high end; none: automatic
};

/// How the chart looks: the command-line options both programs share for the title, the 3D view,
/// the axes and the surface's colours and frame. Each one left unset keeps what the window has
/// (or, for a data view, what the data view chose).
struct TViewOptions {
  /// A palette style; none: the colours the window (or the data view) gives the surface.
  std::optional<TQuilPaletteStyle> Palette;
  /// "--palette range": the series' own colour range, also where the data view chose a palette.
  bool ColourRange = false;
  std::optional<double> Rotation;  ///< the view turned about the vertical, in degrees
  std::optional<double> Elevation;  ///< the view tilted, in degrees
  std::optional<double> Zoom;  ///< the view zoomed, in percent (100: the fitted chart)
  bool WireFrame = false;  ///< only the cells' outlines
  bool SmoothPalette = false;  ///< each cell coloured by the mean of its corners
  std::optional<std::string> Title;  ///< the chart's title (empty: none)
  /// The data view's box depth in percent of its width.
  std::optional<double> BoxDepth;
  /// Axis titles and ranges: x across, y in depth, z the height.
  std::optional<std::string> XLabel;  ///< the x axis's title
  std::optional<std::string> YLabel;  ///< the depth axis's title
  std::optional<std::string> ZLabel;  ///< the height axis's title
  std::optional<TAxisRangeOption> XRange;  ///< the x axis's range
  std::optional<TAxisRangeOption> YRange;  ///< the depth axis's range
  std::optional<TAxisRangeOption> ZRange;  ///< the height axis's range
  bool LogZ = false;  ///< a logarithmic height axis (heights of 0 or less become holes)
  /// Cell outlines always (true) or never (false); unset, the data view decides by cell size.
  std::optional<bool> Outlines;
  bool Map = false;  ///< the map: straight from above, without perspective
  bool Legend = false;  ///< the legend of palette steps beside the colour bar
};

std::span<const TOptionDefinition> ViewOptionTable();

/// Takes one parsed option of the table into options; false for an option of another table.
bool TakeViewOption(const TParsedOption& option, TViewOptions& options);

/// Gives the window's first chart the title, view, axes and surface look the options ask for.
/// Asking for a surface look of a window whose chart has no surface raises EQuilError, and so
/// do the data view's own options (box depth, map) for a window that shows no data file.
/// Returns a note for the user, or nothing: heights a logarithmic axis cannot show become holes.
std::string ApplyViewOptions(TForm& form, const TViewOptions& options);

}  // namespace quil
