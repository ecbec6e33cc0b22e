/*
 * Fills a 3D series from surface data, given whole or one matrix row at a time. Both paths go
 * through one wrapper that clears the series inside a single update, sizes new lists for the
 * expected count and sets a grid series' irregular flag. Missing heights (NaN) are skipped, and
 * each point is added as x, height, depth.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "data/surface_data.h"
#include "engine/value_list.h"
#include "series/surface/custom3d_grid_series.h"

namespace quil {

namespace {

// The x of a matrix column (the y of a row): the file's value where it gives one, else its place.
double Place(const std::vector<double>& values, std::size_t i) {
  return values.empty() ? static_cast<double>(i) : values[i];
}

void AddPoints(TCustom3DSeries& series, const TSurfaceData& data) {
  if (data.Form == TDataForm::Points) {
    for (std::size_t i = 0; i < data.Y.size(); ++i)
      if (!std::isnan(data.Y[i])) series.AddXYZ(data.X[i], data.Y[i], data.Z[i]);
    return;
  }
  const auto columns = static_cast<std::size_t>(data.Columns);
  for (std::size_t i = 0; i < data.Y.size(); ++i)
    if (!std::isnan(data.Y[i]))
      series.AddXYZ(Place(data.ColumnValues, i % columns), data.Y[i], Place(data.RowValues, i / columns));
}

// Replaces the series' points with what `add` adds, in one update, the lists taking their storage
// in one step (as for a grid of sample values) for `capacity` points.
template <typename Add>
void LoadInOneUpdate(TCustom3DSeries& series, bool irregularGrid, int64_t capacity, Add add) {
  const int defaultCapacity = QuilDefaultCapacity;
  // The global is saved and restored on both paths. The clamp keeps any int64 count, even 0,
  // within 1 to INT_MAX.
  QuilDefaultCapacity = static_cast<int>(std::clamp<int64_t>(capacity, 1, std::numeric_limits<int>::max()));
  series.BeginUpdate();
  try {
    series.Clear();
    if (auto* grid = dynamic_cast<TCustom3DGridSeries*>(&series)) grid->SetIrregularGrid(irregularGrid);
    add();
  } catch (...) {
    QuilDefaultCapacity = defaultCapacity;
    // A failure leaves the series empty rather than half filled, with EndUpdate still paired
    // before the rethrow.
    series.Clear();
    series.EndUpdate();
    throw;
  }
  QuilDefaultCapacity = defaultCapacity;
  series.EndUpdate();
}

}  // namespace

void LoadSurfaceData(TCustom3DSeries& series, const TSurfaceData& data) {
  // PointCount counts only non-NaN heights, which are exactly the points AddPoints adds.
  LoadInOneUpdate(series, data.IrregularGrid, data.PointCount(), [&] { AddPoints(series, data); });
}

void LoadSurfaceRows(TCustom3DSeries& series, const TSurfaceData& layout, const TSurfaceRowReader& rows) {
  const auto columns = static_cast<std::size_t>(layout.Columns);
  // The size is worked out in int64 so Columns times Rows cannot overflow an int. The one heights
  // buffer is refilled by rows for each row.
  LoadInOneUpdate(series, layout.IrregularGrid, int64_t{layout.Columns} * layout.Rows, [&] {
    std::vector<double> heights(columns);
    for (int row = 0; row < layout.Rows; ++row) {
      rows(row, heights);
      const double depth = Place(layout.RowValues, static_cast<std::size_t>(row));
      for (std::size_t column = 0; column < columns; ++column)
        if (!std::isnan(heights[column])) series.AddXYZ(Place(layout.ColumnValues, column), heights[column], depth);
    }
  });
}

void LoadSurfaceDataFile(TCustom3DSeries& series, const std::string& fileName, const TDataReadOptions& options) {
  // A reading error throws here, before the series is touched.
  const TSurfaceData data = ReadSurfaceData(fileName, options);
  LoadSurfaceData(series, data);
}

void LoadSurfaceDataFile(TCustom3DSeries& series, const std::string& fileName, TDataForm form) {
  TDataReadOptions options;
  options.Form = form;
  LoadSurfaceDataFile(series, fileName, options);
}

}  // namespace quil
