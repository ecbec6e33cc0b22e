/*
 * Builds and checks the three ways of choosing contour levels, and turns a choice into levels for
 * a range of values. The factories Count, Explicit and Step check their argument and throw
 * EContourLevelError with a message that names the bad input. The Parse functions read text,
 * reject anything that is not a number, and then go through the same factories, so the range
 * checks live in one place. LevelsFor is then called with the range of the data: explicit levels
 * pass through unchanged, while counts and steps give levels strictly inside the range.
 */
#include "series/contour/contour_levels.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace quil {

namespace {

std::string Number(double value) {
  char text[32];
  // %g keeps numbers short in messages (six significant digits).
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The whole trimmed text must be read. Out-of-range values fail through ec, and "inf" or "nan",
// which from_chars accepts, fail the isfinite test.
bool ParseNumber(std::string_view text, double& value) {
  text = Trimmed(text);
  // from_chars does not accept a leading '+', so one is removed here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  return !text.empty() && result.ec == std::errc() && result.ptr == end && std::isfinite(value);
}

}  // namespace

std::string TContourLevelChoice::ListText() const {
  std::string text;
  for (double level : levels_) {
    char number[32];
    // Seventeen significant digits are enough for a double to read back as the same value, so
    // ParseList restores the exact levels.
    std::snprintf(number, sizeof number, "%.17g", level);
    if (!text.empty()) text += ',';
    text += number;
  }
  return text;
}

TContourLevelChoice TContourLevelChoice::Count(int count) {
  if (count < 1 || count > QuilMaxContourLevels)
    throw EContourLevelError("The number of contour levels must be from 1 to " +
                             std::to_string(QuilMaxContourLevels) + ", not " + std::to_string(count));
  TContourLevelChoice choice;
  choice.kind_ = TKind::Count;
  choice.count_ = count;
  return choice;
}

TContourLevelChoice TContourLevelChoice::Explicit(std::vector<double> levels) {
  if (levels.empty()) throw EContourLevelError("The list of contour levels is empty");
  // Limiting the size to QuilMaxContourLevels also keeps the int cast of the size below in range.
  if (levels.size() > static_cast<std::size_t>(QuilMaxContourLevels))
    throw EContourLevelError("At most " + std::to_string(QuilMaxContourLevels) + " contour levels are allowed, not " +
                             std::to_string(levels.size()));
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (!std::isfinite(levels[i])) throw EContourLevelError("Contour levels must be finite numbers");
    // Levels must rise strictly. The message counts from 1: for {1, 3, 2} the check fails at i = 2
    // with "level 3 is not above level 2".
    if (i > 0 && levels[i] <= levels[i - 1])
      throw EContourLevelError("Contour levels must be given in increasing order without repeats (level " +
                               std::to_string(i + 1) + " is not above level " + std::to_string(i) + ")");
  }
  TContourLevelChoice choice;
  choice.kind_ = TKind::Explicit;
  choice.count_ = static_cast<int>(levels.size());
  choice.levels_ = std::move(levels);
  return choice;
}

TContourLevelChoice TContourLevelChoice::Step(double step) {
  // !isfinite catches NaN, which step <= 0 alone would let through.
  if (!std::isfinite(step) || step <= 0)
    throw EContourLevelError("The contour step must be a number above 0, not " + Number(step));
  TContourLevelChoice choice;
  choice.kind_ = TKind::Step;
  choice.step_ = step;
  return choice;
}

TContourLevelChoice TContourLevelChoice::ParseCount(std::string_view text) {
  const std::string_view t = Trimmed(text);
  int count = 0;
  const auto result = std::from_chars(t.data(), t.data() + t.size(), count);
  // from_chars for int refuses a '+', a fraction ("2.5" stops at the '.') and overflow. The
  // message quotes the text untrimmed, and the range of the count is left to Count.
  if (t.empty() || result.ec != std::errc() || result.ptr != t.data() + t.size())
    throw EContourLevelError("The number of contour levels must be a whole number, not " + Quoted(text));
  return Count(count);
}

TContourLevelChoice TContourLevelChoice::ParseList(std::string_view text) {
  std::vector<double> levels;
  std::size_t start = 0;
  // Using <= makes a trailing comma produce a last, empty item, which is refused, and empty text
  // is refused as a single empty item; "1,,2" fails on its middle item.
  while (start <= text.size()) {
    const std::size_t comma = text.find(',', start);
    const std::string_view item = text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
    double value = 0;
    if (!ParseNumber(item, value))
      throw EContourLevelError("Contour levels must be numbers separated by commas; " + Quoted(item) +
                               " is not a number");
    levels.push_back(value);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return Explicit(std::move(levels));
}

TContourLevelChoice TContourLevelChoice::ParseStep(std::string_view text) {
  double step = 0;
  if (!ParseNumber(text, step)) throw EContourLevelError("The contour step must be a number, not " + Quoted(text));
  // ParseNumber accepts 0 and negative numbers, so they are refused here and the message quotes
  // the trimmed text.
  if (step <= 0) throw EContourLevelError("The contour step must be above 0, not " + Quoted(Trimmed(text)));
  return Step(step);
}

std::vector<double> TContourLevelChoice::LevelsFor(double min, double max) const {
  // Explicit levels are returned whatever min and max are, even NaN.
  if (kind_ == TKind::Explicit) return levels_;
  std::vector<double> levels;
  // The negated test also treats NaN bounds as an empty range, so Count and Step give no levels.
  if (!(min < max)) return levels;
  if (kind_ == TKind::Count) {
    // Levels fall at k/(count+1) of the range and never on its ends: a count of 3 over 0..8 gives
    // 2, 4 and 6.
    for (int k = 1; k <= count_; ++k) levels.push_back(min + (max - min) * k / (count_ + 1));
    return levels;
  }
  // The indices of the first and last multiples strictly inside the range: a step of 0.5 over 0..2
  // gives first 1 and last 3, that is 0.5, 1 and 1.5; over 0.2..2.1 it gives 1..4, that is 0.5 to
  // 2.
  const double first = std::floor(min / step_) + 1;
  const double last = std::ceil(max / step_) - 1;
  // The count is computed in doubles and checked before any level is built, so a tiny step over a
  // wide range throws instead of filling memory.
  if (last - first + 1 > QuilMaxContourLevels)
    throw EContourLevelError("A contour step of " + Number(step_) + " gives " +
                             std::to_string(static_cast<long long>(last - first + 1)) +
                             " levels over the values; at most " + std::to_string(QuilMaxContourLevels) +
                             " are allowed");
  // Each level is its index times the step, so rounding errors do not build up from one level to
  // the next.
  for (double k = first; k <= last; ++k) levels.push_back(k * step_);
  return levels;
}

}  // namespace quil
