#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/surface_data.h"

namespace quil {

// The line without its comment ("#" to the end, outside quotes) and without blanks at both ends
// (tabs only when the line holds nothing else).
std::string_view DataContent(std::string_view line);

// The separator a data line uses: a semicolon, else a comma, else a tab when the line has tabs
// but no blanks between its values, else blanks. Quoted text is not looked at.
TFieldSeparator FindFieldSeparator(std::string_view content);

// The fields of content, each trimmed and still quoted as written: at each separator (an empty
// field stays: it is a hole), or at runs of blanks and tabs. A separator inside double quotes
// is part of the field.
void SplitDataFields(std::string_view content, TFieldSeparator separator, std::vector<std::string_view>& fields);

// The field without the double quotes around it, doubled quotes inside read as one.
std::string UnquotedField(std::string_view field);

// How the numbers of a file are written.
struct TNumberSpelling {
  // "," is the decimal mark (semicolon-separated files written where it is).
  bool DecimalComma = false;
  // A field written so is a hole, besides "", "NA" and nan in any case.
  std::string Missing;
};

// A whole decimal number with an optional sign and exponent, or nan / inf / infinity in any
// case, quoted or not; NaN for a missing value; none for anything else, and for a finite number
// written beyond the range of a double.
std::optional<double> ParseDataNumber(std::string_view field, const TNumberSpelling& spelling = {});

// A first line is a header when none of its fields, at any separator, is a number written
// without quotes, or when it begins with a separator (the empty name of a column of row names).
bool IsHeaderLine(std::string_view content);

}  // namespace quil
