/*
 * Defines chart_snapshot's picture and program options and turns a command line into
 * TSnapshotOptions. The option tables are grouped in kGroups, which both the parser (through
 * OptionsOf) and the help text read. ParseSnapshotOptions passes each option to the data-file,
 * view and contour takers before its own. It then checks the combinations and reads the operands:
 * the output file unless --output gave it, and an optional width and height.
 */
#include "snapshot/snapshot_options.h"

#include <array>
#include <charconv>
#include <optional>
#include <string_view>

#include "view/option_help.h"
#include "view/option_values.h"

namespace quil {

namespace {

constexpr std::array<TOptionDefinition, 5> kPictureOptions{{
    TOptionDefinition("size", 's')
        .Takes("WxH")
        .Says("picture size, 1 to 16384 each (default: the chart's own size, 913x705 for the main window); "
              "WIDTH HEIGHT after OUT, or --width and --height, say the same"),
    TOptionDefinition("width").Takes("PIXELS").Says("the picture's width (with --height)"),
    TOptionDefinition("height").Takes("PIXELS").Says("the picture's height (with --width)"),
    TOptionDefinition("output", 'o').Takes("FILE").Says("the output file (instead of OUT)"),
    TOptionDefinition("canvas")
        .Takes("CLASS")
        .Says("draw with this canvas: TGDIPlusCanvas (anti-aliased) or TQuilCanvas3D (plain); by default the chart's "
              "own"),
}};

constexpr std::array<TOptionDefinition, 4> kProgramOptions{{
    TOptionDefinition("form").Takes("FILE").Says("draw the chart of a stored window description"),
    TOptionDefinition("save-form").Takes("FILE").Says("store the window that was drawn as a description"),
    TOptionDefinition("help", 'h').Says("show this help and exit"),
    TOptionDefinition("version", 'V').Says("show the version and exit"),
}};

const std::array<TOptionGroup, 5> kGroups{{
    {"Data file", DataFileOptionTable()},
    {"Chart", ViewOptionTable()},
    {"Contours", ContourOptionTable()},
    {"Picture", kPictureOptions},
    {"Windows and program", kProgramOptions},
}};

constexpr std::array<std::string_view, 2> kCanvasNames{"TGDIPlusCanvas", "TQuilCanvas3D"};

std::optional<int> ParseSide(std::string_view text) {
  int value = 0;
  // from_chars takes no '+' sign or spaces, and the whole text must be read, so "12px" and " 12"
  // fail; "-5", "0" and values above kMaxSnapshotSide fail the range check.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > kMaxSnapshotSide)
    return std::nullopt;
  return value;
}

std::string SideRange() { return "a size is a whole number from 1 to " + std::to_string(kMaxSnapshotSide); }

int Side(std::string_view option, std::string_view text) {
  const auto value = ParseSide(text);
  if (!value) BadOptionValue(option, text, SideRange());
  return *value;
}

void TakeSize(std::string_view text, TSnapshotOptions& options) {
  const std::size_t x = text.find('x');
  // Only the first 'x' splits: "913x705" gives 913 and 705, while "913x" leaves an empty height
  // that ParseSide rejects.
  if (x == std::string_view::npos) BadOptionValue("size", text, "WIDTHxHEIGHT, for example 913x705");
  const auto width = ParseSide(text.substr(0, x));
  const auto height = ParseSide(text.substr(x + 1));
  if (!width || !height) BadOptionValue("size", text, SideRange());
  options.Width = *width;
  options.Height = *height;
}

void TakeOption(const TParsedOption& o, TSnapshotOptions& options) {
  // The shared tables take their options first; a name none of them claims falls to the chain
  // below, and one that it does not know either, such as help or version, changes nothing.
  if (TakeDataFileOption(o, options.Data) || TakeViewOption(o, options.View) || TakeContourOption(o, options.Contour))
    return;
  const std::string_view name = o.Long;
  if (name == "form") options.Form.FormFile = o.Value;
  else if (name == "save-form") options.Form.SaveFormFile = o.Value;
  else if (name == "size") TakeSize(o.Value, options);
  else if (name == "width") options.Width = Side(name, o.Value);
  else if (name == "height") options.Height = Side(name, o.Value);
  else if (name == "output") options.Output = o.Value;
  else if (name == "canvas") options.Canvas = kCanvasNames[OptionChoice(o, kCanvasNames)];
}

void TakeOperands(const std::vector<std::string>& operands, TSnapshotOptions& options) {
  std::size_t next = 0;
  // Without --output the first operand is the output file; with it, every operand counts toward
  // the size.
  if (options.Output.empty()) {
    if (operands.empty()) throw EUsageError("no output file");
    options.Output = operands[next++];
  }
  const std::size_t left = operands.size() - next;
  if (left == 0) return;
  // "out.png 800 600" gives an 800 by 600 picture; "out.png 800" leaves one operand and fails.
  if (left != 2) throw EUsageError("give both WIDTH and HEIGHT, or neither");
  // Operand sizes are taken after the options, so they replace a --size, or a --width and
  // --height, given on the line.
  options.Width = Side("width", operands[next]);
  options.Height = Side("height", operands[next + 1]);
}

}  // namespace

std::span<const TOptionGroup> SnapshotOptionGroups() { return kGroups; }

TSnapshotOptions ParseSnapshotOptions(int argc, const char* const* argv) {
  const TCommandLine line = ParseCommandLine(argc, argv, OptionsOf(kGroups));
  TSnapshotOptions options;
  // Help and version win over anything else on the line, even what would be an error.
  options.Help = line.Has("help");
  options.Version = line.Has("version");
  if (options.Help || options.Version) return options;
  // Options are taken in the order given, so a later --width replaces an earlier one.
  for (const TParsedOption& o : line.Options) TakeOption(o, options);
  CheckDataFileOptions(line);
  CheckContourOptions(line);
  // Checked on what the line held, not on the values: --size together with a --width of any value
  // fails.
  if (line.Has("size") && (line.Has("width") || line.Has("height")))
    throw EUsageError("--size and --width or --height exclude each other");
  // A width without a height, or the reverse, fails before the operands are read; zero stands for
  // the chart's own size.
  if ((options.Width == 0) != (options.Height == 0)) throw EUsageError("give both the width and the height");
  TakeOperands(line.Operands, options);
  return options;
}

std::string SnapshotUsageLine() { return "usage: chart_snapshot [OPTION...] OUT.png|OUT.svg|OUT.pdf [WIDTH HEIGHT]"; }

std::string SnapshotHelp() {
  return SnapshotUsageLine() + R"(
Draws the program's chart without a display and writes it to OUT: a PNG, or an
SVG or PDF drawn as vectors, as the name's extension says.

)" + FormatOptionHelp(kGroups) +
         "\n" + DataFileHelp() + R"(
Exit status: 0 when the picture was written, 1 when it could not be (a message
on stderr says why), 2 for a command line it does not accept.
)";
}

}  // namespace quil
