#pragma once

#include <vector>

#include "engine/custom_tool.h"
#include "view/box_fit.h"

namespace quil {

class TCustomChart;
class TLegendPaletteTool;

// What makes a chart a data view on every frame, whatever turned its view (the options, the
// rotate tool, a program): the box takes its depth from the data, the colour bar gets its own
// room beside the chart, the walls are the box's far sides, and the whole box with its axes
// and labels is zoomed and moved to fill the room left inside the chart's bounds.
// DressDataView adds it; a chart without it keeps the plain behaviour of its parts.
class TDataViewTool : public TQuilCustomTool {
  QUIL_PERSISTENT_CLASS

 public:
  explicit TDataViewTool(TComponent* owner = nullptr);

  // The box's depth in percent of its width (100: a square floor).
  double BoxDepth() const { return boxDepth_; }
  void SetBoxDepth(double value) { boxDepth_ = value; }
  // Percent of the fitted size the picture is drawn at (100: the box fills the room).
  double Zoom() const { return zoom_; }
  void SetZoom(double value) { zoom_ = value; }
  // The colour bar this tool gives room to, if any (not owned).
  TLegendPaletteTool* ColourBar() const { return colourBar_; }
  void SetColourBar(TLegendPaletteTool* bar);

  // Cells outlined: Auto while a cell is at least kMinOutlinedCell pixels across on screen
  // (smaller cells would be mostly outline), or always, or never.
  enum class TOutlines { Auto, Shown, Hidden };
  TOutlines Outlines() const { return outlines_; }
  void SetOutlines(TOutlines value) { outlines_ = value; }
  static constexpr int kMinOutlinedCell = 8;
  // The number of different x and y values of the grid, for the cells' size on screen.
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  void SetGrid(int columns, int rows) {
    columns_ = columns;
    rows_ = rows;
  }
  // The map: straight from above, without perspective, the floor filling the room.
  bool Map() const { return map_; }
  void SetMap(bool value);
  // Contour lines (on the map, with the colour grid or filled bands) shown, where the chart has
  // them.
  bool Contours() const { return contours_; }
  void SetContours(bool value);

  void ChartEvent(ROvedeToolEvent event) override;

  // Narrowest colour band of the bar, in pixels, at any picture size.
  static constexpr int kMinBand = 12;

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  TCustomChart* Chart() const;
  void BeforeLayout(TCustomChart& chart);
  void AfterLayout(TCustomChart& chart);
  void TurnToFarSides(TCustomChart& chart, int depth);
  void ColourWalls(TCustomChart& chart);
  void LookFromAbove(TCustomChart& chart);
  void ShowOutlines(TCustomChart& chart, double zoom);
  void PlaceColourBar(TCustomChart& chart);
  TRect FitArea(TCustomChart& chart) const;
  std::vector<TFitPoint> LabelPoints(TCustomChart& chart) const;
  void PlaceTitles(TCustomChart& chart);
  void ClearTitlesOfLabels(TCustomChart& chart);

  double boxDepth_ = 100;
  double zoom_ = 100;
  TOutlines outlines_ = TOutlines::Auto;
  int columns_ = 0;
  int rows_ = 0;
  bool map_ = false;
  bool contours_ = true;
  TLegendPaletteTool* colourBar_ = nullptr;
  // The room the frame started with (inside the panel's margins), before titles and axes.
  TRect room_;
  // The rotation the view had before this frame turned it half round (seen from behind).
  double userRotation_ = 0;
  bool turned_ = false;
};

}  // namespace quil
