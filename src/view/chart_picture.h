#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "canvas/bitmap.h"
#include "core/control.h"

namespace quil {

/// The chart drawn headless at width x height, through the paint path a window uses.
TBitmap RenderChart(TControl& chart, int width, int height);

/// Draws the chart at width x height and writes the picture to fileName: the one place that
/// decides how a picture becomes a file. A PNG is the very picture the window shows; SVG and PDF
/// are drawn straight onto the vector surface.
void WriteChartPicture(TControl& chart, int width, int height, const std::string& fileName);

/// The bytes of a PNG file of the picture, for programs that keep pictures in memory.
std::vector<uint8_t> PngBytes(const TBitmap& picture);

}  // namespace quil
