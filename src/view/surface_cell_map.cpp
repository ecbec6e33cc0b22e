#include "view/surface_cell_map.h"

#include <algorithm>

#include "series/surface/surface_series.h"

namespace quil {

namespace {

// Even-odd, as the series' own hit test decides it.
bool Inside(int x, int y, const TPoint (&polygon)[4]) {
  bool inside = false;
  for (int i = 0, j = 3; i < 4; j = i++) {
    const TPoint& a = polygon[i];
    const TPoint& b = polygon[j];
    if ((a.Y > y) != (b.Y > y) && x < (double(b.X) - a.X) * (double(y) - a.Y) / (double(b.Y) - a.Y) + a.X)
      inside = !inside;
  }
  return inside;
}

}  // namespace

void TSurfaceCellMap::Clear() {
  width_ = height_ = 0;
  pixels_.clear();
  cells_.clear();
}

void TSurfaceCellMap::Build(TSurfaceSeries& series, int width, int height) {
  Clear();
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  pixels_.assign(static_cast<std::size_t>(width_) * height_, -1);
  series.VisitCellsNearFirst([&](const int (&corners)[4], const TPoint (&outline)[4]) {
    // A cell hidden behind nearer ones, or smaller than a pixel between pixel centres, is
    // never under the mouse: only cells that take a pixel are kept.
    if (Mark(outline, static_cast<int>(cells_.size())) == 0) return false;
    TSurfaceCell cell;
    std::copy(std::begin(corners), std::end(corners), cell.Corners.begin());
    std::copy(std::begin(outline), std::end(outline), cell.Outline.begin());
    cells_.push_back(cell);
    return false;
  });
}

// Near cells come first, so a pixel already taken keeps its cell.
int TSurfaceCellMap::Mark(const TPoint (&outline)[4], int cell) {
  int left = outline[0].X, right = left, top = outline[0].Y, bottom = top;
  for (const TPoint& p : outline) {
    left = std::min(left, p.X);
    right = std::max(right, p.X);
    top = std::min(top, p.Y);
    bottom = std::max(bottom, p.Y);
  }
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, width_ - 1);
  bottom = std::min(bottom, height_ - 1);
  int taken = 0;
  for (int y = top; y <= bottom; ++y) {
    int32_t* row = pixels_.data() + static_cast<std::size_t>(y) * width_;
    for (int x = left; x <= right; ++x)
      if (row[x] < 0 && Inside(x, y, outline)) {
        row[x] = cell;
        ++taken;
      }
  }
  return taken;
}

const TSurfaceCell* TSurfaceCellMap::CellAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return nullptr;
  const int32_t cell = pixels_[static_cast<std::size_t>(y) * width_ + x];
  return cell < 0 ? nullptr : &cells_[static_cast<std::size_t>(cell)];
}

}  // namespace quil
