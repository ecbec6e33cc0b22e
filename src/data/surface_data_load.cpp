#include <algorithm>
#include <cmath>
#include <limits>

#include "data/surface_data.h"
#include "engine/value_list.h"
#include "series/surface/custom3d_grid_series.h"

namespace quil {

namespace {

void AddPoints(TCustom3DSeries& series, const TSurfaceData& data) {
  if (data.Form == TDataForm::Points) {
    for (std::size_t i = 0; i < data.Y.size(); ++i)
      if (!std::isnan(data.Y[i])) series.AddXYZ(data.X[i], data.Y[i], data.Z[i]);
    return;
  }
  const auto columns = static_cast<std::size_t>(data.Columns);
  const auto place = [](const std::vector<double>& values, std::size_t i) {
    return values.empty() ? static_cast<double>(i) : values[i];
  };
  for (std::size_t i = 0; i < data.Y.size(); ++i)
    if (!std::isnan(data.Y[i]))
      series.AddXYZ(place(data.ColumnValues, i % columns), data.Y[i], place(data.RowValues, i / columns));
}

}  // namespace

void LoadSurfaceData(TCustom3DSeries& series, const TSurfaceData& data) {
  // The lists take their storage in one step, as for a grid of sample values.
  const int capacity = QuilDefaultCapacity;
  QuilDefaultCapacity =
      static_cast<int>(std::clamp<int64_t>(data.PointCount(), 1, std::numeric_limits<int>::max()));
  series.BeginUpdate();
  try {
    series.Clear();
    if (auto* grid = dynamic_cast<TCustom3DGridSeries*>(&series)) grid->SetIrregularGrid(data.IrregularGrid);
    AddPoints(series, data);
  } catch (...) {
    QuilDefaultCapacity = capacity;
    series.EndUpdate();
    throw;
  }
  QuilDefaultCapacity = capacity;
  series.EndUpdate();
}

void LoadSurfaceDataFile(TCustom3DSeries& series, const std::string& fileName, const TDataReadOptions& options) {
  const TSurfaceData data = ReadSurfaceData(fileName, options);
  LoadSurfaceData(series, data);
}

void LoadSurfaceDataFile(TCustom3DSeries& series, const std::string& fileName, TDataForm form) {
  TDataReadOptions options;
  options.Form = form;
  LoadSurfaceDataFile(series, fileName, options);
}

}  // namespace quil
