// Fuzz target of the palette-file reader: a surface series loads each input as a palette file.
// A file it refuses must leave the palette as it was; a file it takes must save and load back to
// the very same entries.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <cstdlib>
#include <string>

#include "engine/chart_exception.h"
#include "fuzz_input.h"
#include "series/surface/surface_series.h"
#include "view/library_startup.h"

namespace {

// Equal values (0 and -0 alike), NaN matching NaN.
bool SameBound(double a, double b) { return std::isnan(a) ? std::isnan(b) : a == b; }

bool SameEntries(const quil::TCustom3DPalette& a, const quil::TCustom3DPalette& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!SameBound(a[i].UpToValue, b[i].UpToValue) || a[i].Color != b[i].Color) return false;
  return true;
}

// Where saved palettes go: a private folder of the process, removed at exit.
const std::string& SavedPalettePath() {
  static const std::string path = [] {
    std::string folder = "/tmp/palette-fuzz-XXXXXX";
    if (!::mkdtemp(folder.data())) std::abort();
    static const std::string kept = folder;
    std::atexit([] {
      ::unlink((kept + "/saved.pal").c_str());
      ::rmdir(kept.c_str());
    });
    return folder + "/saved.pal";
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Kept until the process ends: ended from a static's destructor, the library would be shut down
  // after other statics it still uses were gone (a crash at exit once a window was drawn).
  static const quil::TLibraryStartup* library = std::make_unique<quil::TLibraryStartup>().release();
  (void)library;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static quil::fuzz::TMemoryFile file;
  quil::TSurfaceSeries series;
  series.AddPalette(1.5, quil::clRed);
  series.AddPalette(7.25, quil::clBlue);
  const quil::TCustom3DPalette before = series.Palette();
  try {
    series.LoadPaletteFromFile(file.Hold(data, size));
  } catch (const quil::ChartException&) {
    if (!SameEntries(series.Palette(), before)) std::abort();
    return 0;
  }
  const quil::TCustom3DPalette loaded = series.Palette();
  series.SavePaletteToFile(SavedPalettePath());
  quil::TSurfaceSeries reloaded;
  reloaded.LoadPaletteFromFile(SavedPalettePath());
  if (!SameEntries(reloaded.Palette(), loaded)) std::abort();
  return 0;
}
