#include "engine/value_ramp.h"

#include <cmath>

namespace quil {

// The shape is learnt on a copy and kept only when it gives the new value: the values before it
// are read back unchanged, since a step only ever applies to blocks after the first and a period
// only to indices past those taken.
bool TValueRamp::Append(int64_t index, double value) {
  // A value the ramp already gives teaches it nothing.
  if (learnt_ != TLearnt::Nothing && SameBits((*this)[index], value)) return true;
  TValueRamp learnt = *this;
  learnt.Learn(index, value);
  if (!SameBits(learnt[index], value)) return false;
  *this = learnt;
  return true;
}

void TValueRamp::Learn(int64_t index, double value) {
  switch (learnt_) {
    case TLearnt::Nothing:
      start_ = value;
      learnt_ = TLearnt::Start;
      return;
    case TLearnt::Start:
      // A step that is not a finite number would not give Start back for the first block.
      if (SameBits(value, start_) || !std::isfinite(value - start_)) return;
      step_ = value - start_;
      repeat_ = static_cast<uint32_t>(index);
      learnt_ = TLearnt::Step;
      return;
    case TLearnt::Step:
      if (index % repeat_ == 0 && SameBits(value, start_) && !SameBits(value, (*this)[index])) {
        period_ = static_cast<uint32_t>(index / repeat_);
        learnt_ = TLearnt::Period;
      }
      return;
    case TLearnt::Period:
      return;
  }
}

}  // namespace quil
