#pragma once

#include <cairo.h>

#include "canvas/bitmap.h"
#include "canvas/device_context.h"
#include "panel/quil_panel.h"

namespace quil {

// One full paint of the chart into the bitmap, as a window's expose does it.
inline void PaintChart(TCustomQuilPanel& chart, TBitmap& destination) {
  cairo_t* cr = cairo_create(destination.Surface());
  TCairoDeviceContext dc(cr);
  chart.Invalidate();
  chart.Paint(dc);
  cairo_destroy(cr);
}

}  // namespace quil
