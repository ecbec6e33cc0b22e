/*
 * Renders a chart off screen through a THeadlessHost and turns the picture into a PNG file, a
 * vector file or PNG bytes in memory, with the file name's extension choosing the format through
 * PictureFormatOf.
 */
#include "view/chart_picture.h"

#include "canvas/picture_file.h"
#include "core/exceptions.h"
#include "panel/headless_host.h"
#include "panel/quil_panel.h"

namespace quil {

namespace {

// The stream callback cairo calls per chunk: appends it to the byte vector passed as closure and
// always reports success.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto& bytes = *static_cast<std::vector<uint8_t>*>(closure);
  bytes.insert(bytes.end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

TBitmap RenderChart(TControl& chart, int width, int height) {
  THeadlessHost host(chart);
  return host.Render(width, height);
}

void WriteChartPicture(TControl& chart, int width, int height, const std::string& fileName) {
  THeadlessHost host(chart);
  const TBitmap& picture = host.Render(width, height);
  // The bitmap is rendered before the format is known; any format other than PNG goes through the
  // panel's own SaveToFile at the same size.
  if (PictureFormatOf(fileName) == pfPNG) {
    WritePngFile(picture, fileName);
    return;
  }
  auto* panel = dynamic_cast<TCustomQuilPanel*>(&chart);
  if (!panel) throw EQuilError("The window's chart cannot be drawn as a vector picture");
  panel->SaveToFile(fileName, width, height);
}

std::vector<uint8_t> PngBytes(const TBitmap& picture) {
  // A bitmap without a surface cannot be encoded; cairo's failures become EQuilError carrying
  // cairo's status text.
  if (!picture.Surface()) throw EQuilError("The picture is empty");
  std::vector<uint8_t> bytes;
  const cairo_status_t status = cairo_surface_write_to_png_stream(picture.Surface(), AppendBytes, &bytes);
  if (status != CAIRO_STATUS_SUCCESS) throw EQuilError(std::string("Cannot encode the picture: ") + cairo_status_to_string(status));
  return bytes;
}

}  // namespace quil
