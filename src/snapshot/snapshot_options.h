#pragma once

#include <span>
#include <string>

#include "snapshot/snapshot_form.h"
#include "view/contour_options.h"
#include "view/command_line.h"
#include "view/data_file_options.h"
#include "view/view_options.h"

namespace quil {

// The largest picture side chart_snapshot draws.
inline constexpr int kMaxSnapshotSide = 16384;

// What a chart_snapshot command line asks for.
struct TSnapshotOptions {
  bool Help = false;
  bool Version = false;
  std::string Output;
  // Zero: the chart's own size.
  int Width = 0;
  int Height = 0;
  // The canvas class the chart draws the picture with; empty: the chart's own.
  std::string Canvas;
  TSnapshotFormOptions Form;
  TDataFileOptions Data;
  TContourOptions Contour;
  TViewOptions View;
};

// Reads the command line; raises EUsageError for what it does not accept. Without --help or
// --version it needs the output file, optionally followed by the width and the height.
TSnapshotOptions ParseSnapshotOptions(int argc, const char* const* argv);

// Every option of the tool, grouped as its help lists them.
std::span<const TOptionGroup> SnapshotOptionGroups();

// The text --help prints (the first line is also the start of every usage error's message).
std::string SnapshotHelp();
std::string SnapshotUsageLine();

}  // namespace quil
