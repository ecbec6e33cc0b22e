/*
 * Builds the contour algorithms' view of a grid series: a row-major array of Y values with NaN
 * gaps, the range of the finite values, and X and Z values for every column and row.
 */
#include "series/contour/grid_values.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "series/surface/custom3d_grid_series.h"

namespace quil {

TGridValues::TGridValues(TCustom3DGridSeries& series)
    : minimum_(std::numeric_limits<double>::quiet_NaN()), maximum_(minimum_) {
  if (series.DirtyGrid()) series.FillGridIndex();
  const TGridIndex& index = series.GridIndex();
  columns_ = index.NumX();
  rows_ = index.NumZ();
  if (columns_ < 1 || rows_ < 1) return;
  values_.assign(static_cast<std::size_t>(columns_) * rows_, std::numeric_limits<double>::quiet_NaN());
  const TValueReader y = series.YValues().Reader();
  for (int row = 0; row < rows_; ++row)
    for (int col = 0; col < columns_; ++col) {
      // The grid index counts positions from 1, so column and row are shifted by one.
      const int point = index(col + 1, row + 1);
      if (point < 0) continue;
      const double v = y[static_cast<std::size_t>(point)];
      if (!std::isfinite(v)) continue;
      values_[static_cast<std::size_t>(row) * columns_ + col] = v;
      // !(v >= minimum_) is also true while minimum_ is NaN, which lets the first value set both
      // extremes.
      if (!(v >= minimum_)) minimum_ = std::isnan(minimum_) ? v : std::min(minimum_, v);
      if (!(v <= maximum_)) maximum_ = std::isnan(maximum_) ? v : std::max(maximum_, v);
    }
  // Positions take the X and Z of the points found there (a regular grid places rounded values).
  xs_.resize(static_cast<std::size_t>(columns_));
  zs_.resize(static_cast<std::size_t>(rows_));
  // These are the defaults for columns and rows in which no point lies.
  for (int col = 0; col < columns_; ++col) xs_[col] = series.GridXValue(col + 1);
  for (int row = 0; row < rows_; ++row) zs_[row] = series.GridZValue(row + 1);
  const TValueReader x = series.XValues().Reader();
  const TValueReader z = series.ZValues().Reader();
  std::vector<bool> xSet(xs_.size()), zSet(zs_.size());
  for (int row = 0; row < rows_; ++row)
    for (int col = 0; col < columns_; ++col) {
      const int point = index(col + 1, row + 1);
      if (point < 0) continue;
      // The first point found in each column (and in each row) supplies its X (and Z), scanning
      // row by row.
      if (!xSet[col]) xs_[col] = x[static_cast<std::size_t>(point)], xSet[col] = true;
      if (!zSet[row]) zs_[row] = z[static_cast<std::size_t>(point)], zSet[row] = true;
    }
}

double TGridValues::Between(const std::vector<double>& values, double position) {
  // Fewer than two values means no interpolation: an empty list gives 0 and a single value is
  // returned for every position.
  if (values.size() < 2) return values.empty() ? 0 : values[0];
  const double clamped = std::clamp(position, 0.0, static_cast<double>(values.size() - 1));
  // For example, with values {0, 10, 30}, position 1.25 gives i = 1 and 10 + 0.25 * 20 = 15.
  // Position 2 keeps i at 1 and gives 30, and positions beyond the ends are clamped to them.
  const std::size_t i = std::min(static_cast<std::size_t>(clamped), values.size() - 2);
  return values[i] + (clamped - static_cast<double>(i)) * (values[i + 1] - values[i]);
}

}  // namespace quil
