/*
 * Encodes a Cairo bitmap as an 8-bit RGB PNG with no alpha and passes every byte to a caller's
 * writer callback: the signature, an IHDR chunk, IDAT chunks of deflated rows, and IEND. Each row
 * becomes RGB bytes behind a filter byte and goes into one zlib stream. Each time the output
 * buffer fills, or the stream finishes, the output becomes one IDAT chunk. IsOpaque tells
 * beforehand whether dropping alpha loses anything. SaveOpaquePNG runs the same writer over a file
 * opened with fopen.
 */
#include "canvas/opaque_png.h"

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "core/exceptions.h"

namespace quil {

namespace {

using TFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// PNG stores its integers most significant byte first; a width of 913 (0x391) appends 00 00 03 91.
void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// A chunk: length, type, data and the CRC of type and data.
bool WriteChunk(const TPNGWriter& write, const char (&type)[5], const uint8_t* data, std::size_t size) {
  std::vector<uint8_t> head;
  PutBigEndian(head, static_cast<uint32_t>(size));
  head.insert(head.end(), type, type + 4);
  // The CRC covers the four type bytes and then the data, but not the length; an empty chunk such
  // as IEND gets the CRC of its type alone.
  uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(type), 4);
  if (size > 0) crc = crc32(crc, data, static_cast<uInt>(size));
  std::vector<uint8_t> tail;
  PutBigEndian(tail, static_cast<uint32_t>(crc));
  return write(head.data(), head.size()) && (size == 0 || write(data, size)) && write(tail.data(), tail.size());
}

// One row as RGB bytes, translucent pixels at full strength.
void RowToRGB(const uint32_t* row, int width, std::vector<uint8_t>& rgb) {
  for (int x = 0; x < width; ++x) {
    const uint32_t p = row[x];
    const uint32_t a = p >> 24;
    for (int k = 0; k < 3; ++k) {
      const uint32_t v = (p >> (16 - 8 * k)) & 0xFF;
      // Alpha 255 and alpha 0 keep the stored value; otherwise the channel is scaled by 255 /
      // alpha, so a value of 64 under alpha 128 becomes 64 * 255 / 128 = 127.
      rgb[static_cast<std::size_t>(x) * 3 + k] = static_cast<uint8_t>(a == 255 || a == 0 ? v : v * 255 / a);
    }
  }
}

}  // namespace

bool IsOpaque(const TBitmap& bitmap) {
  if (bitmap.Empty()) return false;
  // An RGB24 surface has no alpha to lose, so no scan is needed.
  if (cairo_image_surface_get_format(bitmap.Surface()) == CAIRO_FORMAT_RGB24) return true;
  const uint32_t* pixels = bitmap.PixelData();
  const int stride = bitmap.StridePixels();
  for (int y = 0; y < bitmap.Height(); ++y) {
    const uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
    for (int x = 0; x < bitmap.Width(); ++x)
      if ((row[x] >> 24) != 255) return false;
  }
  return true;
}

bool WriteOpaquePNG(const TBitmap& bitmap, const TPNGWriter& write, int level) {
  if (bitmap.Empty()) throw EQuilError("Cannot save an empty bitmap");
  const int width = bitmap.Width(), height = bitmap.Height();
  const uint32_t* pixels = bitmap.PixelData();
  const int stride = bitmap.StridePixels();

  static const uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!write(kSignature, sizeof kSignature)) return false;
  std::vector<uint8_t> header;
  PutBigEndian(header, static_cast<uint32_t>(width));
  PutBigEndian(header, static_cast<uint32_t>(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no interlace
  if (!WriteChunk(write, "IHDR", header.data(), header.size())) return false;

  z_stream z{};
  if (deflateInit(&z, level) != Z_OK) return false;
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
  // rgb and previous hold one row each and swap after every row; line adds the filter byte; out is
  // a 256 KiB deflate buffer, and each filling of it becomes one IDAT chunk.
  std::vector<uint8_t> rgb(rowBytes), previous(rowBytes), line(rowBytes + 1), out(1 << 18);
  bool failed = false;
  // Runs deflate until it leaves room in out. Under Z_NO_FLUSH that means the row is fully
  // consumed; under Z_FINISH it means the stream is ended. A stream error or a failed write stops
  // the loop and marks the whole write failed.
  const auto drain = [&](int flush) {
    do {
      z.next_out = out.data();
      z.avail_out = static_cast<uInt>(out.size());
      if (deflate(&z, flush) == Z_STREAM_ERROR) failed = true;
      const std::size_t produced = out.size() - z.avail_out;
      if (produced > 0 && !failed && !WriteChunk(write, "IDAT", out.data(), produced)) failed = true;
    } while (z.avail_out == 0 && !failed);
  };
  for (int y = 0; y < height && !failed; ++y) {
    RowToRGB(pixels + static_cast<std::ptrdiff_t>(y) * stride, width, rgb);
    // The "up" filter (each byte minus the one above) turns a chart's flat areas and vertical
    // repeats into zeros.
    line[0] = y > 0 ? 2 : 0;
    // The subtraction wraps modulo 256. The first row has no row above, so it uses filter 0 and
    // its bytes go in unchanged.
    for (std::size_t i = 0; i < rowBytes; ++i) line[i + 1] = static_cast<uint8_t>(rgb[i] - (y > 0 ? previous[i] : 0));
    previous.swap(rgb);
    z.next_in = line.data();
    z.avail_in = static_cast<uInt>(line.size());
    drain(Z_NO_FLUSH);
  }
  // Z_FINISH flushes what zlib still holds; deflateEnd then frees the stream on every path that
  // got past deflateInit.
  if (!failed) drain(Z_FINISH);
  deflateEnd(&z);
  return !failed && WriteChunk(write, "IEND", nullptr, 0);
}

void SaveOpaquePNG(const TBitmap& bitmap, const std::string& path, int level) {
  if (bitmap.Empty()) throw EQuilError("Cannot save an empty bitmap");
  TFile file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) throw EQuilError("Cannot write " + path);
  const auto write = [&](const uint8_t* data, std::size_t size) {
    return std::fwrite(data, 1, size, file.get()) == size;
  };
  // fflush pushes out the buffered bytes, so a failed final write is reported here as an exception
  // rather than returned.
  if (!WriteOpaquePNG(bitmap, write, level) || std::fflush(file.get()) != 0) throw EQuilError("Cannot write " + path);
}

}  // namespace quil
