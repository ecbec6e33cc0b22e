#pragma once

#include <memory>
#include <vector>

#include "core/geometry.h"
#include "series/contour/contour_labels.h"
#include "series/contour/contour_levels.h"
#include "series/surface/custom3d_grid_series.h"
#include "series/surface/surface_cell_overlay.h"

namespace quil {

// Iso-lines of a grid of values (the data of a surface) at a number of levels spread over the
// values, at explicit levels or at every multiple of a step; each level's line in its palette
// colour (or all in the series' colour), drawn flat on the floor of the chart's box or at the
// level's own height. Filled, the regions between levels are painted in their palette colours
// below the lines. Lines at their own height over a surface of the same chart and grid are drawn
// among the surface's cells, so that the surface hides them where it passes in front of them.
// Clicked answers the index of the level whose line is under the mouse, so a
// clicked part of this series names the series and the level.
class TContourSeries : public TCustom3DGridSeries, public ISurfaceCellOverlay {
  QUIL_PERSISTENT_CLASS

 public:
  explicit TContourSeries(TComponent* owner = nullptr);
  ~TContourSeries() override;

  const TContourLevelChoice& LevelChoice() const { return levelChoice_; }
  void SetLevelChoice(const TContourLevelChoice& choice);
  // The number of evenly spread levels (10 while levels are placed another way); setting it
  // chooses that way of placing levels.
  int NumLevels() const;
  void SetNumLevels(int value) { SetLevelChoice(TContourLevelChoice::Count(value)); }
  // The explicit levels as text ("1,2.5,4"), empty while levels are placed another way; setting
  // a list chooses them. Raises EContourLevelError for a list ParseList refuses.
  std::string LevelList() const;
  void SetLevelList(const std::string& text);
  // The step between levels, 0 while levels are placed another way; setting one above 0 chooses
  // it. Raises EContourLevelError for a step Step refuses.
  double LevelStep() const;
  void SetLevelStep(double value);
  // The levels for the current values.
  std::vector<double> Levels();

  // At each level's own height instead of flat on the floor.
  bool OnSurface() const { return onSurface_; }
  void SetOnSurface(bool value) { SetBooleanProperty(onSurface_, value); }
  // The height of the floor: the vertical axis's minimum while AutomaticFloor, else FloorValue.
  bool AutomaticFloor() const { return automaticFloor_; }
  void SetAutomaticFloor(bool value) { SetBooleanProperty(automaticFloor_, value); }
  double FloorValue() const { return floorValue_; }
  void SetFloorValue(double value);
  // Fills the regions between levels.
  bool Filled() const { return filled_; }
  void SetFilled(bool value) { SetBooleanProperty(filled_, value); }
  // Lines in their level's palette colour; off, in the pen's colour.
  bool ColorEachLevel() const { return colorEachLevel_; }
  void SetColorEachLevel(bool value) { SetBooleanProperty(colorEachLevel_, value); }
  // Each level's value written along its lines in the marks' font where a line is long and
  // straight enough, the line broken under it, no two labels overlapping (not on lines drawn
  // among a surface's cells).
  bool Labels() const { return labels_; }
  void SetLabels(bool value) { SetBooleanProperty(labels_, value); }
  // The labels of the last drawing.
  const std::vector<TContourLabel>& PlacedLabels() const { return placedLabels_; }

  void DrawAllValues() override;
  // The index of the level whose drawn line passes within 3 pixels of (x, y), or -1.
  int Clicked(int x, int y) override;

  bool BeginSurfaceCells(TSurfaceSeries& surface) override;
  bool HasInSurfaceCell(int column, int row) const override;
  void DrawInSurfaceCell(int column, int row) override;
  void EndSurfaceCells() override;

 private:
  struct TDrawnLine {
    int Level;
    std::vector<TPointFloat> Points;
  };

  struct TSurfaceLines;

  double FloorHeight() const;
  // Whether the lines are drawn with that surface's cells instead of on their own.
  bool DrawnWith(TSurfaceSeries& surface);
  TSurfaceSeries* SurfaceDrawingLines();
  void DrawBands(const class TGridValues& grid, const class TGridProjector& at, const std::vector<double>& levels);
  void PlaceLabels(class TCanvas3D& canvas, const std::vector<double>& levels);
  void DrawLabels(TCanvas3D& canvas, const std::vector<double>& levels);
  void DrawLines(const class TGridValues& grid, const class TGridProjector& at, const std::vector<double>& levels);

  TContourLevelChoice levelChoice_ = TContourLevelChoice::Count(10);
  bool onSurface_ = false;
  bool automaticFloor_ = true;
  double floorValue_ = 0;
  bool filled_ = false;
  bool colorEachLevel_ = true;
  bool labels_ = false;
  std::vector<TContourLabel> placedLabels_;
  std::vector<TDrawnLine> drawnLines_;
  // The lines of a drawing with a surface, while it lasts.
  std::unique_ptr<TSurfaceLines> surfaceLines_;
};

}  // namespace quil
