/*
 * Reads and writes palette files, text whose lines each hold a colour and an up-to value separated
 * by a space, with lines starting "//" as comments. Reading loads the whole file under a size
 * limit, refuses a null byte and drops a UTF-8 byte-order mark. It then parses each line with
 * ParseColor and ParsePaletteValue and stops with a ChartException naming the first bad line.
 * Values follow the given settings' decimal and thousands separators and are rebuilt as a plain
 * number for std::from_chars. Writing puts out a comment header, then one line per entry, through
 * WriteUserFile.
 */
#include "series/surface/palette_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string>

#include "core/messages.h"
#include "core/properties.h"
#include "core/user_file.h"
#include "engine/chart_exception.h"
#include "engine/format_float.h"

namespace quil {

namespace {

// Every byte up to the space counts as blank. Bytes of UTF-8 sequences are above it as unsigned,
// so they are kept.
bool IsBlankByte(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Without the bytes up to and including the blank at both ends (control characters too).
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlankByte(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlankByte(text.back())) text.remove_suffix(1);
  return text;
}

// An empty text counts as all digits; callers check for emptiness where it matters.
bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The digits of an integer part written with or without thousands grouping: groups of three
// after a first group of one to three digits.
std::optional<std::string> IntegerDigits(std::string_view text, const std::string& separator) {
  // Without the separator in the text, only plain digits are accepted, e.g. "1234".
  if (separator.empty() || text.find(separator) == std::string_view::npos)
    return AllDigits(text) ? std::optional<std::string>(text) : std::nullopt;
  std::string digits;
  bool first = true;
  while (true) {
    const std::size_t at = text.find(separator);
    const std::string_view group = text.substr(0, at);
    // With "," as separator, "1,234,567" gives the groups "1", "234" and "567", so "1234567".
    // "12,34" fails on its two-digit second group, and "1234,567" fails on its four-digit first
    // group.
    const bool sized = first ? !group.empty() && group.size() <= 3 : group.size() == 3;
    if (!sized || !AllDigits(group)) return std::nullopt;
    digits += group;
    if (at == std::string_view::npos) return digits;
    text.remove_prefix(at + separator.size());
    first = false;
  }
}

// A decimal integer, or hexadecimal after '$'; colours beyond 0x7FFFFFFF are written negative.
std::optional<TColor> ParseColor(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  const bool hex = text.starts_with('$');
  if (hex) text.remove_prefix(1);
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, hex ? 16 : 10);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // Both the negative form the writer emits and the unsigned one are accepted, e.g. -1 and
  // $FFFFFFFF. Anything below the int32 minimum or above the uint32 maximum is refused.
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<uint32_t>::max()) return std::nullopt;
  return static_cast<TColor>(value);
}

[[noreturn]] void Fail(const std::string& message) { throw ChartException(message); }

// The file's text without a UTF-8 byte-order mark.
std::string ReadWhole(const std::string& fileName) {
  std::string text;
  try {
    text = ReadUserFile(fileName, kMaxPaletteFileSize);
  } catch (const EUserFileError& e) {
    // A file over the limit gets its own message; any other read failure reports the reason.
    if (e.Step() == EUserFileError::ufTooLarge)
      Fail(QuilFormat(QuilMsg_PaletteFileTooLarge, fileName, std::to_string(kMaxPaletteFileSize)));
    Fail(QuilFormat(QuilMsg_PaletteFileOpen, fileName, e.Reason()));
  }
  // A null byte means the file is not text.
  if (text.find('\0') != std::string::npos) Fail(QuilFormat(QuilMsg_PaletteFileBinary, fileName));
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  return text;
}

}  // namespace

std::optional<double> ParsePaletteValue(std::string_view text, const TFormatSettings& settings) {
  if (SameText(text, "NAN")) return std::numeric_limits<double>::quiet_NaN();
  if (SameText(text, "INF")) return std::numeric_limits<double>::infinity();
  if (SameText(text, "-INF")) return -std::numeric_limits<double>::infinity();
  std::string number;
  // A leading '+' is dropped and only '-' is passed on.
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    if (text.front() == '-') number += '-';
    text.remove_prefix(1);
  }
  std::string_view exponent;
  // The exponent must be digits with at most one sign. For example, "1,5e+3" keeps "+3".
  if (const std::size_t e = text.find_first_of("eE"); e != std::string_view::npos) {
    exponent = text.substr(e + 1);
    text = text.substr(0, e);
    const std::string_view digits = !exponent.empty() && (exponent.front() == '-' || exponent.front() == '+')
                                        ? exponent.substr(1)
                                        : exponent;
    if (digits.empty() || !AllDigits(digits)) return std::nullopt;
  }
  std::string_view fraction;
  bool hasFraction = false;
  // With "," as decimal and "." as thousands separator, "-1.234,5" becomes "-1234.5" before
  // from_chars.
  if (const std::size_t d = settings.DecimalSeparator.empty() ? std::string_view::npos
                                                              : text.find(settings.DecimalSeparator);
      d != std::string_view::npos) {
    fraction = text.substr(d + settings.DecimalSeparator.size());
    text = text.substr(0, d);
    hasFraction = true;
    if (!AllDigits(fraction)) return std::nullopt;
  }
  const std::optional<std::string> integer = IntegerDigits(text, settings.ThousandSeparator);
  // Refuses text with neither integer nor fraction digits, such as a lone separator or a bare
  // sign.
  if (!integer || (integer->empty() && fraction.empty())) return std::nullopt;
  number += *integer;
  if (hasFraction) {
    number += '.';
    number.append(fraction);
  }
  if (!exponent.empty()) {
    number += 'e';
    number.append(exponent);
  }
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
  return value;
}

TCustom3DPalette ReadPaletteFile(const std::string& fileName, const TFormatSettings& settings) {
  const std::string text = ReadWhole(fileName);
  TCustom3DPalette entries;
  bool commented = false;
  std::size_t start = 0;
  // Every line is counted, blank and comment ones too, so a message names the line as it stands in
  // the file. A '\r' before '\n' is removed by Trim.
  for (int lineNumber = 1; start < text.size(); ++lineNumber) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = Trim(std::string_view(text).substr(start, end - start));
    start = end + 1;
    if (line.empty()) continue;
    if (line.starts_with("//")) {
      commented = true;
      continue;
    }
    // Colour and value are split at the first space only. A line with only a tab between them has
    // no space and is reported as bad.
    const std::size_t blank = line.find(' ');
    const std::optional<TColor> color =
        blank == std::string_view::npos ? std::nullopt : ParseColor(Trim(line.substr(0, blank)));
    const std::optional<double> value =
        blank == std::string_view::npos ? std::nullopt : ParsePaletteValue(Trim(line.substr(blank + 1)), settings);
    if (!color || !value) Fail(QuilFormat(QuilMsg_PaletteFileLine, fileName, std::to_string(lineNumber)));
    // A file may hold at most kMaxPaletteSteps entries.
    if (entries.size() == static_cast<std::size_t>(kMaxPaletteSteps))
      Fail(QuilFormat(QuilMsg_PaletteFileTooMany, fileName, std::to_string(kMaxPaletteSteps)));
    entries.push_back({*value, *color, {}});
  }
  // A file of comments alone gives an empty palette without error; one with no lines, or only
  // blank ones, fails.
  if (entries.empty() && !commented) Fail(QuilFormat(QuilMsg_PaletteFileEmpty, fileName));
  return entries;
}

void WritePaletteFile(const std::string& fileName, const TCustom3DPalette& palette, const TFormatSettings& settings) {
  // The header starts with "//", so reading skips it.
  std::string text = "// " + QuilMsg_Color + ' ' + QuilMsg_UpToValue + '\n';
  for (const TGridPalette& entry : palette) {
    // Written as a signed 32-bit number, so colours above 0x7FFFFFFF come out negative, as
    // ParseColor reads them.
    text += std::to_string(static_cast<int32_t>(entry.Color));
    text += ' ';
    // Formatted with the given settings, whose separators a later read must match.
    text += FloatToStr(entry.UpToValue, settings);
    text += '\n';
  }
  try {
    WriteUserFile(fileName, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  } catch (const EUserFileError& e) {
    Fail(QuilFormat(QuilMsg_PaletteFileWrite, fileName, e.Reason()));
  }
}

}  // namespace quil
