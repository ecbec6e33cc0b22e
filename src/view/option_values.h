#pragma once

#include <span>
#include <string_view>

#include "view/command_line.h"

namespace quil {

// Raises EUsageError "--option value: expected".
[[noreturn]] void BadOptionValue(std::string_view option, std::string_view value, std::string_view expected);

// The whole value as a number within [low, high]; anything else is a usage error that names the range.
double OptionNumber(const TParsedOption& option, double low, double high);
// The whole value as a whole number within [low, high].
int OptionWholeNumber(const TParsedOption& option, int low, int high);

// A value that must be one of names; returns its index there.
std::size_t OptionChoice(const TParsedOption& option, std::span<const std::string_view> names);

}  // namespace quil
