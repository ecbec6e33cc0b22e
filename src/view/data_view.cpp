#include "view/data_view.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <thread>
#include <unordered_set>
#include <vector>

#include "chart/custom_chart.h"
#include "core/exceptions.h"
#include "engine/axis_panel.h"
#include "engine/chart_tools.h"
#include "engine/rovede_axis.h"
#include "series/contour/color_grid_series.h"
#include "series/contour/contour_series.h"
#include "series/surface/custom3d_palette_series.h"
#include "series/surface/surface_series.h"
#include "chart/chart_title.h"
#include "engine/value_list.h"
#include "tools/legend_palette_tool.h"
#include "tools/palette_chart.h"
#include "tools/rotate_tool.h"
#include "view/contour_view.h"
#include "view/data_view_tool.h"
#include "view/form_file.h"

namespace quil {

// Contour lines and colour grids draw a copy of the data; the data is the series they copy.
TCustom3DSeries* FirstDataSeries(const TCustomAxisPanel& chart) {
  TCustom3DSeries* copy = nullptr;
  for (int i = 0; i < chart.SeriesCount(); ++i)
    if (auto* series = dynamic_cast<TCustom3DSeries*>(&chart.Series(i))) {
      if (!dynamic_cast<TContourSeries*>(series) && !dynamic_cast<TColorGridSeries*>(series)) return series;
      if (!copy) copy = series;
    }
  return copy;
}

TCustom3DSeries* DataSeries(TForm& form) {
  auto* chart = dynamic_cast<TCustomAxisPanel*>(FirstChart(form));
  return chart ? FirstDataSeries(*chart) : nullptr;
}

namespace {

constexpr const char* kRotateToolName = "RotateTool1";
// Threads a data view paints its surface with, at most.
constexpr int kDataViewThreads = 4;

// A view like the usual one of surface plotting programs: from the front left, 30 degrees
// above the floor (elevation 360 is level, 270 straight above).
constexpr double kDataRotation = 330;
constexpr double kDataElevation = 330;
constexpr int kDataPerspective = 25;
// Numbers as they are, without thousands grouping: 1048.903, not 1,048.903.
constexpr const char* kPlainNumbers = "0.###";
// The deepest and shallowest box, as a share of its width, whatever the data's ranges.
constexpr double kMinDepth = 25;
constexpr double kMaxDepth = 400;

template <class T>
T* FindTool(const TCustomAxisPanel& chart) {
  for (int i = 0; i < chart.Tools().Count(); ++i)
    if (auto* tool = dynamic_cast<T*>(&chart.Tools()[i])) return tool;
  return nullptr;
}

TComponent& ToolOwner(TCustomChart& chart) { return chart.Owner() ? *chart.Owner() : chart; }

template <class T>
T& AddTool(TCustomChart& chart) {
  auto& tool = static_cast<T&>(ToolOwner(chart).InsertComponent(std::make_unique<T>()));
  tool.SetParenrOvede(&chart);
  return tool;
}

// A grid has few distinct X and Z values among many points: they are collected in a small hash
// set, which stays in the cache, and only a scattered set of many values is sorted instead. A
// value equal to the one before it (a row's depth, across the row) is no new one. The values
// are read, not asked for as storage, so a ramp stays a ramp.
int DistinctCount(const ROvedeValueList& list) {
  const TValueReader values = list.Reader();
  constexpr std::size_t kFew = 1 << 14;
  std::unordered_set<double> few;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0 && values[i] == values[i - 1]) continue;
    few.insert(values[i]);
    if (few.size() > kFew) {
      std::vector<double> distinct(values.size());
      for (std::size_t j = 0; j < values.size(); ++j) distinct[j] = values[j];
      std::sort(distinct.begin(), distinct.end());
      return static_cast<int>(std::unique(distinct.begin(), distinct.end()) - distinct.begin());
    }
  }
  return static_cast<int>(few.size());
}

// The floor keeps the data's own proportions: its depth to its width as the y range to the x range.
double DataDepth(const TCustom3DSeries& series) {
  const double across = series.MaxXValue() - series.MinXValue();
  const double deep = series.MaxZValue() - series.MinZValue();
  if (!(across > 0) || !(deep > 0)) return 100;
  return std::clamp(100 * deep / across, kMinDepth, kMaxDepth);
}

void TitleAxes(TCustomChart& chart, const TDataNames& names) {
  chart.BottomAxis().Title().SetCaption(names.X);
  chart.DepthAxis().Title().SetCaption(names.Y);
  chart.LeftAxis().Title().SetCaption(names.Height);
  chart.RightAxis().Title().SetCaption(names.Height);
  // Seen from the right, the heights stand on the right wall's front edge, as on the left
  // wall's seen from the left, not in the far corner behind the surface.
  chart.RightAxis().SetZPosition(0);
  for (ROvedeAxis* axis : {&chart.BottomAxis(), &chart.DepthAxis(), &chart.LeftAxis(), &chart.RightAxis()}) {
    axis->SetAxisValuesFormat(kPlainNumbers);
    axis->SetVisible(true);
    // Upright titles read at any turn of the box; the data view's tool places them.
    axis->Title().SetAngle(0);
  }
}

TLegendPaletteTool& ColourBarOf(TCustomChart& chart, TCustom3DSeries& series) {
  TLegendPaletteTool* bar = FindTool<TLegendPaletteTool>(chart);
  if (!bar) bar = &AddTool<TLegendPaletteTool>(chart);
  bar->SetSeries(&series);
  bar->SetActive(true);
  return *bar;
}

void DressColourBar(TLegendPaletteTool& bar, const TDataNames& names) {
  bar.SetVertical(true);
  bar.SetAxis(laOther);
  bar.Title().SetText(names.Height);
  bar.Title().SetVisible(true);
  bar.SetTransparent(true);
  bar.Border().SetVisible(false);
  bar.PaletteChart().LeftAxis().SetAxisValuesFormat(kPlainNumbers);
  bar.PaletteChart().RightAxis().SetAxisValuesFormat(kPlainNumbers);
}

void DressView(TCustomChart& chart) {
  TView3DOptions& view = chart.View3DOptions();
  chart.SetView3D(true);
  view.SetOrthogonal(false);
  view.SetPerspective(kDataPerspective);
  view.SetRotationFloat(kDataRotation);
  view.SetElevationFloat(kDataElevation);
  // The labels keep their size whatever zoom fits the box into the chart.
  view.SetZoomText(ztNo);
}

void AddRotateTool(TCustomChart& chart) {
  if (FindTool<TRotateTool>(chart) || ToolOwner(chart).FindComponent(kRotateToolName)) return;
  auto& tool = AddTool<TRotateTool>(chart);
  // Dragging with the middle button turns the view; the left (zoom) and right (pan) buttons
  // and the wheel keep what they do.
  tool.SetName(kRotateToolName);
  tool.SetButton(TMouseButton::mbMiddle);
}

// Heights in viridis: evenly spaced heights look evenly spaced, on screen and in grey print, and
// for readers with a colour vision deficiency. A surface that already shows a palette keeps it.
// Smooth cell edges, and the cores for fluid turning and panning of large surfaces.
void UseSmoothFluidSurface(TCustomChart& chart, TCustom3DSeries& series) {
  if (auto* surface = dynamic_cast<TSurfaceSeries*>(&series)) surface->SetSmoothCellEdges(true);
  chart.SetParallelThreads(std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kDataViewThreads));
}

void UsePerceptualColours(TCustom3DSeries& series) {
  auto* colours = dynamic_cast<TCustom3DPaletteSeries*>(&series);
  if (!colours || colours->UsePalette()) return;
  colours->SetUseColorRange(false);
  colours->SetUsePalette(true);
  colours->SetPaletteStyle(psViridis);
}

}  // namespace

TDataNames DataNamesOf(const TSurfaceData& data, const std::string& fileName) {
  TDataNames names;
  names.Title = std::filesystem::path(fileName).filename().string();
  if (!data.XName.empty()) names.X = data.XName;
  if (!data.YName.empty()) names.Y = data.YName;
  if (!data.HeightName.empty()) names.Height = data.HeightName;
  return names;
}

TDataViewTool* DataViewTool(const TCustomChart& chart) { return FindTool<TDataViewTool>(chart); }

TDataViewTool& DressDataView(TCustomChart& chart, const TDataNames& names) {
  TCustom3DSeries* series = FirstDataSeries(chart);
  if (!series) throw EQuilError("The chart has no 3D series to show as a data view");
  DressView(chart);
  UsePerceptualColours(*series);
  UseSmoothFluidSurface(chart, *series);
  chart.Title().SetText(names.Title);
  chart.Legend().SetVisible(false);
  TitleAxes(chart, names);
  TLegendPaletteTool& bar = ColourBarOf(chart, *series);
  DressColourBar(bar, names);
  TDataViewTool* tool = DataViewTool(chart);
  if (!tool) tool = &AddTool<TDataViewTool>(chart);
  tool->SetColourBar(&bar);
  tool->SetBoxDepth(DataDepth(*series));
  tool->SetGrid(DistinctCount(series->XValues()), DistinctCount(series->ZValues()));
  return *tool;
}

namespace {

// The data series of the window after `load` has filled it, dressed as a data view.
template <typename Load>
void SetUpLoadedDataView(TForm& form, const TDataNames& names, Load load) {
  TCustom3DSeries* series = DataSeries(form);
  if (!series) throw EQuilError("The window's chart has no 3D series to show the data");
  load(*series);
  auto* chart = dynamic_cast<TCustomChart*>(series->ParenrOvede());
  if (!chart) throw EQuilError("The window's chart has no 3D series to show the data");
  DressDataView(*chart, names);
  RefreshDataViewContours(*chart);
  AddRotateTool(*chart);
}

}  // namespace

void SetUpDataView(TForm& form, const TSurfaceData& data, const std::string& fileName) {
  SetUpLoadedDataView(form, DataNamesOf(data, fileName), [&](TCustom3DSeries& series) { LoadSurfaceData(series, data); });
}

void SetUpDataView(TForm& form, const TSurfaceData& layout, const TSurfaceRowReader& rows) {
  SetUpLoadedDataView(form, DataNamesOf(layout, {}), [&](TCustom3DSeries& series) { LoadSurfaceRows(series, layout, rows); });
}

}  // namespace quil
