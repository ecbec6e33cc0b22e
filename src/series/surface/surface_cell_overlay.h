#pragma once

namespace quil {

class TSurfaceSeries;

// Something drawn among a surface's cells, each part right after the cell it lies in, so that
// the cells in front hide it just as they hide each other (contour lines at their own height,
// say). A series of the surface's chart that is one is asked at the start of every drawing of
// the surface's cells.
class ISurfaceCellOverlay {
 public:
  // Whether it is drawn with this drawing of the surface; if so, it gets ready for the cells.
  virtual bool BeginSurfaceCells(TSurfaceSeries& surface) = 0;
  // Whether anything lies in the cell between grid positions column and column + 1, row and
  // row + 1.
  virtual bool HasInSurfaceCell(int column, int row) const = 0;
  // Draws what lies in the cell between grid positions column and column + 1, row and row + 1
  // (positions of the surface's grid index, from 1). The canvas's pen, brush and smoothing are
  // its own to change: the surface sets its own again afterwards.
  virtual void DrawInSurfaceCell(int column, int row) = 0;
  // After the last cell.
  virtual void EndSurfaceCells() = 0;

 protected:
  ~ISurfaceCellOverlay() = default;
};

}  // namespace quil
