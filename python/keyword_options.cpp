/*
 * Maps a dict of Python keywords onto the command-line option tables. Each key becomes a long
 * option name and is looked up in the table; its value is checked for type and turned into the
 * option's text. The resulting parsed command line goes to the same Take and Check functions the
 * programs use. Usage errors from those functions are raised again as ValueError, naming the
 * keyword instead of the option. Unknown keywords and wrongly typed values raise TypeError before
 * any option is taken. The same tables also produce the keyword lists and the docstring lines.
 */
#include "keyword_options.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

namespace py = pybind11;

namespace quil::python {

namespace {

// wire_frame becomes wire-frame; KeywordName does the reverse.
std::string OptionName(std::string keyword) {
  std::replace(keyword.begin(), keyword.end(), '_', '-');
  return keyword;
}

std::string KeywordName(std::string_view option) {
  std::string keyword(option);
  std::replace(keyword.begin(), keyword.end(), '-', '_');
  return keyword;
}

// The option named left is never found, so a keyword naming it counts as unknown: read() takes its
// file as path, not as data=.
const TOptionDefinition* FindOption(std::span<const TOptionDefinition> table, const std::string& name,
                                    std::string_view left) {
  for (const TOptionDefinition& definition : table)
    if (definition.Long == name && definition.Long != left) return &definition;
  return nullptr;
}

// bool is a subclass of int, and so a Real, which is why both kinds of bool are excluded
// explicitly.
bool IsNumber(const py::handle& value) {
  // Any real number (numpy's scalars too), but not True or False.
  return py::isinstance(value, py::module_::import("numbers").attr("Real")) && !py::isinstance<py::bool_>(value) &&
         !py::isinstance(value, py::module_::import("numpy").attr("bool_"));
}

// An option whose value is a list ("A,B,...") takes a sequence too: contour_levels=[1, 2.5, 4].
std::string ListText(const std::string& keyword, const py::handle& value) {
  std::string text;
  // Each item is written with str(): [1, 2.5, 4] becomes "1,2.5,4". An empty sequence gives empty
  // text.
  for (const py::handle item : py::reinterpret_borrow<py::iterable>(value)) {
    if (!IsNumber(item) && !py::isinstance<py::str>(item)) throw py::type_error(keyword + "= takes numbers or text in its list");
    if (!text.empty()) text += ',';
    text += py::str(item).cast<std::string>();
  }
  return text;
}

std::string ValueText(const TOptionDefinition& definition, const py::handle& value) {
  const std::string keyword = KeywordName(definition.Long);
  // A comma in ValueName marks a list option. Strings are iterable too, so they are excluded here
  // and passed on as the text itself.
  const bool list = definition.ValueName.find(',') != std::string_view::npos;
  if (list && !py::isinstance<py::str>(value) && py::isinstance<py::iterable>(value)) return ListText(keyword, value);
  const bool number = IsNumber(value);
  // A TEXT option takes only str. Any other option takes a number or str, e.g. zoom=2 or zoom="2",
  // and its range is left to the Take functions.
  const bool text = definition.ValueName == "TEXT";
  if (text ? !py::isinstance<py::str>(value) : !number && !py::isinstance<py::str>(value))
    throw py::type_error(keyword + "= takes " + (text ? "text" : "a number or text"));
  return py::str(value).cast<std::string>();
}

std::vector<TOptionDefinition> SurfaceOptionTable() {
  // View options come before contour options. This order decides which definition FindOption finds
  // first and the order of the keyword lists and help lines.
  std::vector<TOptionDefinition> table(ViewOptionTable().begin(), ViewOptionTable().end());
  table.insert(table.end(), ContourOptionTable().begin(), ContourOptionTable().end());
  return table;
}

std::vector<std::string> Keywords(std::span<const TOptionDefinition> table, std::string_view left = {}) {
  std::vector<std::string> keywords;
  for (const TOptionDefinition& definition : table)
    if (definition.Long != left) keywords.push_back(KeywordName(definition.Long));
  return keywords;
}

std::string KeywordHelp(std::span<const TOptionDefinition> table, std::initializer_list<std::string_view> except) {
  std::string help;
  for (const TOptionDefinition& definition : table) {
    if (std::find(except.begin(), except.end(), definition.Long) != except.end()) continue;
    // A flag is documented as name=True, e.g. wire_frame=True.
    help += KeywordName(definition.Long) + "=" + (definition.TakesValue() ? std::string(definition.ValueName) : "True") +
            ": " + std::string(definition.Description) + "\n";
  }
  return help;
}

// The keywords as a parsed command line of the table's options; left is an option of the table
// that is not a keyword.
TCommandLine AsCommandLine(const py::dict& keywords, std::span<const TOptionDefinition> table, std::string_view left = {}) {
  TCommandLine line;
  // Keys are handled in the dict's order.
  for (const auto& [key, value] : keywords) {
    const std::string keyword = py::str(key).cast<std::string>();
    const TOptionDefinition* definition = FindOption(table, OptionName(keyword), left);
    // The same wording Python uses for an unknown keyword argument.
    if (!definition) throw py::type_error("unexpected keyword argument '" + keyword + "'");
    // None is skipped before the type checks, so any option can be left unset.
    if (value.is_none()) continue;
    if (!definition->TakesValue()) {
      // Only a Python bool is accepted. False adds nothing, the same as an absent flag.
      if (!py::isinstance<py::bool_>(value)) throw py::type_error(keyword + "= takes True or False");
      if (value.cast<bool>()) line.Options.push_back({definition->Long, {}});
      continue;
    }
    line.Options.push_back({definition->Long, ValueText(*definition, value)});
  }
  return line;
}

// The tables' messages name the command-line option ("--zoom 0: a number from 1 to 10000");
// here it is the keyword ("zoom=0: ...").
[[noreturn]] void RaiseAsKeyword(const EUsageError& error, const TCommandLine& line) {
  std::string message = error.what();
  for (const TParsedOption& option : line.Options) {
    // The trailing space stops --zoom from matching a message about an option whose name only
    // begins with zoom. A message that names no given option is raised unchanged.
    const std::string prefix = "--" + std::string(option.Long) + " ";
    if (message.starts_with(prefix)) {
      message = KeywordName(option.Long) + "=" + message.substr(prefix.size());
      break;
    }
  }
  throw py::value_error(message);
}

}  // namespace

TSurfaceOptions SurfaceOptionsFromKeywords(const py::dict& keywords) {
  const std::vector<TOptionDefinition> table = SurfaceOptionTable();
  // AsCommandLine runs outside the try, so its TypeErrors reach Python unchanged.
  const TCommandLine line = AsCommandLine(keywords, table);
  TSurfaceOptions options;
  try {
    for (const TParsedOption& option : line.Options)
      if (!TakeViewOption(option, options.View)) TakeContourOption(option, options.Contour);
    CheckContourOptions(line);
  } catch (const EUsageError& error) {
    RaiseAsKeyword(error, line);
  }
  return options;
}

TDataFileOptions ReaderOptionsFromKeywords(const std::string& path, const py::dict& keywords) {
  const TCommandLine line = AsCommandLine(keywords, DataFileOptionTable(), "data");
  TDataFileOptions options;
  options.File = path;
  try {
    // The checks across options run before any single option is taken.
    CheckDataFileOptions(line);
    for (const TParsedOption& option : line.Options) TakeDataFileOption(option, options);
  } catch (const EUsageError& error) {
    std::string message = error.what();
    // "--points and --matrix exclude each other"
    for (std::size_t at = message.find("--"); at != std::string::npos; at = message.find("--"))
      message.erase(at, 2);
    throw py::value_error(message);
  }
  return options;
}

std::vector<std::string> SurfaceKeywords() { return Keywords(SurfaceOptionTable()); }

std::vector<std::string> ReaderKeywords() { return Keywords(DataFileOptionTable(), "data"); }

std::string SurfaceKeywordHelp(std::initializer_list<std::string_view> except) {
  return KeywordHelp(SurfaceOptionTable(), except);
}

std::string ReaderKeywordHelp() { return KeywordHelp(DataFileOptionTable(), {"data"}); }

}  // namespace quil::python
