/*
 * Wraps a form that holds a chart so Python can save it to a file, get PNG bytes or an RGBA array,
 * or show it in the viewer. Each render runs with the GIL released and under LibraryLock, so other
 * Python threads keep running while only one thread is in the library. Each chart holds the shared
 * startup object from Library() for as long as it lives.
 */
#include "python_chart.h"

#include <cstring>

#include "canvas/picture_file.h"
#include "core/exceptions.h"
#include "show_chart.h"
#include "view/chart_picture.h"
#include "view/form_file.h"

namespace py = pybind11;

namespace quil::python {

std::shared_ptr<TLibraryStartup> Library() {
  // Held only weakly, so the startup object is destroyed once the last holder lets go, and the
  // next call makes a new one.
  static std::weak_ptr<TLibraryStartup> running;
  std::shared_ptr<TLibraryStartup> library = running.lock();
  if (!library) {
    library = std::make_shared<TLibraryStartup>();
    running = library;
  }
  return library;
}

std::mutex& LibraryLock() {
  static std::mutex lock;
  return lock;
}

TPythonChart::TPythonChart(std::unique_ptr<TForm> form, int width, int height)
    : library_(Library()), form_(std::move(form)), width_(width), height_(height) {}

TPythonChart::~TPythonChart() {
  const std::lock_guard lock(LibraryLock());
  // Dropping the form is a call into the library, so it too runs under the lock.
  form_.reset();
}

TControl& TPythonChart::Chart() {
  TControl* chart = FirstChart(*form_);
  if (!chart) throw EQuilError("The window holds no chart");
  return *chart;
}

void TPythonChart::Save(const std::filesystem::path& file) {
  const std::string path = file.string();
  try {
    // Checked while the GIL is still held, so a path that PictureFormatOf rejects raises
    // ValueError before anything is rendered.
    PictureFormatOf(path);
  } catch (const EPictureFileError& error) {
    throw py::value_error(error.what());
  }
  const py::gil_scoped_release released;
  const std::lock_guard lock(LibraryLock());
  // Before the render: nothing is drawn for a file that cannot be written.
  CheckPictureFileWritable(path);
  WriteChartPicture(Chart(), width_, height_, path);
}

py::bytes TPythonChart::Png() {
  std::vector<uint8_t> bytes;
  {
    const py::gil_scoped_release released;
    const std::lock_guard lock(LibraryLock());
    bytes = PngBytes(RenderChart(Chart(), width_, height_));
  }
  // The Python bytes object is built only after the block, once the GIL is held again.
  return py::bytes(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

namespace {

// Cairo keeps premultiplied 0xAARRGGBB words; the array is straight RGBA, as a PNG decodes,
// rounded as Cairo's PNG writer rounds.
void CopyAsRgba(const TBitmap& picture, uint8_t* out) {
  const uint32_t* pixels = picture.PixelData();
  const int stride = picture.StridePixels();
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x, out += 4) {
      // Rows start stride words apart, so any padding at the end of a row is skipped.
      const uint32_t pixel = pixels[static_cast<std::size_t>(y) * stride + x];
      const uint32_t alpha = pixel >> 24;
      const uint32_t channels[3] = {(pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff};
      for (int c = 0; c < 3; ++c)
        out[c] = static_cast<uint8_t>(alpha == 0 ? 0 : alpha == 255 ? channels[c] : (channels[c] * 255 + alpha / 2) / alpha);
      out[3] = static_cast<uint8_t>(alpha);
    }
}

}  // namespace

py::array_t<uint8_t> TPythonChart::ToArray() {
  // The shape is rows, columns, channels. The array is made while the GIL is held and filled
  // through the raw pointer after the GIL is released.
  py::array_t<uint8_t> array({height_, width_, 4});
  uint8_t* out = array.mutable_data();
  {
    const py::gil_scoped_release released;
    const std::lock_guard lock(LibraryLock());
    const TBitmap picture = RenderChart(Chart(), width_, height_);
    CopyAsRgba(picture, out);
  }
  return array;
}

void TPythonChart::Show() { ShowInViewer(*this); }

}  // namespace quil::python
