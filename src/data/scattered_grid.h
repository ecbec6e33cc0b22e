#pragma once

#include <string>

#include "data/surface_data.h"

namespace quil {

// The points resampled onto a grid of columns (along x) by rows (along y) spanning their x and
// y range, as gnuplot's dgrid3d and scipy's griddata do: each grid place takes the height
// interpolated linearly over the triangle of the points' Delaunay triangulation it lies in;
// places outside the points' convex hull are holes. Points without a height are left out. The
// result is a matrix placed by its column and row values. Raises EDataFileError for fewer than
// three points with a height not all on one line, and for a grid beyond the series' limit.
TSurfaceData GridScatteredPoints(const TSurfaceData& points, int columns, int rows, const std::string& fileName);

}  // namespace quil
