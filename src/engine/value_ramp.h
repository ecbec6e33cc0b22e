#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quil {

// Values a list can hold without storing them: Start for the first Repeat values, then Start +
// Step for the next Repeat, and so on, beginning again at Start after Period such blocks (never,
// while no period was seen). The X and Z values of a regular grid added row by row are such
// ramps: the columns repeat every row, each row's depth repeats across it.
//
// The ramp learns its shape from the values appended to it one at a time and refuses a value
// that the shape, as learnt so far, does not give bit for bit at that index; every value taken
// is then read back exactly as it came.
class TValueRamp {
 public:
  // A list holds fewer than 2^31 values, so the index arithmetic is done in 32 bits, which
  // divides several times faster.
  double operator[](int64_t index) const {
    uint32_t block = static_cast<uint32_t>(index) / repeat_;
    if (period_ > 0) block %= period_;
    return start_ + step_ * static_cast<double>(block);
  }

  // Takes the value at `index`, the number of values taken so far; false, changing nothing,
  // when the ramp cannot hold it.
  bool Append(int64_t index, double value);

 private:
  enum class TLearnt { Nothing, Start, Step, Period };

  static bool SameBits(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }
  void Learn(int64_t index, double value);

  TLearnt learnt_ = TLearnt::Nothing;
  double start_ = 0;
  double step_ = 0;
  uint32_t repeat_ = 1;
  uint32_t period_ = 0;
};

// A list's values read by index, whether the list stores them or computes them from its ramp;
// reading this way never makes a ramp store its values.
class TValueReader {
 public:
  TValueReader() = default;
  TValueReader(std::span<const double> stored) : stored_(stored.data()), size_(stored.size()) {}
  TValueReader(const std::vector<double>& stored) : TValueReader(std::span<const double>(stored)) {}
  TValueReader(const TValueRamp& ramp, std::size_t size) : ramp_(ramp), ramped_(true), size_(size) {}

  double operator[](std::size_t index) const {
    return ramped_ ? ramp_[static_cast<int64_t>(index)] : stored_[index];
  }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

 private:
  const double* stored_ = nullptr;
  TValueRamp ramp_;
  bool ramped_ = false;
  std::size_t size_ = 0;
};

}  // namespace quil
