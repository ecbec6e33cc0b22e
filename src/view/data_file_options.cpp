/*
 * Defines the data-file options both programs share and turns them into a TDataFileOptions. The
 * caller passes each parsed option to TakeDataFileOption, which fills the file name and the read
 * settings. It then calls CheckDataFileOptions once on the whole line, since that check needs
 * every option, and finally ReadDataFile. DataFileOptionTable and DataFileHelp give the option
 * list and the help text.
 */
#include "view/data_file_options.h"

#include <array>
#include <charconv>

#include "view/option_values.h"

namespace quil {

namespace {

// TakeDataFileOption matches on these long names, so any name added here needs a branch there.
// Without one, the option is handed back as belonging to another table.
constexpr std::array<TOptionDefinition, 8> kDataFileOptions{{
    TOptionDefinition("data", 'd').Takes("FILE").Says("show the surface in FILE"),
    TOptionDefinition("points").Says("read FILE as points, whatever its count of values a line"),
    TOptionDefinition("matrix").Says("read FILE as a matrix of heights, whatever its count of values a line"),
    TOptionDefinition("columns")
        .Takes("X,Y,H")
        .Says("read points from these three columns (x, y, height): numbers from 1 or names of the header "
              "line, as gnuplot's using; default 1,2,3"),
    TOptionDefinition("index").Takes("N").Says(
        "show only data set N (from 0; data sets are separated by two blank lines)"),
    TOptionDefinition("missing").Takes("TEXT").Says("a value written TEXT is a hole (as nan, NA and an empty field are)"),
    TOptionDefinition("separator")
        .Takes("SEP")
        .Says("values are separated by SEP: comma, semicolon, tab or blank (default: found from the first data line)"),
    TOptionDefinition("grid").Takes("COLSxROWS").Says(
        "resample scattered points onto a grid of COLS x ROWS over their x and y range, linearly over their "
        "Delaunay triangulation (outside their hull: holes)"),
}};

// Parallel to kSeparators: the index OptionChoice returns for a name here picks the separator at
// the same place, so both arrays must keep the same order.
constexpr std::array<std::string_view, 4> kSeparatorNames{"comma", "semicolon", "tab", "blank"};
constexpr std::array<TFieldSeparator, 4> kSeparators{TFieldSeparator::Comma, TFieldSeparator::Semicolon,
                                                     TFieldSeparator::Tab, TFieldSeparator::Blank};

// Splits on every comma and keeps empty pieces, so only exactly three non-empty pieces pass.
// "1,2,3" and "x,y,h" pass; "1,2", "1,,3" and "1,2,3," go to BadOptionValue.
std::vector<std::string> ColumnSpecs(const TParsedOption& option) {
  std::vector<std::string> wanted;
  std::string_view rest = option.Value;
  for (;;) {
    const std::size_t comma = rest.find(',');
    wanted.emplace_back(rest.substr(0, comma));
    if (comma == std::string_view::npos) break;
    // Drops the piece and its comma; the last piece is taken when find gives npos.
    rest.remove_prefix(comma + 1);
  }
  if (wanted.size() != 3 || wanted[0].empty() || wanted[1].empty() || wanted[2].empty())
    BadOptionValue(option.Long, option.Value, "three columns X,Y,H, each a number from 1 or a header name");
  return wanted;
}

// "COLSxROWS": the sizes themselves are checked by the reader against the grid limit.
void TakeGridSize(const TParsedOption& option, TDataReadOptions& read) {
  const std::string& text = option.Value;
  // The first 'x' or 'X' splits the text, so "200x150" gives 200 columns and 150 rows, while
  // "200x" leaves an empty part that fails.
  const std::size_t x = text.find_first_of("xX");
  const auto whole = [](std::string_view part, int& value) {
    // Demands that from_chars consume the whole part and yield at least 1, so "20a", "0" and "-3"
    // are rejected; a leading '+' is not accepted by from_chars either.
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    return !part.empty() && error == std::errc() && end == part.data() + part.size() && value >= 1;
  };
  if (x == std::string::npos || !whole(std::string_view(text).substr(0, x), read.GridColumns) ||
      !whole(std::string_view(text).substr(x + 1), read.GridRows))
    BadOptionValue(option.Long, text, "COLSxROWS, two whole numbers from 1 such as 200x150");
}

}  // namespace

std::span<const TOptionDefinition> DataFileOptionTable() { return kDataFileOptions; }

// Returns false for a long name of another table so the caller can try the next one. A repeated
// option overwrites the earlier value.
bool TakeDataFileOption(const TParsedOption& option, TDataFileOptions& options) {
  TDataReadOptions& read = options.Read;
  if (option.Long == "data") options.File = option.Value;
  else if (option.Long == "points") read.Form = TDataForm::Points;
  else if (option.Long == "matrix") read.Form = TDataForm::Matrix;
  else if (option.Long == "columns") read.Columns = ColumnSpecs(option);
  else if (option.Long == "index") read.Index = OptionWholeNumber(option, 0, 1 << 30);
  else if (option.Long == "missing") read.Missing = option.Value;
  else if (option.Long == "separator")
    read.Separator = kSeparators[OptionChoice(option, kSeparatorNames)];
  else if (option.Long == "grid") TakeGridSize(option, read);
  else return false;
  return true;
}

// Needs the complete line, because Has sees every option given, whatever its order.
void CheckDataFileOptions(const TCommandLine& line) {
  if (line.Has("points") && line.Has("matrix")) throw EUsageError("--points and --matrix exclude each other");
  if (line.Has("matrix") && line.Has("columns")) throw EUsageError("--columns picks the columns of points, not of a matrix");
  if (line.Has("matrix") && line.Has("grid")) throw EUsageError("--grid resamples points, not a matrix");
}

std::string DataFileHelp() {
  return R"(A data file holds points, one a line: x, y, height (x and y place it, the height
is drawn up), or a matrix of heights, one grid row a line (x is the column, y
the row); or it is a 2-D NumPy array (.npy), read as a matrix. Three values a
line are points, any other count a matrix (four to nine values a line in at
least twice as many lines could be points: a note on stderr names --points).
Values are separated by semicolons, commas, tabs or blanks, found from the first
data line; a semicolon file may write "," as its decimal mark. Fields may be
quoted as CSV writers quote them. '#' starts a comment; a first line without
numbers is a header, whose names --columns may use. nan, NA, an empty field and
--missing TEXT are holes. One blank line is nothing (gnuplot's scan lines); two
separate data sets, each drawn as a surface of its own and named by the comment
line above it (--index picks one). A matrix whose header begins with an empty
name, or is one name short (R's write.csv, pandas' to_csv), has row names in its
first column: header and row names place the columns and rows when they are
numbers. Points must form a grid (each x with each y, at least a quarter of the
places filled); scattered points need --grid.
)";
}

TSurfaceDataSets ReadDataFile(const TDataFileOptions& options) { return ReadSurfaceDataSets(options.File, options.Read); }

}  // namespace quil
