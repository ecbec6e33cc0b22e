/*
 * Turns the three columns a user names for x, y and height into 0-based field numbers and a text
 * for messages. FindPointColumns looks each name up among the header's names first, then reads it
 * as a 1-based number; ColumnNumber and HeaderList serve only that lookup and its errors.
 */
#include "data/point_columns.h"

#include <algorithm>
#include <charconv>

#include "core/exceptions.h"
#include "core/messages.h"
#include "data/data_file_error.h"

namespace quil {

namespace {

// Columns are counted from 1, as gnuplot's "using" and awk count them.
int ColumnNumber(const std::string& column) {
  // Gives 0 for text that is not wholly a number, e.g. "x" or "2a", so the caller's minus one
  // makes it -1 and refuses it; "3" gives 3.
  int number = 0;
  const auto [end, error] = std::from_chars(column.data(), column.data() + column.size(), number);
  return error == std::errc() && end == column.data() + column.size() ? number : 0;
}

std::string HeaderList(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  return list;
}

}  // namespace

TPointColumns FindPointColumns(const std::vector<std::string>& wanted, const std::vector<std::string>& headerNames,
                               const std::string& fileName) {
  TPointColumns columns;
  if (wanted.empty()) return columns;
  if (wanted.size() != 3) throw EQuilError("Points are read from three columns: x, y and height");
  std::string numbers;
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string& column = wanted[i];
    const auto named = std::find(headerNames.begin(), headerNames.end(), column);
    // A header name wins over a number, so with the header "a, b, 2" the column "2" is index 2.
    // Numbers are not checked against the field count.
    int index = named != headerNames.end() ? static_cast<int>(named - headerNames.begin()) : ColumnNumber(column) - 1;
    if (index < 0) {
      // Without a header only a number can name a column, so that message is about numbers; with
      // one, the header's names are listed.
      if (headerNames.empty())
        throw EDataFileError(QuilFormat(QuilMsg_DataFileColumnNumber, fileName, column), fileName, 0);
      throw EDataFileError(QuilFormat(QuilMsg_DataFileNoColumn, fileName, column, HeaderList(headerNames)), fileName, 0);
    }
    columns.Index[i] = index;
    numbers += (i == 0 ? "" : ", ") + std::to_string(index + 1);
  }
  columns.Described = "x, y, height: columns " + numbers;
  return columns;
}

}  // namespace quil
