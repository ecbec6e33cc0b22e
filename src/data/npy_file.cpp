/*
 * Reads a two-dimensional NumPy array file into a matrix surface. ReadNpyFile builds a TNpyReader,
 * whose TFileHandle opens the file. Read takes the header text from HeaderText and pulls its
 * descr, fortran_order and shape entries out through Entry and the Parse methods. It then checks
 * the grid's size, and ReadValues reads the values block by block, turning each into a double
 * through Element. HeaderText sets headerEnd_ and Read sets header_, both before ReadValues needs
 * them, so that order of calls is required.
 */
#include "data/npy_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "core/messages.h"
#include "data/data_file_error.h"
#include "data/surface_data_grid.h"
#include "series/surface/grid_index.h"

namespace quil {

namespace {

constexpr char kMagic[] = "\x93NUMPY";
constexpr std::size_t kMagicSize = 6;
// numpy writes headers of a few hundred bytes; this bounds what a damaged length makes us read.
constexpr std::size_t kMaxHeaderSize = 1 << 16;

// Owns one descriptor opened non-blocking and closes it when destroyed; a failed open leaves Fd()
// negative, which callers check before reading. Copying is deleted, so two handles cannot close
// the same descriptor.
class TFileHandle {
 public:
  explicit TFileHandle(const std::string& fileName)
      : fd_(::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)) {}
  TFileHandle(const TFileHandle&) = delete;
  TFileHandle& operator=(const TFileHandle&) = delete;
  ~TFileHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Fd() const { return fd_; }

  // Up to size bytes; fewer only at the end of the file.
  std::size_t Read(char* bytes, std::size_t size) const {
    std::size_t got = 0;
    // The loop is needed because read may return fewer bytes than asked. EINTR retries, and an
    // error or the end of the file stops the loop, so a short count stands for either.
    while (got < size) {
      const ssize_t n = ::read(fd_, bytes + got, size - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    return got;
  }

 private:
  int fd_;
};

// The element type a header's 'descr' names.
struct TNpyType {
  char Kind = 0;  // 'f', 'i', 'u' or 'b'
  // In bytes, from the digits after the kind letter; it stays 0 when they do not parse, and
  // ParseType refuses that.
  std::size_t Size = 0;
  bool BigEndian = false;
};

struct TNpyHeader {
  TNpyType Type;
  bool FortranOrder = false;
  std::vector<int64_t> Shape;
  std::size_t DataOffset = 0;
};

class TNpyReader {
 public:
  explicit TNpyReader(std::string fileName) : fileName_(std::move(fileName)), file_(fileName_) {}
  TSurfaceData Read();

 private:
  [[noreturn]] void Fail(const std::string& reason) const {
    throw EDataFileError(QuilFormat(QuilMsg_DataFileNpy, fileName_, reason), fileName_, 0);
  }
  std::string HeaderText();
  std::string_view Entry(std::string_view header, std::string_view key) const;
  TNpyHeader ParseHeader(std::string_view header);
  TNpyType ParseType(std::string_view descr) const;
  std::vector<int64_t> ParseShape(std::string_view shape) const;
  double Element(const unsigned char* bytes) const;
  void ReadValues(TSurfaceData& data);

  std::string fileName_;
  TFileHandle file_;
  TNpyHeader header_;
  // Bytes before the first value: the magic, two version bytes, the length field and the header
  // text. ReadValues compares it with the file's size.
  std::size_t headerEnd_ = 0;
};

std::string TNpyReader::HeaderText() {
  // Holds the magic, the two version bytes and up to four length bytes; version 1 needs only ten
  // of these, so fewer than twelve read is accepted for it.
  unsigned char start[kMagicSize + 6];
  const std::size_t got = file_.Read(reinterpret_cast<char*>(start), sizeof start);
  if (got < kMagicSize + 4) Fail("the header is cut short");
  const int major = start[kMagicSize];
  std::size_t length = 0;
  std::size_t lengthEnd = 0;
  if (major == 1) {
    // Version 1 keeps the length in two little-endian bytes, versions 2 and 3 in four; e.g. bytes
    // 0x76, 0x00 give a length of 118.
    length = start[8] | std::size_t{start[9]} << 8;
    lengthEnd = 10;
  } else if (major == 2 || major == 3) {
    if (got < sizeof start) Fail("the header is cut short");
    length = start[8] | std::size_t{start[9]} << 8 | std::size_t{start[10]} << 16 | std::size_t{start[11]} << 24;
    lengthEnd = 12;
  } else {
    Fail("format version " + std::to_string(major) + " is not known");
  }
  if (length > kMaxHeaderSize) Fail("the header's length is " + std::to_string(length) + " bytes, beyond any real one");
  // Bytes read past the length field already belong to the header (up to two for version 1), so
  // they start the text, and only the rest is read.
  std::string text(reinterpret_cast<const char*>(start) + lengthEnd, got - lengthEnd);
  const std::size_t have = text.size();
  if (length < have) Fail("the header is cut short");
  text.resize(length);
  if (file_.Read(text.data() + have, length - have) != length - have) Fail("the header is cut short");
  headerEnd_ = lengthEnd + length;
  return text;
}

// The text of a dictionary entry's value, up to the next top-level comma or the closing brace.
std::string_view TNpyReader::Entry(std::string_view header, std::string_view key) const {
  // The key is looked for in single quotes, then in double quotes only when that fails, as a plain
  // substring. The value runs from the next colon to a comma or brace outside parentheses and
  // brackets; e.g. "'shape': (3, 4), " gives "(3, 4)", because the comma inside the tuple is at
  // depth 1.
  std::size_t at = std::string_view::npos;
  for (const char quote : {'\'', '"'}) {
    std::string quoted(1, quote);
    quoted.append(key).push_back(quote);
    if (at == std::string_view::npos) at = header.find(quoted);
  }
  if (at == std::string_view::npos) Fail("the header has no '" + std::string(key) + "'");
  at = header.find(':', at);
  if (at == std::string_view::npos) Fail("the header's '" + std::string(key) + "' has no value");
  std::size_t end = at + 1;
  int depth = 0;
  for (; end < header.size(); ++end) {
    const char c = header[end];
    if (c == '(' || c == '[') ++depth;
    else if (c == ')' || c == ']') --depth;
    else if ((c == ',' && depth == 0) || (c == '}' && depth == 0)) break;
  }
  std::string_view value = header.substr(at + 1, end - at - 1);
  while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
  while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
  return value;
}

TNpyType TNpyReader::ParseType(std::string_view descr) const {
  // descr is a quoted byte-order mark, kind letter and size, e.g. '>i2' gives BigEndian, Kind 'i',
  // Size 2; '=' means the machine's order. Text shorter than three characters or without a mark
  // keeps Kind 0 and is refused below.
  if (descr.size() < 2 || (descr.front() != '\'' && descr.front() != '"') || descr.back() != descr.front())
    Fail("the dtype " + std::string(descr) + " is not a number type");
  descr = descr.substr(1, descr.size() - 2);
  TNpyType type;
  if (descr.size() >= 3 && (descr[0] == '<' || descr[0] == '>' || descr[0] == '|' || descr[0] == '=')) {
    type.BigEndian = descr[0] == '>' || (descr[0] == '=' && std::endian::native == std::endian::big);
    type.Kind = descr[1];
    std::size_t size = 0;
    const auto [end, error] = std::from_chars(descr.data() + 2, descr.data() + descr.size(), size);
    if (error == std::errc() && end == descr.data() + descr.size()) type.Size = size;
  }
  const bool known = (type.Kind == 'f' && (type.Size == 2 || type.Size == 4 || type.Size == 8)) ||
                     ((type.Kind == 'i' || type.Kind == 'u') && (type.Size == 1 || type.Size == 2 || type.Size == 4 || type.Size == 8)) ||
                     (type.Kind == 'b' && type.Size == 1);
  if (!known) Fail("the dtype '" + std::string(descr) + "' is not a boolean, integer or floating type");
  return type;
}

std::vector<int64_t> TNpyReader::ParseShape(std::string_view shape) const {
  // Sizes are separated by commas and blanks, and an 'L' after a number is dropped. "(3, 4)" gives
  // {3, 4}; "(5,)" gives {5}, which ParseHeader refuses for its dimension count.
  if (shape.size() < 2 || shape.front() != '(' || shape.back() != ')') Fail("the shape " + std::string(shape) + " is not a tuple");
  shape = shape.substr(1, shape.size() - 2);
  std::vector<int64_t> sizes;
  while (!shape.empty()) {
    while (!shape.empty() && (shape.front() == ' ' || shape.front() == ',')) shape.remove_prefix(1);
    if (shape.empty()) break;
    int64_t size = 0;
    const auto [end, error] = std::from_chars(shape.data(), shape.data() + shape.size(), size);
    if (error != std::errc() || size < 0) Fail("the shape (" + std::string(shape) + ") is not a tuple of sizes");
    sizes.push_back(size);
    shape.remove_prefix(static_cast<std::size_t>(end - shape.data()));
    while (!shape.empty() && shape.front() == 'L') shape.remove_prefix(1);
  }
  return sizes;
}

TNpyHeader TNpyReader::ParseHeader(std::string_view header) {
  TNpyHeader parsed;
  parsed.Type = ParseType(Entry(header, "descr"));
  const std::string_view order = Entry(header, "fortran_order");
  if (order != "True" && order != "False") Fail("the header's fortran_order is " + std::string(order));
  parsed.FortranOrder = order == "True";
  parsed.Shape = ParseShape(Entry(header, "shape"));
  if (parsed.Shape.size() != 2)
    Fail("the array has " + std::to_string(parsed.Shape.size()) + " dimensions; a surface is a 2-D array");
  return parsed;
}

// Decodes IEEE half precision: exponent 0 is subnormal, and 31 is infinity or NaN. e.g. 0x3C00 has
// exponent 15 and mantissa 0, so it gives 1024 × 2^-10 = 1.
double HalfToDouble(uint16_t half) {
  const int exponent = (half >> 10) & 0x1f;
  const int mantissa = half & 0x3ff;
  const double sign = (half & 0x8000) ? -1.0 : 1.0;
  if (exponent == 0) return sign * std::ldexp(mantissa, -24);
  if (exponent == 31) return mantissa ? NAN : sign * INFINITY;
  return sign * std::ldexp(mantissa + 1024, exponent - 25);
}

double TNpyReader::Element(const unsigned char* bytes) const {
  const TNpyType& type = header_.Type;
  // Gathers the bytes into the low bits of a 64-bit word in the file's byte order, so the result
  // does not depend on the machine's order.
  uint64_t bits = 0;
  for (std::size_t i = 0; i < type.Size; ++i) {
    const std::size_t shift = type.BigEndian ? (type.Size - 1 - i) * 8 : i * 8;
    bits |= uint64_t{bytes[i]} << shift;
  }
  switch (type.Kind) {
    case 'f':
      if (type.Size == 8) return std::bit_cast<double>(bits);
      if (type.Size == 4) return std::bit_cast<float>(static_cast<uint32_t>(bits));
      return HalfToDouble(static_cast<uint16_t>(bits));
    case 'i': {
      // Sign extension: the element is shifted to the top of the word and shifted back
      // arithmetically; e.g. the one-byte 0xFF shifts by 56 and comes back as -1.
      const unsigned shift = static_cast<unsigned>(64 - type.Size * 8);
      return static_cast<double>(static_cast<int64_t>(bits << shift) >> shift);
    }
    default:
      // Unsigned and boolean elements convert as unsigned integers.
      return static_cast<double>(bits);
  }
}

void TNpyReader::ReadValues(TSurfaceData& data) {
  const auto rows = static_cast<std::size_t>(data.Rows);
  const auto columns = static_cast<std::size_t>(data.Columns);
  const std::size_t count = rows * columns;
  const std::size_t size = header_.Type.Size;
  struct stat status {};
  if (::fstat(file_.Fd(), &status) != 0) Fail(std::strerror(errno));
  // The file's size is compared with what the header implies before the values are allocated, so a
  // short file fails without reading.
  const std::size_t promised = headerEnd_ + count * size;
  if (static_cast<std::size_t>(status.st_size) < promised)
    Fail("the file holds " + std::to_string(status.st_size) + " bytes, its header promises " + std::to_string(promised));
  data.Y.assign(count, 0.0);
  constexpr std::size_t kBlock = std::size_t{1} << 20;
  // The block holds a whole number of elements; for the sizes 1, 2, 4 and 8 that ParseType
  // accepts, it is exactly 2^20 bytes, so no element is split between two reads.
  std::vector<unsigned char> block(kBlock - kBlock % size);
  std::size_t k = 0;
  while (k < count) {
    const std::size_t want = std::min(block.size(), (count - k) * size);
    if (file_.Read(reinterpret_cast<char*>(block.data()), want) != want) Fail("the values are cut short");
    for (std::size_t at = 0; at < want; at += size, ++k) {
      const double value = Element(block.data() + at);
      // Infinite heights are refused, while NaN passes through as a hole.
      if (std::isinf(value)) Fail("a height is infinite");
      // Fortran order runs down the columns.
      const std::size_t place = header_.FortranOrder ? (k % rows) * columns + k / rows : k;
      data.Y[place] = value;
    }
  }
}

TSurfaceData TNpyReader::Read() {
  // The errno left by the failed open in TFileHandle's constructor names the fault.
  if (file_.Fd() < 0) Fail(std::strerror(errno));
  header_ = ParseHeader(HeaderText());
  TSurfaceData data;
  data.Form = TDataForm::Matrix;
  const int64_t rows = header_.Shape[0];
  const int64_t columns = header_.Shape[1];
  // Rows and Columns are still 0 here, so a shape below 2 by 2 reaches CheckMatrixGrid before any
  // value is read.
  if (rows < 2 || columns < 2) CheckMatrixGrid(data, fileName_);
  // This is checked before the int casts and the allocation in ReadValues.
  if (!GridSizeAllowed(columns, rows)) FailGridTooLarge(fileName_, columns, rows);
  data.Rows = static_cast<int>(rows);
  data.Columns = static_cast<int>(columns);
  ReadValues(data);
  CheckMatrixGrid(data, fileName_);
  // PointCount leaves holes out, so an array that is all NaN fails here.
  if (data.PointCount() == 0) throw EDataFileError(QuilFormat(QuilMsg_DataFileEmpty, fileName_), fileName_, 0);
  CheckValueRanges(data, fileName_);
  return data;
}

}  // namespace

// Gives false, rather than raising, for a file that cannot be opened, is not a regular file, or is
// shorter than the magic.
bool IsNpyFile(const std::string& fileName) {
  const TFileHandle file(fileName);
  struct stat status {};
  if (file.Fd() < 0 || ::fstat(file.Fd(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  char start[kMagicSize];
  return file.Read(start, kMagicSize) == kMagicSize && std::memcmp(start, kMagic, kMagicSize) == 0;
}

// The reader lives only for this call; its handle closes the file on return or on a throw.
TSurfaceData ReadNpyFile(const std::string& fileName) { return TNpyReader(fileName).Read(); }

}  // namespace quil
