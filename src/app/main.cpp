#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <iostream>
#include <string>
#include <string_view>

#include "app/data_window.h"
#include "app/error_dialog.h"
#include "app/gtk_form_window.h"
#include "app/screen_cursors.h"
#include "app/toolkit.h"
#include "core/messages.h"
#include "view/command_line.h"
#include "view/data_file_options.h"
#include "view/contour_options.h"
#include "view/data_sets_view.h"
#include "view/form_file.h"
#include "view/library_startup.h"
#include "view/main_form.h"
#include "view/program_options.h"
#include "view/view_options.h"

namespace {

// QUILCHART_EXIT_AFTER_FIRST_PAINT=1 ends the program once the chart has painted, so that
// start-up to first paint can be measured from outside (time, peak memory).
bool ExitAfterFirstPaint() {
  const char* value = std::getenv("QUILCHART_EXIT_AFTER_FIRST_PAINT");
  return value && std::string_view(value) == "1";
}

int UsageError(const std::string& reason) {
  std::fprintf(stderr, "%s\nquilchart: %s (see quilchart --help)\n", quil::ProgramUsageLine().c_str(), reason.c_str());
  return 2;
}

// The data file is read before anything else: a file that cannot be read is the user's real
// problem, whether or not there is a display. With one, a message box says it too, for a user
// who started the program from a file manager and sees no terminal.
std::optional<quil::TSurfaceDataSets> ReadDataFirst(const quil::TDataFileOptions& data, char** argv) {
  quil::InitializeMessages();
  try {
    quil::TSurfaceDataSets sets = quil::ReadDataFile(data);
    if (!sets.Notice.empty()) std::fprintf(stderr, "quilchart: %s\n", sets.Notice.c_str());
    return sets;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quilchart: %s\n", e.what());
    int toolkitArgc = 1;
    if (quil::InitToolkit(toolkitArgc, argv)) quil::ShowErrorDialog("quilchart", e.what());
    return std::nullopt;
  }
}

// The window the options ask for: the program's own or a stored one, showing the data file's
// surface when one is given.
std::unique_ptr<quil::TForm> CreateForm(const quil::TProgramOptions& options, const quil::TSurfaceDataSets* data) {
  auto form = options.FormFile.empty() ? quil::CreateMainForm() : quil::LoadFormFile(options.FormFile);
  if (data) quil::ShowDataSets(*form, *data, options.Data.File);
  const std::string note = quil::ApplyViewOptions(*form, options.View);
  if (!note.empty()) std::fprintf(stderr, "quilchart: %s\n", note.c_str());
  quil::ApplyContourOptions(*form, options.Contour, std::cerr);
  return form;
}

void RunFormWindow(quil::TForm& form, const quil::TScreenCursors& cursors) {
  quil::TGtkFormWindow window(form, cursors);
  window.SetQuitAfterFirstPaint(ExitAfterFirstPaint());
  window.Show();
  window.Run();
}

void RunDataWindow(quil::TForm& form, const quil::TProgramOptions& options, const quil::TSurfaceDataSets& data,
                   const quil::TScreenCursors& cursors) {
  quil::TDataWindow window(form, options.Data, data, cursors);
  window.ChartWidget().Host().SetQuitAfterFirstPaint(ExitAfterFirstPaint());
  if (options.Watch) window.Watch();
  window.Show();
  window.Run();
}

}  // namespace

int main(int argc, char** argv) {
  // Before the toolkit: help, version and usage errors need no display.
  quil::TProgramOptions options;
  try {
    options = quil::ParseProgramOptions(argc, argv);
  } catch (const quil::EUsageError& e) {
    return UsageError(e.what());
  }
  if (options.Help) {
    std::fputs(quil::ProgramHelp().c_str(), stdout);
    return 0;
  }
  if (options.Version) {
    std::printf("quilchart %s\n", std::string(quil::kQuilVersion).c_str());
    return 0;
  }
  std::optional<quil::TSurfaceDataSets> data;
  if (!options.Data.File.empty() && !(data = ReadDataFirst(options.Data, argv))) return 1;
  int toolkitArgc = 1;
  if (!quil::InitToolkit(toolkitArgc, argv)) {
    std::fprintf(stderr, "quilchart: cannot open the display\n");
    return 1;
  }
  try {
    const auto cursors = quil::CreateScreenCursors();
    const quil::TLibraryStartup library({[&] { quil::InstallScreenHandCursor(*cursors); },
                                         [&] { quil::RemoveScreenHandCursor(*cursors); }});
    auto form = CreateForm(options, data ? &*data : nullptr);
    // The window goes first, so no widget outlives the controls it shows; the components
    // go before the library's modules finalise.
    if (data) RunDataWindow(*form, options, *data, *cursors);
    else RunFormWindow(*form, *cursors);
    form.reset();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quilchart: %s\n", e.what());
    return 1;
  }
  return 0;
}
