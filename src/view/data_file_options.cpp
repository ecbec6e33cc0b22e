#include "view/data_file_options.h"

#include <array>

namespace quil {

namespace {

constexpr std::array<TOptionDefinition, 3> kDataFileOptions{{
    TOptionDefinition("data", 'd').Takes("FILE").Says("show the surface in FILE"),
    TOptionDefinition("points").Says("read FILE as points, whatever its count of values a line"),
    TOptionDefinition("matrix").Says("read FILE as a matrix of heights, whatever its count of values a line"),
}};

}  // namespace

std::span<const TOptionDefinition> DataFileOptionTable() { return kDataFileOptions; }

bool TakeDataFileOption(const TParsedOption& option, TDataFileOptions& options) {
  if (option.Long == "data") options.File = option.Value;
  else if (option.Long == "points") options.Form = TDataForm::Points;
  else if (option.Long == "matrix") options.Form = TDataForm::Matrix;
  else return false;
  return true;
}

void CheckDataFileOptions(const TCommandLine& line) {
  if (line.Has("points") && line.Has("matrix")) throw EUsageError("--points and --matrix exclude each other");
}

std::string DataFileHelp() {
  return R"(A data file holds lines of x,y,z (y is the height) or a matrix of heights (one
grid row a line; x is the column, z the row); commas or blanks between values,
'#' starts a comment, a first line without numbers is a header, "nan" leaves a
hole. By default three values a line are points, any other count a matrix.
)";
}

TSurfaceData ReadDataFile(const TDataFileOptions& options) { return ReadSurfaceData(options.File, options.Form); }

}  // namespace quil
