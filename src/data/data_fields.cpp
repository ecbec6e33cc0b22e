/*
 * Parses one line of a text data file. DataContent strips the comment and outer blanks and yields
 * the content that FindFieldSeparator, SplitDataFields and IsHeaderLine take. ParseDataNumber and
 * UnquotedField then turn single fields into a number or a text. Fields are string_views into the
 * caller's line, which must outlive them. Everywhere, a quote toggles the quoted state, so
 * separators, '#' and blanks inside quotes stay part of a field.
 */
#include "data/data_fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace quil {

namespace {

// The newline is not counted as a blank.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v' || c == '\r'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

char SeparatorChar(TFieldSeparator separator) {
  switch (separator) {
    case TFieldSeparator::Comma: return ',';
    case TFieldSeparator::Semicolon: return ';';
    case TFieldSeparator::Tab: return '\t';
    // Blank, like any other value, maps to 0, which SplitDataFields takes as splitting at runs of
    // blanks.
    default: return 0;
  }
}

// The end of the field that starts at i: the next unquoted stop character (a doubled quote
// inside quotes is one quote, and stays inside).
template <typename IsStop>
std::size_t FieldEnd(std::string_view content, std::size_t i, IsStop isStop) {
  bool quoted = false;
  for (; i < content.size(); ++i) {
    const char c = content[i];
    // A doubled quote toggles the state twice and leaves it as it was. In "a,""b",c with a comma
    // stop, the first comma is quoted and only the one before c ends the field.
    if (c == '"') quoted = !quoted;
    else if (!quoted && isStop(c)) break;
  }
  return i;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // Setting bit 0x20 folds ASCII capitals onto lower case, e.g. 'N' | 0x20 == 'n'; here
           // it is used only against the letters of "nan".
           return (x | 0x20) == (y | 0x20);
         });
}

std::string_view InsideQuotes(std::string_view field) {
  if (field.size() >= 2 && field.front() == '"' && field.back() == '"') return Trim(field.substr(1, field.size() - 2));
  return field;
}

std::optional<double> ParsePlainNumber(std::string_view text) {
  // from_chars takes a minus but no plus; "+-1" must stay wrong.
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    // Only one plus is taken off, so "++1" is refused as well. A lone "+" is left empty and is
    // refused on the next line.
    if (text.starts_with('-') || text.starts_with('+')) return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  double value = 0;
  // from_chars takes no leading blanks and, in its default format, also reads inf and nan. Any
  // text left unread makes the field no number, e.g. "1.5x".
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string_view DataContent(std::string_view line) {
  // Cuts at the first '#' outside quotes: "1 2 # note" keeps "1 2 " before the trimming below.
  line = line.substr(0, FieldEnd(line, 0, [](char c) { return c == '#'; }));
  // Tabs at either end may be empty fields of a tab-separated line; a line of blanks is empty.
  const auto notTab = [](char c) { return IsBlank(c) && c != '\t'; };
  while (!line.empty() && notTab(line.front())) line.remove_prefix(1);
  while (!line.empty() && notTab(line.back())) line.remove_suffix(1);
  // A line of only blanks and tabs, e.g. two tabs, gives an empty view.
  return std::all_of(line.begin(), line.end(), IsBlank) ? std::string_view() : line;
}

TFieldSeparator FindFieldSeparator(std::string_view content) {
  bool comma = false;
  bool tab = false;
  bool blankBetween = false;
  bool quoted = false;
  for (const char c : content) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    // A semicolon outside quotes decides at once, and a comma wins over tabs. Tabs count only when
    // no space appears outside quotes, so "1<tab>2 3" is split at blanks.
    if (c == ';') return TFieldSeparator::Semicolon;
    comma = comma || c == ',';
    tab = tab || c == '\t';
    blankBetween = blankBetween || c == ' ';
  }
  if (comma) return TFieldSeparator::Comma;
  return tab && !blankBetween ? TFieldSeparator::Tab : TFieldSeparator::Blank;
}

void SplitDataFields(std::string_view content, TFieldSeparator separator, std::vector<std::string_view>& fields) {
  fields.clear();
  const char stop = SeparatorChar(separator);
  // With a separator character, every occurrence ends a field. "1,,2" gives three fields with an
  // empty middle one, and a trailing comma adds an empty last field. Each field is trimmed.
  if (stop != 0) {
    for (std::size_t i = 0;;) {
      const std::size_t end = FieldEnd(content, i, [stop](char c) { return c == stop; });
      fields.push_back(Trim(content.substr(i, end - i)));
      if (end == content.size()) return;
      i = end + 1;
    }
  }
  // Splitting at blanks: a run of blanks counts as one break, and no empty field is made.
  std::size_t i = 0;
  while (i < content.size()) {
    while (i < content.size() && IsBlank(content[i])) ++i;
    const std::size_t end = FieldEnd(content, i, IsBlank);
    if (end > i) fields.push_back(content.substr(i, end - i));
    i = end;
  }
}

std::string UnquotedField(std::string_view field) {
  if (field.size() < 2 || field.front() != '"' || field.back() != '"') return std::string(field);
  std::string text;
  field = field.substr(1, field.size() - 2);
  for (std::size_t i = 0; i < field.size(); ++i) {
    text += field[i];
    // A doubled quote keeps one of its two characters: "a""b" becomes a"b. The text inside the
    // quotes is not trimmed.
    if (field[i] == '"' && i + 1 < field.size() && field[i + 1] == '"') ++i;
  }
  return text;
}

std::optional<double> ParseDataNumber(std::string_view field, const TNumberSpelling& spelling) {
  const std::string_view text = InsideQuotes(field);
  // Empty, NA and the Missing spelling, with or without quotes, all read as NaN: a missing value
  // rather than a failure.
  if (text.empty() || text == "NA" || (!spelling.Missing.empty() && (text == spelling.Missing || field == spelling.Missing)))
    return std::numeric_limits<double>::quiet_NaN();
  if (EqualsIgnoringCase(text, "nan")) return std::numeric_limits<double>::quiet_NaN();
  // Spreadsheets writing "," as the decimal mark quote such numbers in a comma-separated file.
  const bool quoted = text.size() != field.size();
  // A quoted field with a comma and no point reads the comma as the decimal mark, so a quoted 1,5
  // gives 1.5.
  const bool decimalComma = spelling.DecimalComma || (quoted && text.find('.') == std::string_view::npos);
  if (!decimalComma || text.find(',') == std::string_view::npos) return ParsePlainNumber(text);
  // Numbers are short; a longer field is no number anyway.
  char buffer[64];
  // More than one comma, as in 1,234,5, or more than 64 characters means the field is no number.
  if (text.size() > sizeof buffer || std::count(text.begin(), text.end(), ',') > 1) return std::nullopt;
  std::replace_copy(text.begin(), text.end(), buffer, ',', '.');
  return ParsePlainNumber(std::string_view(buffer, text.size()));
}

bool IsHeaderLine(std::string_view content) {
  // A line starting with a comma or semicolon, or with a tab in a tab-separated line, counts as a
  // header at once.
  if (content.starts_with(',') || content.starts_with(';')) return true;
  if (content.starts_with('\t') && FindFieldSeparator(content) == TFieldSeparator::Tab) return true;
  const auto isStop = [](char c) { return IsBlank(c) || c == ',' || c == ';'; };
  for (std::size_t i = 0; i < content.size();) {
    while (i < content.size() && isStop(content[i])) ++i;
    const std::size_t end = FieldEnd(content, i, isStop);
    const std::string_view field = content.substr(i, end - i);
    // One unquoted field that reads as a plain number makes the line data: "x,y,1" is not a
    // header, while "x y z" and an empty line are.
    if (!field.empty() && field.front() != '"' && ParsePlainNumber(field)) return false;
    i = end;
  }
  return true;
}

}  // namespace quil
