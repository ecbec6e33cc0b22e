/*
 * Adds contour series to a data-view chart as copies of its data series, and keeps them in step
 * with the data view's state. AddDataViewContours builds floor, surface and map series as the
 * requested place and fill need. ArrangeDataViewContours turns these and the data series on or off
 * and chooses the series the colour bar shows, and RefreshDataViewContours reloads their values
 * from the data. Every later lookup finds them by fixed name, taking the first series with that
 * name.
 */
#include "view/contour_view.h"

#include <cmath>
#include <ostream>
#include <string>

#include "chart/custom_chart.h"
#include "core/exceptions.h"
#include "series/contour/color_grid_series.h"
#include "series/contour/contour_series.h"
#include "series/contour/grid_values.h"
#include "tools/legend_palette_tool.h"
#include "view/data_view.h"
#include "view/data_view_tool.h"

namespace quil {

namespace {

constexpr const char* kFloorLines = "FloorContour";
constexpr const char* kSurfaceLines = "SurfaceContour";
constexpr const char* kMapGrid = "MapColorGrid";
constexpr const char* kMapLines = "MapContour";

// Over the surface's own colours (on it, or over the colour grid or bands of the map) lines in
// those colours would vanish: they are dark there.
constexpr TColor kDarkLines = 0x202020;

// The added series belong to the chart's owner when it has one, otherwise to the chart itself.
TComponent& OwnerOf(TCustomChart& chart) { return chart.Owner() ? *chart.Owner() : chart; }

// Null when no series has the name, or when the first one that does is not a T.
template <class T>
T* Named(const TCustomChart& chart, const char* name) {
  for (int i = 0; i < chart.SeriesCount(); ++i)
    if (chart.Series(i).Name() == name) return dynamic_cast<T*>(&chart.Series(i));
  return nullptr;
}

TCustom3DGridSeries& DataOf(const TCustomChart& chart) {
  auto* data = dynamic_cast<TCustom3DGridSeries*>(FirstDataSeries(chart));
  if (!data) throw EQuilError("Contour lines need a chart with a surface");
  return *data;
}

// Inserts the new series into the owner, names it, formats it like the data, fills it with the
// data's values, then hands it the chart through SetParenrOvede.
template <class T>
T& AddCopy(TCustomChart& chart, TCustom3DGridSeries& data, const char* name, const char* title) {
  auto& series = static_cast<T&>(OwnerOf(chart).InsertComponent(std::make_unique<T>()));
  series.SetName(name);
  series.SetTitle(title);
  series.AssignFormatting(data);
  // The same grid as the data's: x or y not whole numbers make an irregular grid.
  series.SetIrregularGrid(data.IrregularGrid());
  series.AddValues(data);
  series.SetParenrOvede(&chart);
  return series;
}

TContourSeries& AddLines(TCustomChart& chart, TCustom3DGridSeries& data, const TContourLevelChoice& levels,
                         const char* name, const char* title) {
  auto& contour = AddCopy<TContourSeries>(chart, data, name, title);
  contour.SetLevelChoice(levels);
  return contour;
}

// One pen colour for all levels instead of a colour per level.
void DarkLines(TContourSeries& contour) {
  contour.SetColorEachLevel(false);
  contour.Pen().SetColor(kDarkLines);
}

// The filled series' palette is its bands: one entry per band up to its upper level, in the
// data's colour at the band's middle, so that the colour bar's steps are the bands.
void UseBandPalette(TContourSeries& contour, TCustom3DGridSeries& data) {
  // The range comes from the contour's copy of the values; with no values (a NaN minimum) the
  // palette is left untouched.
  const TGridValues values(contour);
  if (std::isnan(values.Minimum())) return;
  const std::vector<double> levels = contour.Levels();
  data.CheckPaletteEmpty();
  TCustom3DPalette bands;
  double below = values.Minimum();
  // Walks one band more than there are levels, each from the previous level (or the minimum) to
  // the next (or the maximum). Values 0 to 10 with levels 2, 5, 20 give entries up to 2 (coloured
  // at 1), 5 (at 3.5) and 20 (at 12.5); the last band, from 20 to 10, is skipped.
  for (std::size_t k = 0; k <= levels.size(); ++k) {
    const double above = k < levels.size() ? levels[k] : values.Maximum();
    if (above < values.Minimum() || below > values.Maximum()) {
      below = above;
      continue;
    }
    bands.push_back({std::max(above, below), data.GetValueColorValue((below + above) / 2), {}});
    below = above;
  }
  // Switches the contour from its colour range to the band palette just built.
  contour.SetUseColorRange(false);
  contour.SetUsePalette(true);
  contour.SetPalette(bands);
}

// Skips a null series and changes nothing when the state already matches.
void SetActive(ROvedeSeries* series, bool active) {
  if (series && series->Active() != active) series->SetActive(active);
}

}  // namespace

// The map's colour grid alone does not count as contours.
bool HasDataViewContours(const TCustomChart& chart) {
  for (const char* name : {kFloorLines, kSurfaceLines, kMapLines})
    if (Named<TContourSeries>(chart, name)) return true;
  return false;
}

void AddDataViewContours(TCustomChart& chart, const TContourLook& look, std::ostream& notes) {
  TCustom3DGridSeries& data = DataOf(chart);
  TDataViewTool* tool = DataViewTool(chart);
  if (!tool) throw EQuilError("Contour lines need a data view");
  const TGridValues values(data);
  // Empty or flat data is only noted; the series are still added.
  if (std::isnan(values.Minimum())) notes << "No contour lines: the surface has no values\n";
  else if (values.Minimum() == values.Maximum())
    notes << "No contour lines: every value of the surface is " << values.Minimum() << "\n";
  // A step is checked against the values here, before anything draws.
  look.Levels.LevelsFor(values.Minimum(), values.Maximum());
  // Floor lines are added for the floor or both places, surface lines for the surface or both.
  if (look.Place != TContourPlace::Surface) {
    TContourSeries& floor = AddLines(chart, data, look.Levels, kFloorLines, "Contour floor");
    TCustomAxisPanel::ExchangeSeries(floor, data);
    floor.SetFilled(look.Fill);
    floor.SetLabels(look.Labels);
    // Filled bands get dark lines so that the lines stay visible over them.
    if (look.Fill) {
      DarkLines(floor);
      UseBandPalette(floor, data);
    }
  }
  if (look.Place != TContourPlace::Floor) {
    TContourSeries& surface = AddLines(chart, data, look.Levels, kSurfaceLines, "Contour lines");
    surface.SetOnSurface(true);
    DarkLines(surface);
  }
  // An unfilled map shows its lines over a colour grid; a filled map colours its bands itself.
  if (!look.Fill) AddCopy<TColorGridSeries>(chart, data, kMapGrid, "Colour grid");
  TContourSeries& map = AddLines(chart, data, look.Levels, kMapLines, "Contour map");
  map.SetFilled(look.Fill);
  map.SetLabels(look.Labels);
  DarkLines(map);
  if (look.Fill) UseBandPalette(map, data);
  // Contours are switched on in the tool before arranging, so the new series start active in the
  // view's current mode.
  tool->SetContours(true);
  ArrangeDataViewContours(chart, *tool);
}

void ArrangeDataViewContours(TCustomChart& chart, const TDataViewTool& tool) {
  if (!HasDataViewContours(chart)) return;
  // With contours shown, map mode shows only the colour grid and map lines, and the other mode
  // shows floor and surface lines over the data surface; with contours off only the data surface
  // is active.
  const bool shown = tool.Contours(), map = tool.Map();
  auto* floor = Named<TContourSeries>(chart, kFloorLines);
  auto* mapLines = Named<TContourSeries>(chart, kMapLines);
  SetActive(FirstDataSeries(chart), !(shown && map));
  SetActive(floor, shown && !map);
  SetActive(Named<TContourSeries>(chart, kSurfaceLines), shown && !map);
  SetActive(Named<TColorGridSeries>(chart, kMapGrid), shown && map);
  SetActive(mapLines, shown && map);
  TLegendPaletteTool* bar = tool.ColourBar();
  if (!bar) return;
  // The bar shows the filled bands of the current mode if there are any, then the colour grid in
  // map mode, and otherwise the data series.
  TContourSeries* bands = map ? mapLines : floor;
  auto* grid = Named<TColorGridSeries>(chart, kMapGrid);
  if (shown && bands && bands->Filled()) bar->SetSeries(bands);
  else if (shown && map && grid) bar->SetSeries(grid);
  else bar->SetSeries(FirstDataSeries(chart));
}

// The grid layout is copied again before the values, since new data can change it, and filled
// contours rebuild their band palettes from the new range.
void RefreshDataViewContours(TCustomChart& chart) {
  if (!HasDataViewContours(chart)) return;
  TCustom3DGridSeries& data = DataOf(chart);
  for (const char* name : {kFloorLines, kSurfaceLines, kMapGrid, kMapLines})
    if (auto* series = Named<TCustom3DGridSeries>(chart, name)) {
      series->SetIrregularGrid(data.IrregularGrid());
      series->Clear();
      series->AddValues(data);
      if (auto* contour = dynamic_cast<TContourSeries*>(series); contour && contour->Filled())
        UseBandPalette(*contour, data);
    }
}

}  // namespace quil
