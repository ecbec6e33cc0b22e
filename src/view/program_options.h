#pragma once

#include <span>
#include <string>

#include "view/command_line.h"
#include "view/contour_options.h"
#include "view/data_file_options.h"
#include "view/view_options.h"

namespace quil {

// What the program's command line asks for: "quilchart [OPTION...] [FILE]".
struct TProgramOptions {
  bool Help = false;
  bool Version = false;
  std::string FormFile;
  // Read the data file again whenever it changes on disk.
  bool Watch = false;
  TDataFileOptions Data;
  TViewOptions View;
  TContourOptions Contour;
};

// Reads the command line without the toolkit, so --help, --version and usage errors need no
// display. Raises EUsageError for what it does not accept.
TProgramOptions ParseProgramOptions(int argc, const char* const* argv);

// Every option of the program, grouped as its help lists them.
std::span<const TOptionGroup> ProgramOptionGroups();

std::string ProgramUsageLine();
std::string ProgramHelp();

}  // namespace quil
