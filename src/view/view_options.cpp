#include "view/view_options.h"

#include <array>
#include <string_view>

#include "chart/custom_chart.h"
#include "core/exceptions.h"
#include "series/surface/surface_series.h"
#include "view/data_view.h"
#include "view/form_file.h"
#include "view/option_values.h"

namespace quil {

namespace {

constexpr std::array<TOptionDefinition, 7> kViewOptions{{
    TOptionDefinition("title", 't').Takes("TEXT").Says("the chart's title").MayBeEmpty(),
    TOptionDefinition("palette", 'p')
        .Takes("STYLE")
        .Says("surface colours: range (the series' own), pale, strong, gray, inverted-gray, rainbow, viridis, "
              "magma, inferno, plasma or cividis"),
    TOptionDefinition("rotation").Takes("DEGREES").Says("turn the view (0 to 360; a perspective view)"),
    TOptionDefinition("elevation").Takes("DEGREES").Says("tilt the view (0 to 360; a perspective view)"),
    TOptionDefinition("zoom").Takes("PERCENT").Says("zoom the view (1 to 10000; 100 is the full chart)"),
    TOptionDefinition("wire-frame", 'w').Says("draw only the cells' outlines"),
    TOptionDefinition("smooth-palette").Says("colour each cell by the mean of its four corners"),
}};

constexpr std::array<std::string_view, 11> kPaletteNames{"range",   "pale",  "strong",  "gray",   "inverted-gray", "rainbow",
                                                          "viridis", "magma", "inferno", "plasma", "cividis"};
constexpr std::array<std::optional<TQuilPaletteStyle>, 11> kPaletteStyles{
    std::nullopt, psPale, psStrong, psGrayScale, psInvGray, psRainbow, psViridis, psMagma, psInferno, psPlasma, psCividis};

void ApplyView(TCustomChart& chart, const TViewOptions& options) {
  TView3DOptions& view = chart.View3DOptions();
  // Rotation and elevation turn only a perspective view.
  if (options.Rotation || options.Elevation) view.SetOrthogonal(false);
  if (options.Rotation) view.SetRotationFloat(*options.Rotation);
  if (options.Elevation) view.SetElevationFloat(*options.Elevation);
  if (options.Zoom) view.SetZoomFloat(*options.Zoom);
}

bool AsksForSurfaceLook(const TViewOptions& options) {
  return options.Palette || options.WireFrame || options.SmoothPalette;
}

void ApplySurfaceLook(TSurfaceSeries& series, const TViewOptions& options) {
  if (options.Palette) {
    series.SetUseColorRange(false);
    series.SetUsePalette(true);
    series.SetPaletteStyle(*options.Palette);
  }
  if (options.WireFrame) series.SetWireFrame(true);
  if (options.SmoothPalette) series.SetSmoothPalette(true);
}

}  // namespace

std::span<const TOptionDefinition> ViewOptionTable() { return kViewOptions; }

bool TakeViewOption(const TParsedOption& option, TViewOptions& options) {
  const std::string_view name = option.Long;
  if (name == "title") options.Title = option.Value;
  else if (name == "palette") options.Palette = kPaletteStyles[OptionChoice(option, kPaletteNames)];
  else if (name == "rotation") options.Rotation = OptionNumber(option, 0, 360);
  else if (name == "elevation") options.Elevation = OptionNumber(option, 0, 360);
  else if (name == "zoom") options.Zoom = OptionNumber(option, 1, 10000);
  else if (name == "wire-frame") options.WireFrame = true;
  else if (name == "smooth-palette") options.SmoothPalette = true;
  else return false;
  return true;
}

void ApplyViewOptions(TForm& form, const TViewOptions& options) {
  auto* chart = dynamic_cast<TCustomChart*>(FirstChart(form));
  if (!chart) return;
  if (options.Title) chart->Title().SetText(*options.Title);
  ApplyView(*chart, options);
  if (!AsksForSurfaceLook(options)) return;
  auto* surface = dynamic_cast<TSurfaceSeries*>(DataSeries(form));
  if (!surface) throw EQuilError("The window's chart has no surface for the palette or frame options");
  ApplySurfaceLook(*surface, options);
}

}  // namespace quil
