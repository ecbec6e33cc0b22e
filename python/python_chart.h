#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "core/forms.h"
#include "view/library_startup.h"

namespace quil::python {

// The library's global state, up while the module or any chart needs it: each chart holds it,
// so a chart that outlives the module's teardown still finds the library running.
std::shared_ptr<TLibraryStartup> Library();

// The library is not made for two threads at once; every call into it runs under this lock,
// taken after the GIL is released.
std::mutex& LibraryLock();

// A chart for Python: the main window showing a surface, drawn at its own size.
class TPythonChart {
 public:
  TPythonChart(std::unique_ptr<TForm> form, int width, int height);
  ~TPythonChart();
  TPythonChart(const TPythonChart&) = delete;
  TPythonChart& operator=(const TPythonChart&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  TForm& Form() { return *form_; }

  void Save(const std::filesystem::path& file);
  pybind11::bytes Png();
  pybind11::array_t<uint8_t> ToArray();
  void Show();

 private:
  TControl& Chart();

  std::shared_ptr<TLibraryStartup> library_;
  std::unique_ptr<TForm> form_;
  int width_;
  int height_;
};

}  // namespace quil::python
