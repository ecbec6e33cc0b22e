/*
 * Turns option groups into help text: OptionSynopsis renders an option's flags and value name,
 * FormatOptionHelp pads that to a fixed description column, and WrapText flows the description to
 * 79 columns with later lines indented to that column, so all descriptions line up.
 */
#include "view/option_help.h"

namespace quil {

namespace {

constexpr std::size_t kLineWidth = 79;
// Where descriptions start: two spaces, the synopsis, and room to spare.
constexpr std::size_t kDescriptionColumn = 27;

}  // namespace

std::string OptionSynopsis(const TOptionDefinition& definition) {
  // Four spaces stand in for "-x, " so long names line up.
  std::string synopsis = definition.Short ? std::string("-") + definition.Short + ", " : std::string("    ");
  synopsis += "--";
  synopsis += definition.Long;
  if (definition.TakesValue()) {
    synopsis += ' ';
    synopsis += definition.ValueName;
  }
  return synopsis;
}

std::string WrapText(std::string_view text, std::size_t width, std::size_t indent) {
  std::string wrapped;
  // Starts at indent because the caller has already padded the first line out to that column.
  std::size_t lineLength = indent;
  bool lineEmpty = true;
  while (!text.empty()) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    text.remove_prefix(start);
    const std::size_t end = std::min(text.find(' '), text.size());
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(end);
    // A word never leaves an empty line, so one longer than width minus indent stands alone and
    // overruns.
    if (!lineEmpty && lineLength + 1 + word.size() > width) {
      wrapped += '\n';
      wrapped.append(indent, ' ');
      lineLength = indent;
      lineEmpty = true;
    }
    if (!lineEmpty) {
      wrapped += ' ';
      ++lineLength;
    }
    wrapped += word;
    lineLength += word.size();
    lineEmpty = false;
  }
  return wrapped;
}

std::string FormatOptionHelp(std::span<const TOptionGroup> groups) {
  std::string help;
  for (const TOptionGroup& group : groups) {
    if (!help.empty()) help += '\n';
    help += group.Heading;
    help += ":\n";
    for (const TOptionDefinition& definition : group.Options) {
      std::string line = "  " + OptionSynopsis(definition);
      // Example: "  -d, --data FILE" has 17 characters and gets 10 spaces; a synopsis leaving
      // fewer than two spaces before column 27 moves its description to the next line.
      if (line.size() + 2 > kDescriptionColumn) {
        line += '\n';
        line.append(kDescriptionColumn, ' ');
      } else {
        line.append(kDescriptionColumn - line.size(), ' ');
      }
      help += line + WrapText(definition.Description, kLineWidth, kDescriptionColumn) + '\n';
    }
  }
  return help;
}

}  // namespace quil
