#include "reference/reference_scenes.h"

#include <cmath>

#include "canvas/view3d_options.h"
#include "chart/rovede.h"
#include "engine/rovede_axis.h"
#include "series/surface/surface_series.h"
#include "tools/legend_palette_tool.h"
#include "view/main_form.h"

namespace quil::testing {

namespace {

constexpr int kGridSide = 12;

// A hill and a hollow on a slope, so that every side of the box shows a different profile.
double Height(int x, int z, int side) {
  const double u = (x - (side - 1) / 2.0) / side * 6.0;
  const double v = (z - (side - 1) / 2.0) / side * 6.0;
  return std::sin(u) * std::cos(v) + 0.15 * u;
}

void Fill(TSurfaceSeries& surface, int side = kGridSide) {
  surface.BeginUpdate();
  for (int z = 0; z < side; ++z)
    for (int x = 0; x < side; ++x) surface.AddXYZ(x, Height(x, z, side), z);
  surface.EndUpdate();
}

// A perspective view from another side, zoomed out so that the whole box stays in the picture.
void TurnView(ROvede& chart, int rotation, int elevation) {
  TView3DOptions& view = chart.View3DOptions();
  view.SetOrthogonal(false);
  view.SetRotation(rotation);
  view.SetElevation(elevation);
  view.SetZoom(70);
}

using TDress = std::function<void(ROvede&, TSurfaceSeries&)>;

// A window holding a chart with a filled surface, deep enough to show the surface's relief and
// without a legend unless the dressing turns it on.
TReferenceScene SurfaceScene(std::string name, TDress dress) {
  return {std::move(name), 200, 150, [dress] {
            auto form = std::make_unique<TForm>();
            auto& chart = MakeOwned<ROvede>(*form);
            chart.SetParent(form.get());
            chart.SetChart3DPercent(60);
            chart.Legend().SetVisible(false);
            auto& surface = MakeOwned<TSurfaceSeries>(*form);
            surface.SetParenrOvede(&chart);
            Fill(surface);
            dress(chart, surface);
            return form;
          }};
}

TReferenceScene MainChartScene(std::string name, bool filled, int width = 240, int height = 180) {
  return {std::move(name), width, height, [filled] {
            std::unique_ptr<TForm> form = CreateMainForm();
            if (filled) Fill(*dynamic_cast<TSurfaceSeries*>(form->FindComponent("Series1")));
            return form;
          }};
}

// The main chart as the program shows it, with a surface dense enough that its cell outlines
// (the series' pen, visible by default) cover most of the cells' pixels and cross each other
// near the hill's crest, where later cells hide parts of earlier ones.
TReferenceScene DenseOutlinesScene() {
  return {"main_chart_dense_outlines", 480, 360, [] {
            std::unique_ptr<TForm> form = CreateMainForm();
            Fill(*dynamic_cast<TSurfaceSeries*>(form->FindComponent("Series1")), 101);
            return form;
          }};
}

// The main chart with a coarse surface, large: every cell's outline is seen on its own, its
// sides at many slopes, so that a line's thickness and smoothness show.
TReferenceScene CoarseOutlinesScene() {
  return {"main_chart_coarse_outlines", 640, 480, [] {
            std::unique_ptr<TForm> form = CreateMainForm();
            Fill(*dynamic_cast<TSurfaceSeries*>(form->FindComponent("Series1")), 20);
            return form;
          }};
}

std::vector<TReferenceScene> MakeScenes() {
  return {
      MainChartScene("main_chart", false),
      MainChartScene("main_chart_surface", true),
      DenseOutlinesScene(),
      CoarseOutlinesScene(),
      // The main window's chart at the size its window shows it, as the program opens without a file.
      MainChartScene("main_window_chart", false, 913, 705),
      SurfaceScene("surface_front", [](ROvede&, TSurfaceSeries&) {}),
      SurfaceScene("surface_back", [](ROvede& chart, TSurfaceSeries&) { TurnView(chart, 200, 340); }),
      SurfaceScene("surface_side", [](ROvede& chart, TSurfaceSeries&) { TurnView(chart, 250, 340); }),
      SurfaceScene("surface_above", [](ROvede& chart, TSurfaceSeries&) { TurnView(chart, 340, 290); }),
      SurfaceScene("surface_foreshortened",
                   [](ROvede& chart, TSurfaceSeries&) {
                     TurnView(chart, 330, 330);
                     chart.View3DOptions().SetPerspective(60);
                   }),
      SurfaceScene("wire_frame", [](ROvede&, TSurfaceSeries& s) { s.SetWireFrame(true); }),
      SurfaceScene("dot_frame", [](ROvede&, TSurfaceSeries& s) { s.SetDotFrame(true); }),
      SurfaceScene("translucent_cells",
                   [](ROvede& chart, TSurfaceSeries& s) {
                     TurnView(chart, 340, 330);
                     s.SetTransparency(40);
                   }),
      SurfaceScene("hidden_pen", [](ROvede&, TSurfaceSeries& s) { s.Pen().SetVisible(false); }),
      SurfaceScene("smooth_cell_edges",
                   [](ROvede& chart, TSurfaceSeries& s) {
                     TurnView(chart, 330, 330);
                     s.Pen().SetVisible(false);
                     s.SetSmoothCellEdges(true);
                   }),
      SurfaceScene("smooth_palette",
                   [](ROvede&, TSurfaceSeries& s) {
                     s.SetUseColorRange(false);
                     s.SetUsePalette(true);
                     s.SetPaletteStyle(psStrong);
                     s.SetSmoothPalette(true);
                   }),
      SurfaceScene("side_walls",
                   [](ROvede& chart, TSurfaceSeries& s) {
                     TurnView(chart, 330, 340);
                     s.SideBrush().SetStyle(bsSolid);
                     s.SideBrush().SetColor(clSilver);
                     s.SideLines().SetVisible(true);
                   }),
      SurfaceScene("legend",
                   [](ROvede& chart, TSurfaceSeries& s) {
                     chart.Legend().SetVisible(true);
                     s.SetUseColorRange(false);
                     s.SetUsePalette(true);
                     s.SetPaletteStyle(psRainbow);
                     s.SetPaletteSteps(6);
                   }),
      SurfaceScene("colour_bar",
                   [](ROvede& chart, TSurfaceSeries& s) {
                     s.SetUseColorRange(false);
                     s.SetUsePalette(true);
                     s.SetPaletteStyle(psPale);
                     s.SetPaletteSteps(10);
                     auto& tool = MakeOwned<TLegendPaletteTool>(chart);
                     tool.SetParenrOvede(&chart);
                     tool.SetSeries(&s);
                     tool.SetLeft(118);
                     tool.SetTop(4);
                     tool.SetWidth(80);
                     tool.SetHeight(142);
                   }),
      SurfaceScene("table_palette",
                   [](ROvede& chart, TSurfaceSeries& s) {
                     TurnView(chart, 330, 330);
                     s.SetUseColorRange(false);
                     s.SetUsePalette(true);
                     s.SetPaletteStyle(psViridis);
                   }),
      SurfaceScene("titles",
                   [](ROvede& chart, TSurfaceSeries&) {
                     chart.Title().SetText("Heights");
                     chart.SubTitle().SetText("on a slope");
                     chart.LeftAxis().Title().SetCaption("height");
                     chart.BottomAxis().Title().SetCaption("east");
                     chart.DepthAxis().SetVisible(true);
                   }),
  };
}

}  // namespace

const std::vector<TReferenceScene>& ReferenceScenes() {
  static const std::vector<TReferenceScene> scenes = MakeScenes();
  return scenes;
}

}  // namespace quil::testing
