// Fuzz target of the data-file reader alone: the first byte picks how the file is read (as the
// command lines' --points and --matrix do, or by its own shape), the rest is the file. What the
// reader answers must be a surface it promised: consistent sizes and no more points than allowed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "data/data_file_error.h"
#include "data/surface_data.h"
#include "fuzz_input.h"

namespace {

void CheckShape(const quil::TSurfaceData& data) {
  const std::size_t heights = data.Y.size();
  if (data.Form == quil::TDataForm::Matrix) {
    if (data.Columns < 2 || data.Rows < 2) std::abort();
    if (heights != static_cast<std::size_t>(data.Columns) * static_cast<std::size_t>(data.Rows)) std::abort();
  } else if (data.X.size() != heights || data.Z.size() != heights) {
    std::abort();
  }
  if (data.PointCount() > quil::kMaxDataPoints || data.PointCount() < 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static quil::fuzz::TMemoryFile file;
  const std::string& path = file.Hold(data + 1, size - 1);
  try {
    CheckShape(quil::ReadSurfaceData(path, quil::fuzz::DataFormOf(data[0])));
  } catch (const quil::EDataFileError&) {
    // A clear refusal is the expected answer to most inputs.
  }
  return 0;
}
