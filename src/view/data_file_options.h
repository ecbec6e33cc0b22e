#pragma once

#include <span>
#include <string>

#include "data/surface_data.h"
#include "view/command_line.h"

namespace quil {

/// The data file a program shows, and how to read it: the command-line options both programs
/// share for it.
struct TDataFileOptions {
  std::string File;  ///< the data file; empty: none
  TDataReadOptions Read;  ///< how to read it
};

std::span<const TOptionDefinition> DataFileOptionTable();

/// Takes one parsed option of the table into options; false for an option of another table.
/// Raises EUsageError for a value it does not accept.
bool TakeDataFileOption(const TParsedOption& option, TDataFileOptions& options);

/// What can only be checked once the whole line is read (options that exclude each other).
void CheckDataFileOptions(const TCommandLine& line);

/// The help's paragraph on what a data file may hold.
std::string DataFileHelp();

/// Reads the file the options name, as they say.
TSurfaceDataSets ReadDataFile(const TDataFileOptions& options);

}  // namespace quil
