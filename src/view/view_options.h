#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/forms.h"
#include "series/surface/value_palette.h"
#include "view/command_line.h"

namespace quil {

// An axis range from the command line: an end left out stays automatic.
struct TAxisRangeOption {
  std::optional<double> Minimum;
  std::optional<double> Maximum;
};

// How the chart looks: the command-line options both programs share for the title, the 3D view,
// the axes and the surface's colours and frame. Each one left unset keeps what the window has
// (or, for a data view, what the data view chose).
struct TViewOptions {
  // A palette style; none: the colours the window (or the data view) gives the surface.
  std::optional<TQuilPaletteStyle> Palette;
  // "--palette range": the series' own colour range, also where the data view chose a palette.
  bool ColourRange = false;
  std::optional<double> Rotation;
  std::optional<double> Elevation;
  std::optional<double> Zoom;
  bool WireFrame = false;
  bool SmoothPalette = false;
  std::optional<std::string> Title;
  // The data view's box depth in percent of its width.
  std::optional<double> BoxDepth;
  // Axis titles and ranges: x across, y in depth, z the height.
  std::optional<std::string> XLabel;
  std::optional<std::string> YLabel;
  std::optional<std::string> ZLabel;
  std::optional<TAxisRangeOption> XRange;
  std::optional<TAxisRangeOption> YRange;
  std::optional<TAxisRangeOption> ZRange;
  bool LogZ = false;
  // Cell outlines always (true) or never (false); unset, the data view decides by cell size.
  std::optional<bool> Outlines;
  bool Map = false;
  bool Legend = false;
};

std::span<const TOptionDefinition> ViewOptionTable();

// Takes one parsed option of the table into options; false for an option of another table.
bool TakeViewOption(const TParsedOption& option, TViewOptions& options);

// Gives the window's first chart the title, view, axes and surface look the options ask for.
// Asking for a surface look of a window whose chart has no surface raises EQuilError, and so
// do the data view's own options (box depth, map) for a window that shows no data file.
// Returns a note for the user, or nothing: heights a logarithmic axis cannot show become holes.
std::string ApplyViewOptions(TForm& form, const TViewOptions& options);

}  // namespace quil
