#pragma once

#include "series/surface/custom3d_grid_series.h"

namespace quil {

// The grid seen from above: each cell a flat quadrilateral on the floor of the chart's box (or
// at a chosen height), in the palette colour of the mean of its four values, as a heat map with
// the same palette and colour bar as a surface of the same data.
class TColorGridSeries : public TCustom3DGridSeries {
  QUIL_PERSISTENT_CLASS

 public:
  explicit TColorGridSeries(TComponent* owner = nullptr);
  ~TColorGridSeries() override;

  // The height of the cells: the vertical axis's minimum while AutomaticFloor, else FloorValue.
  bool AutomaticFloor() const { return automaticFloor_; }
  void SetAutomaticFloor(bool value) { SetBooleanProperty(automaticFloor_, value); }
  double FloorValue() const { return floorValue_; }
  void SetFloorValue(double value);

  void DrawAllValues() override;

 private:
  double FloorHeight() const;

  bool automaticFloor_ = true;
  double floorValue_ = 0;
};

}  // namespace quil
