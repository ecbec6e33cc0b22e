// Fuzz target from data file to picture: the file is read as in data_file_fuzzer, loaded into the
// main window's surface the way both programs show a file, and drawn small, on the anti-aliased
// canvas the window uses or, by the selector's second bit, on the plain one.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/control.h"
#include "core/exceptions.h"
#include "data/data_file_error.h"
#include "data/surface_data.h"
#include "fuzz_input.h"
#include "panel/headless_host.h"
#include "panel/quil_panel.h"
#include "view/data_view.h"
#include "view/form_file.h"
#include "view/library_startup.h"
#include "view/main_form.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Kept until the process ends: ended from a static's destructor, the library would be shut down
  // after other statics it still uses were gone (a crash at exit once a window was drawn).
  static const quil::TLibraryStartup* library = std::make_unique<quil::TLibraryStartup>().release();
  (void)library;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static quil::fuzz::TMemoryFile file;
  quil::TSurfaceData surface;
  try {
    surface = quil::ReadSurfaceData(file.Hold(data + 1, size - 1), quil::fuzz::DataFormOf(data[0]));
  } catch (const quil::EDataFileError&) {
    return 0;
  }
  // A file that reads must be drawn, or refused with the library's message; any other failure,
  // a crash or a sanitizer report is a finding.
  try {
    std::unique_ptr<quil::TForm> form = quil::CreateMainForm();
    quil::SetUpDataView(*form, surface);
    auto* chart = dynamic_cast<quil::TCustomQuilPanel*>(quil::FirstChart(*form));
    if (!chart) std::abort();
    if (data[0] & 4) {
      chart->SetDefaultCanvasName("TQuilCanvas3D");
      chart->CreateDefaultCanvas();
    }
    quil::THeadlessHost host(*chart);
    host.Render(96, 72);
  } catch (const quil::EQuilError&) {
  }
  return 0;
}
