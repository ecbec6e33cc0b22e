/*
 * Defines the options that set how a chart looks: a table for help and parsing, TakeViewOption,
 * which checks each value into TViewOptions, and ApplyViewOptions, which later gives them to a
 * form's first chart. Applying runs in a fixed order: title, the logarithmic axis's pruning of the
 * data, the 3D view, the axes, the data view tool's settings, and last the surface's colours and
 * frame, which alone need a surface series.
 */
#include "view/view_options.h"

#include <array>
#include <string_view>

#include "chart/custom_chart.h"
#include "core/exceptions.h"
#include "series/surface/surface_series.h"
#include "engine/rovede_axis.h"
#include "chart/chart_title.h"
#include "series/surface/custom3d_series.h"
#include "tools/legend_palette_tool.h"
#include "view/data_view.h"
#include "view/data_view_tool.h"
#include "view/form_file.h"
#include "view/option_values.h"

namespace quil {

namespace {

constexpr std::array<TOptionDefinition, 19> kViewOptions{{
    TOptionDefinition("title", 't').Takes("TEXT").Says("the chart's title").MayBeEmpty(),
    TOptionDefinition("palette", 'p')
        .Takes("STYLE")
        .Says("surface colours: range (the series' own), pale, strong, gray, inverted-gray, rainbow, viridis, "
              "magma, inferno, plasma or cividis"),
    TOptionDefinition("rotation").Takes("DEGREES").Says("turn the view (0 to 360; a perspective view)"),
    TOptionDefinition("elevation").Takes("DEGREES").Says("tilt the view (0 to 360; a perspective view)"),
    TOptionDefinition("zoom").Takes("PERCENT").Says("zoom the view (1 to 10000; 100 is the full chart)"),
    TOptionDefinition("box-depth").Takes("PERCENT").Says(
        "the data view's box depth in percent of its width (5 to 1000; by default the data's y range to its x range)"),
    TOptionDefinition("map").Says("the data view straight from above, the grid filling the chart"),
    TOptionDefinition("xlabel").Takes("TEXT").Says("the x axis' title (a data file's header names it, else x)").MayBeEmpty(),
    TOptionDefinition("ylabel").Takes("TEXT").Says("the y (depth) axis' title").MayBeEmpty(),
    TOptionDefinition("zlabel").Takes("TEXT").Says("the height axis' and colour bar's title").MayBeEmpty(),
    TOptionDefinition("xrange").Takes("MIN:MAX").Says("the x axis' range; an end left empty stays automatic"),
    TOptionDefinition("yrange").Takes("MIN:MAX").Says("the y (depth) axis' range"),
    TOptionDefinition("zrange").Takes("MIN:MAX").Says("the height axis' range"),
    TOptionDefinition("logz").Says("a logarithmic height axis (heights of 0 or less become holes)"),
    TOptionDefinition("outlines").Says("outline every cell (the data view outlines cells 8 pixels or larger)"),
    TOptionDefinition("no-outlines").Says("outline no cell"),
    TOptionDefinition("legend").Says("the data view also shows the legend of palette steps"),
    TOptionDefinition("wire-frame", 'w').Says("draw only the cells' outlines"),
    TOptionDefinition("smooth-palette").Says("colour each cell by the mean of its four corners"),
}};

// kPaletteNames and kPaletteStyles are parallel: the index OptionChoice finds in the names picks
// the style, so both must keep the same order and length; "range" maps to no style.
constexpr std::array<std::string_view, 11> kPaletteNames{"range",   "pale",  "strong",  "gray",   "inverted-gray", "rainbow",
                                                          "viridis", "magma", "inferno", "plasma", "cividis"};
constexpr std::array<std::optional<TQuilPaletteStyle>, 11> kPaletteStyles{
    std::nullopt, psPale, psStrong, psGrayScale, psInvGray, psRainbow, psViridis, psMagma, psInferno, psPlasma, psCividis};

// Exactly one colon: "1:5" gives both ends, ":5" and "1:" leave one automatic, ":" leaves both,
// and "1:2:3" is refused.
TAxisRangeOption RangeOption(const TParsedOption& option) {
  const std::size_t colon = option.Value.find(':');
  if (colon == std::string::npos || option.Value.find(':', colon + 1) != std::string::npos)
    BadOptionValue(option.Long, option.Value, "MIN:MAX, either end may be left empty");
  TAxisRangeOption range;
  const auto end = [&](const std::string& text) -> std::optional<double> {
    if (text.empty()) return std::nullopt;
    // The temporary option keeps the real option's name for the message but carries only this
    // end's text; the range test refuses infinities and NaN.
    return OptionNumber({option.Long, text}, -1e300, 1e300);
  };
  range.Minimum = end(option.Value.substr(0, colon));
  range.Maximum = end(option.Value.substr(colon + 1));
  // Equal ends fail too: "3:3" is refused, as is "5:1".
  if (range.Minimum && range.Maximum && !(*range.Minimum < *range.Maximum))
    BadOptionValue(option.Long, option.Value, "MIN must be below MAX");
  return range;
}

void ApplyView(TCustomChart& chart, const TViewOptions& options, TDataViewTool* dataView) {
  TView3DOptions& view = chart.View3DOptions();
  // Rotation and elevation turn only a perspective view.
  if (options.Rotation || options.Elevation) view.SetOrthogonal(false);
  if (options.Rotation) view.SetRotationFloat(*options.Rotation);
  if (options.Elevation) view.SetElevationFloat(*options.Elevation);
  // A data view zooms what it fitted into the chart.
  if (options.Zoom && dataView) dataView->SetZoom(*options.Zoom);
  else if (options.Zoom) view.SetZoomFloat(*options.Zoom);
}

void ApplyRange(ROvedeAxis& axis, const TAxisRangeOption& range) {
  if (range.Minimum && range.Maximum) {
    axis.SetMinMax(*range.Minimum, *range.Maximum);
    return;
  }
  // The automatic end still holds the last frame's value, which may lie on the wrong side of the
  // given one; the next frame computes it again.
  if (range.Minimum && axis.Maximum() <= *range.Minimum) axis.SetMaximum(*range.Minimum + 1);
  if (range.Maximum && axis.Minimum() >= *range.Maximum) axis.SetMinimum(*range.Maximum - 1);
  if (range.Minimum) {
    axis.SetAutomaticMinimum(false);
    axis.SetMinimum(*range.Minimum);
  }
  if (range.Maximum) {
    axis.SetAutomaticMaximum(false);
    axis.SetMaximum(*range.Maximum);
  }
}

void ApplyAxisOptions(TCustomChart& chart, const TViewOptions& options) {
  if (options.XLabel) chart.BottomAxis().Title().SetCaption(*options.XLabel);
  if (options.YLabel) chart.DepthAxis().Title().SetCaption(*options.YLabel);
  if (options.XRange) ApplyRange(chart.BottomAxis(), *options.XRange);
  if (options.YRange) ApplyRange(chart.DepthAxis(), *options.YRange);
  // Both the left and right axes show heights, so each gets the label, the logarithmic scale and
  // the range.
  for (ROvedeAxis* height : {&chart.LeftAxis(), &chart.RightAxis()}) {
    if (options.ZLabel) height->Title().SetCaption(*options.ZLabel);
    if (options.LogZ) {
      // The automatic range of the last frame may still reach below 0; the next one will not.
      if (height->Minimum() < 0) height->SetMinimum(0);
      if (height->Maximum() < 0) height->SetMaximum(0);
      height->SetLogarithmic(true);
    }
    // Applied after the logarithmic clamp, so a given z range overrides the ends set to 0.
    if (options.ZRange) ApplyRange(*height, *options.ZRange);
  }
}

void ApplyDataViewOptions(TCustomChart& chart, TDataViewTool& tool, const TViewOptions& options) {
  if (options.BoxDepth) tool.SetBoxDepth(*options.BoxDepth);
  if (options.Map) tool.SetMap(true);
  // Outlines is set only by --outlines or --no-outlines; unset, the tool keeps choosing by cell
  // size.
  if (options.Outlines) tool.SetOutlines(*options.Outlines ? TDataViewTool::TOutlines::Shown : TDataViewTool::TOutlines::Hidden);
  if (options.Legend) chart.Legend().SetVisible(true);
  // A data view without a colour bar takes the z label on its axes only.
  if (options.ZLabel && tool.ColourBar()) tool.ColourBar()->Title().SetText(*options.ZLabel);
}

// A logarithmic axis has no place for heights of 0 or less: those points are left out, so the
// surface has holes there, and the user is told how many.
std::string LeaveOutUnloggable(TCustom3DSeries* series) {
  if (!series) return {};
  int left = 0;
  series->BeginUpdate();
  // Walking from the last point down keeps the indices not yet visited valid as points are
  // deleted; the negated test also drops NaN heights.
  for (int i = series->Count() - 1; i >= 0; --i)
    if (!(series->YValues().Value(i) > 0)) {
      series->Delete(i);
      ++left;
    }
  series->EndUpdate();
  if (left == 0) return {};
  // Example: three removed points give "3 heights of 0 or less left out as holes on the
  // logarithmic height axis".
  return std::to_string(left) + (left == 1 ? " height" : " heights") +
         " of 0 or less left out as holes on the logarithmic height axis";
}

bool AsksForSurfaceLook(const TViewOptions& options) {
  // Outlines counts when set either way, since --no-outlines also changes the surface's pen.
  return options.Palette || options.ColourRange || options.WireFrame || options.SmoothPalette || options.Outlines;
}

void ApplySurfaceLook(TSurfaceSeries& series, const TViewOptions& options, bool dataView) {
  // TakeViewOption never sets both ColourRange and Palette, so for parsed options at most one of
  // these two branches runs.
  if (options.ColourRange) {
    series.SetUsePalette(false);
    series.SetUseColorRange(true);
  }
  if (options.Palette) {
    series.SetUseColorRange(false);
    series.SetUsePalette(true);
    series.SetPaletteStyle(*options.Palette);
    // The rainbow has so many colours: more steps would give different heights one colour.
    const int colours = static_cast<int>(RainbowPalette().size());
    // Only a data view's surface is capped, and the cap only ever lowers the step count.
    if (dataView && *options.Palette == psRainbow && series.PaletteSteps() > colours) series.SetPaletteSteps(colours);
  }
  if (options.WireFrame) series.SetWireFrame(true);
  if (options.SmoothPalette) series.SetSmoothPalette(true);
  if (options.Outlines) series.Pen().SetVisible(*options.Outlines);
}

}  // namespace

std::span<const TOptionDefinition> ViewOptionTable() { return kViewOptions; }

bool TakeViewOption(const TParsedOption& option, TViewOptions& options) {
  const std::string_view name = option.Long;
  if (name == "title") options.Title = option.Value;
  else if (name == "palette") {
    // Each --palette resets both fields, so the last one given wins; "range" yields no style and
    // sets ColourRange.
    options.Palette = kPaletteStyles[OptionChoice(option, kPaletteNames)];
    options.ColourRange = !options.Palette;
  }
  else if (name == "rotation") options.Rotation = OptionNumber(option, 0, 360);
  else if (name == "elevation") options.Elevation = OptionNumber(option, 0, 360);
  else if (name == "zoom") options.Zoom = OptionNumber(option, 1, 10000);
  else if (name == "box-depth") options.BoxDepth = OptionNumber(option, 5, 1000);
  else if (name == "map") options.Map = true;
  else if (name == "xlabel") options.XLabel = option.Value;
  else if (name == "ylabel") options.YLabel = option.Value;
  else if (name == "zlabel") options.ZLabel = option.Value;
  else if (name == "xrange") options.XRange = RangeOption(option);
  else if (name == "yrange") options.YRange = RangeOption(option);
  else if (name == "zrange") options.ZRange = RangeOption(option);
  else if (name == "logz") options.LogZ = true;
  else if (name == "outlines") options.Outlines = true;
  else if (name == "no-outlines") options.Outlines = false;
  else if (name == "legend") options.Legend = true;
  else if (name == "wire-frame") options.WireFrame = true;
  else if (name == "smooth-palette") options.SmoothPalette = true;
  else return false;
  // True tells the caller the option is consumed, so no other taker sees it.
  return true;
}

std::string ApplyViewOptions(TForm& form, const TViewOptions& options) {
  // A form without a chart gets none of the options and no error.
  auto* chart = dynamic_cast<TCustomChart*>(FirstChart(form));
  if (!chart) return {};
  if (options.Title) chart->Title().SetText(*options.Title);
  TDataViewTool* dataView = DataViewTool(*chart);
  // Checked before the logarithmic pruning deletes any data point.
  if (!dataView && (options.BoxDepth || options.Map)) throw EQuilError("--box-depth and --map need a data file");
  std::string note;
  // Pruning comes before ApplyAxisOptions makes the height axis logarithmic.
  if (options.LogZ) note = LeaveOutUnloggable(DataSeries(form));
  ApplyView(*chart, options, dataView);
  ApplyAxisOptions(*chart, options);
  if (dataView) ApplyDataViewOptions(*chart, *dataView, options);
  // The logarithmic note is returned whether or not a surface look is asked for.
  if (!AsksForSurfaceLook(options)) return note;
  auto* surface = dynamic_cast<TSurfaceSeries*>(DataSeries(form));
  // Only a surface series takes these settings; DataSeries giving null or another kind of series
  // is an error here.
  if (!surface) throw EQuilError("The window's chart has no surface for the palette or frame options");
  ApplySurfaceLook(*surface, options, dataView != nullptr);
  return note;
}

}  // namespace quil
