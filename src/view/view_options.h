#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/forms.h"
#include "series/surface/value_palette.h"
#include "view/command_line.h"

namespace quil {

// How the chart looks: the command-line options both programs share for the title, the 3D view
// and the surface's colours and frame. Each one left unset keeps what the window has.
struct TViewOptions {
  // None: the series' own colour range.
  std::optional<TQuilPaletteStyle> Palette;
  std::optional<double> Rotation;
  std::optional<double> Elevation;
  std::optional<double> Zoom;
  bool WireFrame = false;
  bool SmoothPalette = false;
  std::optional<std::string> Title;
};

std::span<const TOptionDefinition> ViewOptionTable();

// Takes one parsed option of the table into options; false for an option of another table.
bool TakeViewOption(const TParsedOption& option, TViewOptions& options);

// Gives the window's first chart the title, view and surface look the options ask for. Asking
// for a surface look of a window whose chart has no surface raises EQuilError.
void ApplyViewOptions(TForm& form, const TViewOptions& options);

}  // namespace quil
