/*
 * Passes chart stages, series events, mouse, wheel, key and drag-drop input to the active tools.
 * Mouse and wheel broadcasts stop at CancelMouse. A press, move or release goes to the base panel
 * first, then to the tools and the chart's own handling; series events go to the panel's
 * listeners.
 */
#include <algorithm>

#include "engine/axis_panel.h"
#include "engine/series.h"

namespace quil {

namespace {

// A tool may leave the chart while it is told: walk a copy and skip those that left.
template <class Visit>
void ForEachActiveTool(const ROvedeTools& tools, Visit visit) {
  // A tool that leaves the list or turns inactive while others are told is skipped; the walk stops
  // when visit returns false.
  const std::vector<TQuilCustomTool*> snapshot = tools.Items();
  for (TQuilCustomTool* tool : snapshot) {
    if (tools.IndexOf(*tool) < 0 || !tool->Active()) continue;
    if (!visit(*tool)) return;
  }
}

}  // namespace

void TCustomAxisPanel::BroadcastToolEvent(ROvedeToolEvent event) {
  ForEachActiveTool(tools_, [&](TQuilCustomTool& tool) {
    tool.ChartEvent(event);
    return true;
  });
}

void TCustomAxisPanel::BroadcastToolSeriesEvent(ROvedeToolEvent event, ROvedeSeries& series) {
  ForEachActiveTool(tools_, [&](TQuilCustomTool& tool) {
    tool.SeriesEvent(event, series);
    return true;
  });
}

void TCustomAxisPanel::BroadcastToolMouseEvent(ROvedeMouseEvent event, TMouseButton button, TShiftState shift, int x,
                                               int y) {
  ForEachActiveTool(tools_, [&](TQuilCustomTool& tool) {
    tool.ChartMouseEvent(event, button, shift, x, y);
    // CancelMouse is read after each tool, so a tool that sets it keeps every later tool from
    // hearing the event.
    return !CancelMouse();
  });
}

void TCustomAxisPanel::BroadcastWheelEvent(TWheelMouseEvent event, int delta, int x, int y) {
  ForEachActiveTool(tools_, [&](TQuilCustomTool& tool) {
    tool.WheelMouseEvent(event, delta, x, y);
    return !CancelMouse();
  });
}

void TCustomAxisPanel::BroadcastKeyEvent(ROvedeKeyEvent event, int& key, TShiftState shift) {
  ForEachActiveTool(tools_, [&](TQuilCustomTool& tool) {
    tool.ChartKeyEvent(event, key, shift);
    return true;
  });
}

void TCustomAxisPanel::BroadcastDragDropEvent(ROvedeDragDropEvent event, TComponent* source, int x, int y,
                                              bool& accept) {
  ForEachActiveTool(tools_, [&](TQuilCustomTool& tool) {
    tool.ChartDragDropEvent(event, source, x, y, accept);
    return true;
  });
}

void TCustomAxisPanel::BroadcastSeriesEvent(ROvedeSeries& series, ROvedeSeriesEvent event) {
  if (DoNotBroadcast || Listeners().empty()) return;
  TQuilSeriesEvent message;
  message.Event = event;
  message.Series = &series;
  Broadcast(message, false);
}

void TCustomAxisPanel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TCustomQuilPanelExtended::MouseDown(button, shift, x, y);
  // A press that is already cancelled, or that comes during zoom or panning, reaches neither the
  // tools nor the chart; otherwise the flag is cleared before the tools hear it and again
  // afterwards.
  if (CancelMouse() || Zoom().Active() || Panning().Active()) return;
  SetCancelMouse(false);
  BroadcastToolMouseEvent(cmeDown, button, shift, x, y);
  if (!CancelMouse()) ChartMouseDown(button, shift, x, y);
  SetCancelMouse(false);
}

void TCustomAxisPanel::MouseMove(TShiftState shift, int x, int y) {
  // Set before anything else, so any frame drawn during this move sees whether a button is held.
  dragging_ = (shift & (ssLeft | ssRight | ssMiddle)) != 0;
  TCustomQuilPanelExtended::MouseMove(shift, x, y);
  // Moves always name mbLeft; the buttons actually held are in shift.
  if (!HasState(csDesigning)) BroadcastToolMouseEvent(cmeMove, TMouseButton::mbLeft, shift, x, y);
  if (CancelMouse()) return;
  ChartMouseMove(shift, x, y);
}

void TCustomAxisPanel::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TCustomQuilPanelExtended::MouseUp(button, shift, x, y);
  // On release the chart acts before the tools, the reverse of a press, and CancelMouse is not
  // consulted.
  ChartMouseUp(button, shift, x, y);
  BroadcastToolMouseEvent(cmeUp, button, shift, x, y);
  // The frames of the drag may have been lighter ones: the picture the mouse leaves is whole.
  if (DragFrame()) Invalidate();
  dragging_ = false;
}

void TCustomAxisPanel::MouseLeave() {
  TCustomQuilPanelExtended::MouseLeave();
  for (ROvedeSeries* series : seriesList_.Items())
    if (series->SelectedOrNull()) series->Selected().SetHoverIndex(-1);
  BroadcastToolEvent(cteMouseLeave);
}

bool TCustomAxisPanel::CheckMouseSeries(int x, int y) {
  const std::vector<ROvedeSeries*> all = seriesList_.Items();
  bool taken = false;
  // Every active series is asked, with no stop after a hit; the result is true when any of them
  // claims the point.
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if ((*it)->Active() && (*it)->CheckMouse(x, y)) taken = true;
  return taken;
}

}  // namespace quil
