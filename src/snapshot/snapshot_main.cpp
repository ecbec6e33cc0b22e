// chart_snapshot: draws a window's chart without a display and writes it as a PNG, through the
// same paint path the window uses. The window is the main window, or the one a stored
// description file describes; a data file fills its surface. "chart_snapshot --help" lists it all.
#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

#include "view/command_line.h"
#include "view/data_file_options.h"
#include "view/data_sets_view.h"
#include "view/data_view.h"
#include "view/chart_picture.h"
#include "view/form_file.h"
#include "view/library_startup.h"
#include "view/view_options.h"
#include "core/exceptions.h"
#include "panel/quil_panel.h"
#include "data/surface_data.h"
#include "snapshot/snapshot_form.h"
#include "snapshot/snapshot_options.h"
#include "snapshot/snapshot_output.h"

namespace {

int UsageError(const std::string& reason) {
  std::fprintf(stderr, "%s\nchart_snapshot: %s (see chart_snapshot --help)\n", quil::SnapshotUsageLine().c_str(),
               reason.c_str());
  return 2;
}

// The picture is drawn with the canvas the command line names, whatever the chart stored.
void UseCanvas(quil::TControl& chart, const std::string& canvasClass) {
  auto* panel = dynamic_cast<quil::TCustomQuilPanel*>(&chart);
  if (!panel) throw quil::EQuilError("The window's chart has no canvas to choose");
  panel->SetDefaultCanvasName(canvasClass);
  panel->CreateDefaultCanvas();
}

bool ValidSide(int value) { return value >= 1 && value <= quil::kMaxSnapshotSide; }

void Snapshot(quil::TSnapshotOptions options) {
  // Before the render: a large picture is not drawn, nor a picture written, for files that
  // cannot be written.
  quil::CheckSnapshotOutput(options.Output);
  const quil::TLibraryStartup library;  // the messages' texts come with it
  quil::CheckSnapshotForm(options.Form);
  auto form = quil::SnapshotForm(options.Form);
  quil::TControl* chart = quil::FirstChart(*form);
  if (!chart) throw quil::EQuilError("The window holds no chart");
  if (!options.Data.File.empty()) {
    const quil::TSurfaceDataSets sets = quil::ReadDataFile(options.Data);
    if (!sets.Notice.empty()) std::fprintf(stderr, "chart_snapshot: %s\n", sets.Notice.c_str());
    quil::ShowDataSets(*form, sets, options.Data.File);
  }
  const std::string note = quil::ApplyViewOptions(*form, options.View);
  if (!note.empty()) std::fprintf(stderr, "chart_snapshot: %s\n", note.c_str());
  quil::ApplyContourOptions(*form, options.Contour, std::cerr);
  if (!options.Canvas.empty()) UseCanvas(*chart, options.Canvas);
  if (options.Width == 0) {
    options.Width = chart->Width();
    options.Height = chart->Height();
    if (!ValidSide(options.Width) || !ValidSide(options.Height))
      throw quil::EQuilError("The chart's size is out of range; give WIDTH and HEIGHT");
  }
  quil::WriteChartPicture(*chart, options.Width, options.Height, options.Output);
  quil::SaveSnapshotForm(options.Form, *form);
}

}  // namespace

int main(int argc, char** argv) {
  // Beyond the file-size limit a write then fails with a message and the private temporary file
  // is removed; the signal's default would end the program on the spot and leave it behind.
  std::signal(SIGXFSZ, SIG_IGN);
  quil::TSnapshotOptions options;
  try {
    options = quil::ParseSnapshotOptions(argc, argv);
  } catch (const quil::EUsageError& e) {
    return UsageError(e.what());
  }
  if (options.Help) {
    std::fputs(quil::SnapshotHelp().c_str(), stdout);
    return 0;
  }
  if (options.Version) {
    std::printf("chart_snapshot %s\n", std::string(quil::kQuilVersion).c_str());
    return 0;
  }
  try {
    Snapshot(std::move(options));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "chart_snapshot: %s\n", e.what());
    return 1;
  }
  return 0;
}
