// NumPy arrays as numpy.save writes them: a 2-D array of any byte order and memory order is a
// matrix; anything else is refused with the reason.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "data/data_file_error.h"
#include "data/surface_data.h"
#include "data_file_fixture.h"

namespace quil::testing {
namespace {

using TValues = std::vector<double>;

// A version 1.0 file: magic, version, header length, the header padded with blanks to a
// multiple of 64 bytes and ended by a line feed, then the raw values.
std::string NpyBytes(const std::string& descr, bool fortran, const std::string& shape, const std::string& values) {
  // The header is a Python dict literal, trailing comma included.
  std::string header = "{'descr': '" + descr + "', 'fortran_order': " + (fortran ? "True" : "False") +
                       ", 'shape': " + shape + ", }";
  while ((10 + header.size() + 1) % 64 != 0) header += ' ';
  header += '\n';
  std::string bytes("\x93NUMPY\x01\x00", 8);
  // The header's length as two bytes, low byte first.
  bytes += static_cast<char>(header.size() & 0xff);
  bytes += static_cast<char>(header.size() >> 8);
  return bytes + header + values;
}

template <typename T>
std::string Raw(const std::vector<T>& values, bool bigEndian) {
  std::string bytes;
  for (const T value : values) {
    char b[sizeof(T)];
    std::memcpy(b, &value, sizeof(T));
    // Swaps exactly when the wanted order differs from the machine's. For one-byte types the loop
    // does nothing.
    if (bigEndian == (std::endian::native == std::endian::little))
      for (std::size_t i = 0; i < sizeof(T) / 2; ++i) std::swap(b[i], b[sizeof(T) - 1 - i]);
    bytes.append(b, sizeof(T));
  }
  return bytes;
}

class NpyFile : public DataFileFixture {
 protected:
  // Returns the refusal's message, or "accepted" if the file was read, after checking that the
  // error names the file.
  std::string Refusal(const std::string& bytes) {
    const std::string file = Write("bad.npy", bytes);
    try {
      ReadSurfaceData(file);
    } catch (const EDataFileError& e) {
      EXPECT_EQ(e.FileName(), file);
      return e.what();
    }
    return "accepted";
  }
};

TEST_F(NpyFile, EveryByteOrderAndMemoryOrderReadsTheSameMatrix) {
  // The 2 x 3 array [[1, 2, 3], [4, nan, 6]]: rows are y, columns x.
  const std::vector<double> c{1, 2, 3, 4, NAN, 6};
  // The same array in column order: (1, 4), (2, nan), (3, 6).
  const std::vector<double> fortran{1, 4, 2, NAN, 3, 6};
  struct TCase {
    const char* What;
    std::string Bytes;
  };
  const std::vector<TCase> cases{
      {"<f8 C", NpyBytes("<f8", false, "(2, 3)", Raw(c, false))},
      {">f8 C", NpyBytes(">f8", false, "(2, 3)", Raw(c, true))},
      {"<f8 Fortran", NpyBytes("<f8", true, "(2, 3)", Raw(fortran, false))},
      {">f4 Fortran", NpyBytes(">f4", true, "(2, 3)", Raw(std::vector<float>(fortran.begin(), fortran.end()), true))},
      {"<f2 C", NpyBytes("<f2", false, "(2, 3)", Raw(std::vector<uint16_t>{0x3c00, 0x4000, 0x4200, 0x4400, 0x7e00, 0x4600}, false))},
  };
  for (const TCase& k : cases) {
    const TSurfaceData data = ReadSurfaceData(Write("a.npy", k.Bytes));
    EXPECT_EQ(data.Form, TDataForm::Matrix) << k.What;
    EXPECT_EQ(data.Columns, 3) << k.What;
    EXPECT_EQ(data.Rows, 2) << k.What;
    // Y always comes out row by row, so Y[3] is row 1, column 0, whatever order the file uses.
    ASSERT_EQ(data.Y.size(), 6u) << k.What;
    EXPECT_EQ(data.Y[0], 1) << k.What;
    EXPECT_EQ(data.Y[2], 3) << k.What;
    EXPECT_EQ(data.Y[3], 4) << k.What;
    EXPECT_TRUE(std::isnan(data.Y[4])) << k.What;
    EXPECT_EQ(data.Y[5], 6) << k.What;
  }
}

TEST_F(NpyFile, IntegerAndBooleanArraysAreHeights) {
  EXPECT_EQ(ReadSurfaceData(Write("i.npy", NpyBytes(">i2", false, "(2, 2)", Raw(std::vector<int16_t>{-3, 2, 300, -1}, true)))).Y,
            (TValues{-3, 2, 300, -1}));
  // '|' marks a single-byte type that has no byte order.
  EXPECT_EQ(ReadSurfaceData(Write("u.npy", NpyBytes("|u1", false, "(2, 2)", std::string("\x01\xff\x00\x02", 4)))).Y,
            (TValues{1, 255, 0, 2}));
  // The 2 × 2 array 1, 0, 0, 1 reads the same in either memory order, so Fortran order changes
  // nothing here.
  EXPECT_EQ(ReadSurfaceData(Write("b.npy", NpyBytes("|b1", true, "(2, 2)", std::string("\x01\x00\x00\x01", 4)))).Y,
            (TValues{1, 0, 0, 1}));
}

TEST_F(NpyFile, WhatIsNoMatrixIsRefusedWithTheReason) {
  const std::string four = Raw(std::vector<double>{1, 2, 3, 4}, false);
  struct TCase {
    std::string Bytes;
    std::string Says;
  };
  // Each (2, 3) header above pads to a 128-byte prefix. Four doubles give 128 + 32 = 160 bytes,
  // while six promise 128 + 48 = 176. The 5791 case passes the grid check and fails only on
  // length: 128 + 5791 × 5791 × 8 = 268285576.
  const std::vector<TCase> cases{
      {NpyBytes("<f8", false, "(4,)", four), "the array has 1 dimensions; a surface is a 2-D array"},
      {NpyBytes("<f8", false, "(1, 2, 2)", four), "the array has 3 dimensions"},
      {NpyBytes("<c16", false, "(2, 1)", four), "the dtype '<c16' is not a boolean, integer or floating type"},
      {NpyBytes("|O", false, "(2, 2)", four), "the dtype '|O' is not"},
      {NpyBytes("<f8", false, "(2, 3)", four), "the file holds 160 bytes, its header promises 176"},
      {NpyBytes("<f8", false, "(2, x)", four), "the shape (x) is not a tuple of sizes"},
      {NpyBytes("<f8", false, "[2, 2]", four), "the shape [2, 2] is not a tuple"},
      {std::string("\x93NUMPY\x02\x00\xff\xff\xff\x7f", 12), "the header's length is 2147483647 bytes, beyond any real one"},
      {std::string("\x93NUMPY\x01\x00\x40\x00{'descr'", 17), "the header is cut short"},
      {std::string("\x93NUMPY\x09\x00\x10\x00", 10), "format version 9 is not known"},
      {NpyBytes("<f8", false, "(5792, 5792)", four), "a grid of 5792 x 5792 values is not possible"},
      {NpyBytes("<f8", false, "(5791, 5791)", four), "its header promises 268285576"},
      {NpyBytes("<f8", false, "(1, 4)", four), "needs at least two different x and two different y"},
      {NpyBytes("<f8", false, "(2, 2)", Raw(std::vector<double>{1, 2, INFINITY, 4}, false)), "a height is infinite"},
  };
  for (const TCase& c : cases) {
    const std::string message = Refusal(c.Bytes);
    EXPECT_NE(message.find(c.Says), std::string::npos) << message;
    // Every message must stay on one line.
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace quil::testing
