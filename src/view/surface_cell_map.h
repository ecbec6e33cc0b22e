#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/geometry.h"

namespace quil {

class TSurfaceSeries;

// One cell of a surface as a drawing placed it: its corners' point indices (the first is the
// cell's own point) and its outline on the screen.
struct TSurfaceCell {
  std::array<int, 4> Corners{};
  std::array<TPoint, 4> Outline{};
};

// Which cell of a surface is under each pixel of the picture, worked out once per drawing, so
// that following the mouse costs one look-up per move instead of a walk over every cell. A
// pixel answers the nearest cell whose outline holds it, the one the series' ClickedCell finds.
class TSurfaceCellMap {
 public:
  // Maps the cells as the series' last drawing placed them on a picture of this size.
  void Build(TSurfaceSeries& series, int width, int height);
  void Clear();
  // The cell under the pixel, or null.
  const TSurfaceCell* CellAt(int x, int y) const;
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  // Gives the outline's free pixels to the cell; answers how many it took.
  int Mark(const TPoint (&outline)[4], int cell);

  int width_ = 0;
  int height_ = 0;
  // Per pixel, row by row: the index into cells_, or -1.
  std::vector<int32_t> pixels_;
  std::vector<TSurfaceCell> cells_;
};

}  // namespace quil
