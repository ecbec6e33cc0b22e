/*
 * Registers the contour series' properties, maps its level settings onto one level choice, and
 * finds the level under the mouse. StaticClass lists the shared series properties followed by the
 * contour's own, with their names and defaults. NumLevels, LevelList and LevelStep are three views
 * of levelChoice_: setting any of them replaces the choice and repaints, and reading one of the
 * other kinds gives its neutral value. Levels applies the choice to the grid's current minimum and
 * maximum. Clicked tests the point against the screen lines kept from the last drawing.
 */
#include "series/contour/contour_series.h"

#include <cmath>

#include "core/class_registry.h"
#include "engine/rovede_axis.h"
#include "engine/themed_series.h"
#include "series/contour/contour_surface_lines.h"
#include "series/contour/grid_values.h"

namespace quil {

const TMetaClass& TContourSeries::StaticClass() {
  using C = TContourSeries;
  static const TMetaClass meta("TContourSeries", &TCustom3DGridSeries::StaticClass(), [] {
    std::vector<TPropInfo> props = SharedSeriesProperties();
    std::vector<TPropInfo> own = TPropertyListBuilder<C>()
                                     .Bool("AutomaticFloor", &C::AutomaticFloor, &C::SetAutomaticFloor, true)
                                     .Bool("ColorEachLevel", &C::ColorEachLevel, &C::SetColorEachLevel, true)
                                     .Bool("Filled", &C::Filled, &C::SetFilled, false)
                                     .Float("FloorValue", &C::FloorValue, &C::SetFloorValue, 0.0)
                                     .Bool("Labels", &C::Labels, &C::SetLabels, false)
                                     .String("LevelList", &C::LevelList, &C::SetLevelList, std::string())
                                     .Float("LevelStep", &C::LevelStep, &C::SetLevelStep, 0.0)
                                     .Int("NumLevels", &C::NumLevels, &C::SetNumLevels, 10)
                                     .Bool("OnSurface", &C::OnSurface, &C::SetOnSurface, false)
                                     .Build();
    props.insert(props.end(), own.begin(), own.end());
    return props;
  }(), ComponentFactory<TContourSeries>());
  return meta;
}

TContourSeries::TContourSeries(TComponent* owner) : TCustom3DGridSeries(owner) {}

TContourSeries::~TContourSeries() { SetParenrOvede(nullptr); }

void TContourSeries::SetLevelChoice(const TContourLevelChoice& choice) {
  levelChoice_ = choice;
  Repaint();
}

int TContourSeries::NumLevels() const {
  // 10 is reported while levels are explicit or stepped.
  return levelChoice_.Kind() == TContourLevelChoice::TKind::Count ? levelChoice_.LevelCount() : 10;
}

std::string TContourSeries::LevelList() const {
  return levelChoice_.Kind() == TContourLevelChoice::TKind::Explicit ? levelChoice_.ListText() : std::string();
}

void TContourSeries::SetLevelList(const std::string& text) {
  // An empty list leaves the choice unchanged, so the empty default never throws.
  if (!text.empty()) SetLevelChoice(TContourLevelChoice::ParseList(text));
}

double TContourSeries::LevelStep() const {
  return levelChoice_.Kind() == TContourLevelChoice::TKind::Step ? levelChoice_.StepSize() : 0;
}

void TContourSeries::SetLevelStep(double value) {
  // Zero is ignored in the same way; a negative step reaches Step and throws.
  if (value != 0) SetLevelChoice(TContourLevelChoice::Step(value));
}

void TContourSeries::SetFloorValue(double value) {
  // Setting a value turns AutomaticFloor off so that the value is used.
  automaticFloor_ = false;
  SetDoubleProperty(floorValue_, value);
}

std::vector<double> TContourSeries::Levels() {
  const TGridValues grid(*this);
  return levelChoice_.LevelsFor(grid.Minimum(), grid.Maximum());
}

double TContourSeries::FloorHeight() const {
  if (!automaticFloor_) return floorValue_;
  const ROvedeAxis* vertical = GetVertAxis();
  // Without a vertical axis, the floor falls back to the series' smallest Y value.
  return vertical ? vertical->IMinimum() : MinYValue();
}

int TContourSeries::Clicked(int x, int y) {
  constexpr double tolerance = 3;
  for (const TDrawnLine& line : drawnLines_)
    for (std::size_t i = 1; i < line.Points.size(); ++i) {
      const TPointFloat& a = line.Points[i - 1];
      const TPointFloat& b = line.Points[i];
      const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
      // Projects the point onto the segment, with t clamped to its ends; a zero-length segment
      // uses a. For the segment (0,0)-(10,0) and the point (4,2), t = 0.4 and the distance is 2,
      // which is a hit.
      const double t = length2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / length2, 0.0, 1.0) : 0;
      // The first line hit in drawing order wins, not the nearest one.
      if (std::hypot(a.x + t * dx - x, a.y + t * dy - y) <= tolerance) return line.Level;
    }
  return -1;
}

}  // namespace quil
