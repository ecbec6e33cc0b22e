#include "view/viewer_controls.h"

#include <algorithm>
#include <memory>
#include <sstream>

#include "canvas/view3d_options.h"
#include "chart/custom_chart.h"
#include "core/color.h"
#include "series/surface/surface_series.h"
#include "tools/rotate_tool.h"
#include "view/contour_view.h"
#include "view/data_view.h"
#include "view/data_view_tool.h"

namespace quil {

namespace {

// The view the map leaves, to come back to; one per chart the default switch has turned.
struct TMapReturn {
  double Rotation = 0;
  double Elevation = 0;
  int Perspective = 0;
  bool Orthogonal = false;
};

}  // namespace

TViewerSwitches DefaultViewerSwitches() {
  auto before = std::make_shared<TMapReturn>();
  TViewerSwitches switches;
  switches.Map = [before](TCustomChart& chart, bool on) {
    if (TDataViewTool* dataView = DataViewTool(chart)) return dataView->SetMap(on);
    TView3DOptions& view = chart.View3DOptions();
    if (on) {
      *before = {view.RotationFloat(), view.ElevationFloat(), view.Perspective(), view.Orthogonal()};
      view.SetOrthogonal(false);
      view.SetPerspective(0);
      view.SetRotationFloat(0);
      view.SetElevationFloat(TRotateTool::kTopElevation);
    } else {
      view.SetRotationFloat(before->Rotation);
      view.SetElevationFloat(before->Elevation);
      view.SetPerspective(before->Perspective);
      view.SetOrthogonal(before->Orthogonal);
    }
  };
  switches.Outlines = [](TCustomChart& chart, TSurfaceSeries* surface, bool on) {
    using TOutlines = TDataViewTool::TOutlines;
    if (TDataViewTool* dataView = DataViewTool(chart)) return dataView->SetOutlines(on ? TOutlines::Shown : TOutlines::Hidden);
    if (surface) surface->Pen().SetVisible(on);
  };
  return switches;
}

// The band's pen takes the colour (white - back) xor pen colour in not-xor mode: with the pen
// colour (white - back) xor 7F7F7F that is 7F7F7F, and not-xor with it flips the top bit of
// each channel. Every pixel under the band moves by 128 in red, green and blue, mid grey as much
// as black or white (inverting moves mid grey by one), and drawing the band again restores it.
void UseContrastingZoomBand(TCustomChart& chart) {
  chart.Zoom().Pen().SetColor((0xFFFFFF - (SystemColor(chart.GetBackColor()) & 0xFFFFFF)) ^ 0x7F7F7F);
}

TViewerControls::TViewerControls(TCustomChart& chart, TViewerSwitches switches)
    : chart_(chart), switches_(std::move(switches)) {
  KeepFirstView();
}

TSurfaceSeries* TViewerControls::Surface() const {
  for (int i = 0; i < chart_.SeriesCount(); ++i)
    if (auto* surface = dynamic_cast<TSurfaceSeries*>(&chart_.Series(i))) return surface;
  return nullptr;
}

void TViewerControls::KeepFirstView() {
  const TView3DOptions& view = chart_.View3DOptions();
  first_ = {view.RotationFloat(), view.ElevationFloat(), view.ZoomFloat(), view.HorizOffsetFloat(),
            view.VertOffsetFloat(), view.Perspective(), view.Orthogonal()};
  if (const TDataViewTool* dataView = DataViewTool(chart_)) first_.Zoom = dataView->Zoom();
  map_ = false;
}

// Like a drag of the rotate tool: the oblique view gives way to the turned one, which is the one
// that follows the angles.
void TViewerControls::Turn(double degrees) {
  TView3DOptions& view = chart_.View3DOptions();
  view.SetOrthogonal(false);
  view.SetRotationFloat(TRotateTool::NormalRotation(view.RotationFloat() + degrees));
}

void TViewerControls::Tilt(double degrees) {
  TView3DOptions& view = chart_.View3DOptions();
  view.SetOrthogonal(false);
  view.SetElevationFloat(std::clamp(TRotateTool::ElevationInRange(view.ElevationFloat()) + degrees,
                                    TRotateTool::kTopElevation, TRotateTool::kLevelElevation));
}

void TViewerControls::Restore() {
  if (map_) ToggleMap();
  TView3DOptions& view = chart_.View3DOptions();
  view.SetOrthogonal(first_.Orthogonal);
  view.SetPerspective(first_.Perspective);
  view.SetRotationFloat(first_.Rotation);
  view.SetElevationFloat(first_.Elevation);
  ZoomTo(first_.Zoom);
  view.SetHorizOffsetFloat(first_.HorizOffset);
  view.SetVertOffsetFloat(first_.VertOffset);
  if (chart_.Zoomed()) chart_.UndoZoom();
}

// A data view fits its box to the chart on every frame; its own zoom scales the fitted picture.
double TViewerControls::Zoom() const {
  if (const TDataViewTool* dataView = DataViewTool(chart_)) return dataView->Zoom();
  return chart_.View3DOptions().ZoomFloat();
}

void TViewerControls::ZoomTo(double percent) {
  if (TDataViewTool* dataView = DataViewTool(chart_)) dataView->SetZoom(percent);
  else chart_.View3DOptions().SetZoomFloat(percent);
}

// The first press on a data view without contours adds the usual ones.
void TViewerControls::ToggleContours() {
  TDataViewTool* dataView = DataViewTool(chart_);
  if (!dataView) return;
  if (HasDataViewContours(chart_)) {
    dataView->SetContours(!dataView->Contours());
    return;
  }
  std::ostringstream notes;
  AddDataViewContours(chart_, {}, notes);
}

void TViewerControls::ToggleMap() {
  map_ = !map_;
  if (switches_.Map) switches_.Map(chart_, map_);
}

bool TViewerControls::Apply(TViewerAction action) {
  switch (action) {
    case TViewerAction::TurnLeft: Turn(-kTurnStep); break;
    case TViewerAction::TurnRight: Turn(kTurnStep); break;
    // Up looks from higher above: a smaller elevation.
    case TViewerAction::TiltUp: Tilt(-kTurnStep); break;
    case TViewerAction::TiltDown: Tilt(kTurnStep); break;
    case TViewerAction::ZoomIn: ZoomTo(Zoom() * kZoomFactor); break;
    case TViewerAction::ZoomOut: ZoomTo(Zoom() / kZoomFactor); break;
    case TViewerAction::Restore: Restore(); break;
    case TViewerAction::ToggleMap: ToggleMap(); break;
    case TViewerAction::ToggleWireFrame:
      if (TSurfaceSeries* surface = Surface()) surface->SetWireFrame(!surface->WireFrame());
      break;
    case TViewerAction::ToggleContours: ToggleContours(); break;
    case TViewerAction::ToggleOutlines:
      if (switches_.Outlines) {
        TSurfaceSeries* surface = Surface();
        switches_.Outlines(chart_, surface, !(surface && surface->Pen().Visible()));
      }
      break;
    default: return false;
  }
  return true;
}

}  // namespace quil
