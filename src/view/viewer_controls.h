#pragma once

#include <functional>

#include "view/viewer_keys.h"

namespace quil {

class TCustomChart;
class TSurfaceSeries;

// The data view's two switches a key turns. Each one gets the chart (and its surface, which may
// be null) and whether the switch is now on.
struct TViewerSwitches {
  std::function<void(TCustomChart& chart, bool on)> Map;
  std::function<void(TCustomChart& chart, TSurfaceSeries* surface, bool on)> Outlines;
};

// What today's chart offers for them: the map is the view straight from above, not turned and
// without perspective (leaving it brings back the view before); the outlines are the surface
// pen's visibility.
TViewerSwitches DefaultViewerSwitches();

// The zoom band drawn so that every pixel under it changes by half the range in each of red,
// green and blue, so that it shows over every colour of a surface, dark, light or mid grey (the
// chart's own silver band nearly vanishes over dark cells, an inverting one over mid grey). The
// band is still drawn in exclusive-or mode: each move costs no repaint.
void UseContrastingZoomBand(TCustomChart& chart);

// The data window's view keys on a chart: turning, tilting, zooming, the first view again, and
// the map, wire frame, outline and contour switches.
class TViewerControls {
 public:
  static constexpr double kTurnStep = 10;
  static constexpr double kZoomFactor = 1.2;

  explicit TViewerControls(TCustomChart& chart, TViewerSwitches switches = DefaultViewerSwitches());

  // Takes the chart's view as it is now as the first view (after a file is opened).
  void KeepFirstView();
  // Does what the action asks of the view; false for an action that is not about the view.
  bool Apply(TViewerAction action);
  bool MapView() const { return map_; }

 private:
  struct TView {
    double Rotation = 0;
    double Elevation = 0;
    double Zoom = 100;
    double HorizOffset = 0;
    double VertOffset = 0;
    int Perspective = 0;
    bool Orthogonal = false;
  };

  TSurfaceSeries* Surface() const;
  void Turn(double degrees);
  void Tilt(double degrees);
  void Restore();
  void ToggleMap();
  void ToggleContours();
  double Zoom() const;
  void ZoomTo(double percent);

  TCustomChart& chart_;
  TViewerSwitches switches_;
  TView first_;
  bool map_ = false;
};

}  // namespace quil
