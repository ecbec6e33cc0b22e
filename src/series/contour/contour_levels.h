#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/exceptions.h"

namespace quil {

// Refused level settings; the message says what was wrong and what is allowed.
class EContourLevelError : public EQuilError {
 public:
  using EQuilError::EQuilError;
};

inline constexpr int QuilMaxContourLevels = 1000;

// How the levels of a contour are chosen: a count spread evenly inside the value range, an
// explicit increasing list, or every multiple of a step inside the range.
class TContourLevelChoice {
 public:
  enum class TKind { Count, Explicit, Step };

  static TContourLevelChoice Count(int count);
  static TContourLevelChoice Explicit(std::vector<double> levels);
  static TContourLevelChoice Step(double step);

  // The same from command-line texts: "10", "1,2.5,4", "0.5".
  static TContourLevelChoice ParseCount(std::string_view text);
  static TContourLevelChoice ParseList(std::string_view text);
  static TContourLevelChoice ParseStep(std::string_view text);

  TKind Kind() const { return kind_; }
  int LevelCount() const { return count_; }
  double StepSize() const { return step_; }
  const std::vector<double>& ExplicitLevels() const { return levels_; }
  // The explicit levels as ParseList reads them back exactly ("1,2.5,4").
  std::string ListText() const;

  // The increasing levels for values from min to max. Explicit levels are kept as given even
  // outside the range (they then draw nothing); a step that would give more than the allowed
  // number of levels is refused.
  std::vector<double> LevelsFor(double min, double max) const;

 private:
  TKind kind_ = TKind::Count;
  int count_ = 10;
  double step_ = 0;
  std::vector<double> levels_;
};

}  // namespace quil
