/*
 * Converts an option's text into a number or a choice index, and otherwise throws one usage error
 * naming the option, its value and what it had to be, so callers only ever get a valid value.
 */
#include "view/option_values.h"

#include <charconv>
#include <cstdio>
#include <string>

namespace quil {

void BadOptionValue(std::string_view option, std::string_view value, std::string_view expected) {
  throw EUsageError("--" + std::string(option) + " " + std::string(value) + ": " + std::string(expected));
}

double OptionNumber(const TParsedOption& option, double low, double high) {
  const std::string& text = option.Value;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed ("12abc" stops early), and the range test is negated so that a
  // parsed NaN fails it too.
  if (error != std::errc() || end != text.data() + text.size() || !(value >= low && value <= high)) {
    char range[64];
    std::snprintf(range, sizeof range, "a number from %g to %g", low, high);
    BadOptionValue(option.Long, text, range);
  }
  return value;
}

int OptionWholeNumber(const TParsedOption& option, int low, int high) {
  const std::string& text = option.Value;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
    BadOptionValue(option.Long, text, "a whole number from " + std::to_string(low) + " to " + std::to_string(high));
  return value;
}

std::size_t OptionChoice(const TParsedOption& option, std::span<const std::string_view> names) {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == option.Value) return i;
  std::string expected = "one of";
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Names {a, b, c} give "one of a, b or c"; two names give "one of a or b".
    expected += i == 0 ? " " : (i + 1 == names.size() ? " or " : ", ");
    expected += names[i];
  }
  BadOptionValue(option.Long, option.Value, expected);
}

}  // namespace quil
