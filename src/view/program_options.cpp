/*
 * Parses the program's command line against every option group the help lists, and builds its help
 * text from the same groups. Each parsed option goes first to the data-file, view and contour
 * takers, then to the program's own options; the cross-option checks and the placing of the lone
 * operand as the data file follow.
 */
#include "view/program_options.h"

#include <array>

#include "view/option_help.h"

namespace quil {

namespace {

constexpr std::array<TOptionDefinition, 4> kProgramOptions{{
    TOptionDefinition("form").Takes("FILE").Says("open the window a stored description file describes"),
    TOptionDefinition("watch").Says("read FILE again whenever it changes on disk, keeping the view"),
    TOptionDefinition("help", 'h').Says("show this help and exit"),
    TOptionDefinition("version", 'V').Says("show the version and exit"),
}};

const std::array<TOptionGroup, 4> kGroups{{
    {"Data file (FILE may also stand alone)", DataFileOptionTable()},
    {"Chart", ViewOptionTable()},
    {"Contours", ContourOptionTable()},
    {"Program", kProgramOptions},
}};

void TakeOption(const TParsedOption& o, TProgramOptions& options) {
  // The first taker that claims an option keeps it; the program's own options are matched only
  // when all three decline.
  if (TakeDataFileOption(o, options.Data) || TakeViewOption(o, options.View) || TakeContourOption(o, options.Contour))
    return;
  if (o.Long == "help") options.Help = true;
  else if (o.Long == "version") options.Version = true;
  else if (o.Long == "form") options.FormFile = o.Value;
  else if (o.Long == "watch") options.Watch = true;
}

}  // namespace

std::span<const TOptionGroup> ProgramOptionGroups() { return kGroups; }

TProgramOptions ParseProgramOptions(int argc, const char* const* argv) {
  const TCommandLine line = ParseCommandLine(argc, argv, OptionsOf(kGroups));
  TProgramOptions options;
  // Help and version win over anything else on the line, even what would be an error.
  options.Help = line.Has("help");
  options.Version = line.Has("version");
  // Returning before any taker runs means no option value is checked, so a bad value beside --help
  // still shows the help.
  if (options.Help || options.Version) return options;
  for (const TParsedOption& o : line.Options) TakeOption(o, options);
  CheckDataFileOptions(line);
  CheckContourOptions(line);
  if (line.Operands.size() > 1) throw EUsageError("more than one data file");
  if (line.Operands.size() == 1) {
    // Data.File is set here only if an option took it; an operand beside it is a second data file.
    if (!options.Data.File.empty()) throw EUsageError("more than one data file");
    options.Data.File = line.Operands.front();
  }
  // Checked after the operand is placed, so a lone FILE satisfies --watch.
  if (options.Watch && options.Data.File.empty()) throw EUsageError("--watch needs a data file");
  return options;
}

std::string ProgramUsageLine() { return "usage: quilchart [OPTION...] [FILE]"; }

std::string ProgramHelp() {
  return ProgramUsageLine() + "\nOpens the chart window; with FILE, its surface Series1 shows the data in FILE.\n\n" +
         FormatOptionHelp(kGroups) + "\n" + DataFileHelp() + R"(
Exit status: 0 after the window closes, 1 when the window cannot be opened or
FILE cannot be read (a message on stderr says why), 2 for a command line it does
not accept.
)";
}

}  // namespace quil
