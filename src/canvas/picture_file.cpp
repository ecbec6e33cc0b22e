#include "canvas/picture_file.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

#include "canvas/bitmap.h"
#include "canvas/opaque_png.h"
#include "core/user_file.h"

namespace quil {

namespace {

constexpr int kPngLevel = 1;

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
  throw EPictureFileError("Cannot write " + path + ": " + reason);
}

// Where cairo's encoders write, and the first system error it met.
struct TFileSink {
  int Fd = -1;
  int Error = 0;
};

cairo_status_t WriteToSink(void* closure, const unsigned char* data, unsigned int length) {
  auto& sink = *static_cast<TFileSink*>(closure);
  while (length > 0) {
    const ssize_t n = ::write(sink.Fd, data, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      sink.Error = n < 0 ? errno : ENOSPC;
      return CAIRO_STATUS_WRITE_ERROR;
    }
    data += n;
    length -= static_cast<unsigned int>(n);
  }
  return CAIRO_STATUS_SUCCESS;
}

// Writes a new picture file through a private temporary file beside it: write fills the sink,
// and only a complete, flushed file replaces path.
template <class Write>
void WriteThroughTemporary(const std::string& path, Write write) {
  try {
    WriteUserFile(path, [&](int fd) {
      TFileSink sink{fd, 0};
      write(sink);
    });
  } catch (const EUserFileError& e) {
    Fail(path, e.Reason());
  }
}

void CheckWritten(const std::string& path, const TFileSink& sink, cairo_status_t status) {
  if (sink.Error != 0) Fail(path, std::strerror(sink.Error));
  if (status != CAIRO_STATUS_SUCCESS) Fail(path, cairo_status_to_string(status));
}

struct SurfaceRelease {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextRelease {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

cairo_surface_t* CreateVectorSurface(TPictureFormat format, TFileSink& sink, int width, int height) {
  if (format == pfPDF) return cairo_pdf_surface_create_for_stream(WriteToSink, &sink, width, height);
  cairo_surface_t* surface = cairo_svg_surface_create_for_stream(WriteToSink, &sink, width, height);
  // Pixels, so that the picture has the chart's size wherever it is shown.
  cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
  return surface;
}

}  // namespace

TPictureFormat PictureFormatOf(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".png") return pfPNG;
  if (extension == ".svg") return pfSVG;
  if (extension == ".pdf") return pfPDF;
  Fail(path, "unknown picture format (the name must end in .png, .svg or .pdf)");
}

void CheckPictureSize(const std::string& path, int width, int height) {
  if (width < 1 || height < 1 || width > kMaxPictureSide || height > kMaxPictureSide)
    Fail(path, "the size " + std::to_string(width) + " x " + std::to_string(height) + " is not 1 to " +
                   std::to_string(kMaxPictureSide) + " pixels on each side");
}

void CheckPictureFileWritable(const std::string& path) {
  try {
    CheckUserFileWritable(path);
  } catch (const EUserFileError& e) {
    Fail(path, e.Reason());
  }
}

// An opaque picture goes without its alpha channel through the fast deflate level: Cairo's
// writer spends about half of a whole chart_snapshot run on a 913 x 705 chart. A picture with
// translucent pixels keeps its alpha through Cairo's writer.
void WritePngFile(const TBitmap& bitmap, const std::string& path) {
  if (!bitmap.Surface()) Fail(path, "the picture is empty");
  if (IsOpaque(bitmap)) {
    WriteThroughTemporary(path, [&](TFileSink& sink) {
      const bool written = WriteOpaquePNG(
          bitmap,
          [&](const uint8_t* data, std::size_t size) {
            return WriteToSink(&sink, data, static_cast<unsigned int>(size)) == CAIRO_STATUS_SUCCESS;
          },
          kPngLevel);
      CheckWritten(path, sink, written ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR);
    });
    return;
  }
  WriteThroughTemporary(path, [&](TFileSink& sink) {
    CheckWritten(path, sink, cairo_surface_write_to_png_stream(bitmap.Surface(), WriteToSink, &sink));
  });
}

void WriteVectorFile(TPictureFormat format, int width, int height, const std::function<void(cairo_t*)>& draw,
                     const std::string& path) {
  if (format == pfPNG) Fail(path, "not a vector format");
  CheckPictureSize(path, width, height);
  WriteThroughTemporary(path, [&](TFileSink& sink) {
    std::unique_ptr<cairo_surface_t, SurfaceRelease> surface(CreateVectorSurface(format, sink, width, height));
    // Whatever has to become an image (an operator the format lacks) is rasterised at one pixel
    // per unit, not at the surfaces' default print resolution.
    cairo_surface_set_fallback_resolution(surface.get(), 72, 72);
    {
      std::unique_ptr<cairo_t, ContextRelease> cr(cairo_create(surface.get()));
      draw(cr.get());
      CheckWritten(path, sink, cairo_status(cr.get()));
    }
    cairo_surface_finish(surface.get());
    CheckWritten(path, sink, cairo_surface_status(surface.get()));
  });
}

}  // namespace quil
