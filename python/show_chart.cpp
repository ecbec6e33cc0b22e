/*
 * Shows a chart by handing it to the separate viewer program. It checks for a display, finds the
 * viewer, and stores the form in a private temporary folder under LibraryLock. It then starts the
 * viewer on that file with its error output sent to a second file, and waits without the GIL until
 * it ends. A clean exit returns; any other end becomes RuntimeError carrying what the viewer
 * wrote, or its raw status.
 */
#include "show_chart.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <pybind11/pybind11.h>

#include "python_chart.h"
#include "view/form_file.h"

extern char** environ;

namespace py = pybind11;
namespace fs = std::filesystem;

namespace quil::python {

namespace {

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    // An empty value counts as unset.
    if (value && *value) return true;
  }
  return false;
}

// Folders can carry the execute bit, so they are ruled out separately.
bool Runnable(const fs::path& path) { return !path.empty() && ::access(path.c_str(), X_OK) == 0 && !fs::is_directory(path); }

// QUILCHART_VIEWER when set; else the quilchart installed with the module; else the one built
// beside it in the build tree.
fs::path Viewer() {
  if (const char* chosen = std::getenv("QUILCHART_VIEWER"); chosen && *chosen) {
    if (!Runnable(chosen)) throw std::runtime_error(std::string("QUILCHART_VIEWER names no program: ") + chosen);
    return chosen;
  }
  const fs::path module = py::module_::import("quilchart").attr("__file__").cast<std::string>();
  // QUIL_VIEWER_FROM_MODULE is taken relative to the folder that holds the module's file.
  const fs::path installed = (module.parent_path() / QUIL_VIEWER_FROM_MODULE).lexically_normal();
  if (Runnable(installed)) return installed;
  if (Runnable(QUIL_BUILD_VIEWER)) return QUIL_BUILD_VIEWER;
  throw std::runtime_error("Chart.show() needs the quilchart program, which is not installed at " + installed.string() +
                           "; set QUILCHART_VIEWER to its path");
}

// A private folder for the stored chart, removed with everything in it.
class TTemporaryFolder {
 public:
  TTemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "quilchart-show.XXXXXX").string();
    // mkdtemp fills in the XXXXXX and makes the folder accessible to its owner alone, so the
    // stored form is not shared.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error(std::string("Cannot make a temporary folder: ") + std::strerror(errno));
    path_ = pattern;
  }
  ~TTemporaryFolder() {
    // Errors are ignored so the destructor never throws, even while an exception is unwinding.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  TTemporaryFolder(const TTemporaryFolder&) = delete;
  TTemporaryFolder& operator=(const TTemporaryFolder&) = delete;
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

pid_t StartViewer(const fs::path& viewer, const fs::path& form, const fs::path& errors) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's standard error goes to the errors file, which is created or emptied and readable
  // only by its owner.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> args{viewer.string(), "--form", form.string()};
  std::vector<char*> argv;
  // argv needs writable char pointers; they point into args, which outlives the spawn.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // environ passes this process's environment on, so the display variables checked earlier reach
  // the viewer. posix_spawn returns its error code rather than setting errno.
  const int error = ::posix_spawn(&pid, viewer.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error) throw std::runtime_error("Cannot start " + viewer.string() + ": " + std::strerror(error));
  return pid;
}

// Waits for the viewer without the GIL; Ctrl-C in Python closes the viewer and raises
// KeyboardInterrupt.
int WaitForViewer(pid_t pid) {
  int status = 0;
  for (;;) {
    pid_t done = 0;
    {
      const py::gil_scoped_release released;
      done = ::waitpid(pid, &status, 0);
    }
    if (done == pid) return status;
    // Only an interrupted wait is retried; EINTR comes when a signal such as Ctrl-C arrives.
    if (errno != EINTR) throw std::runtime_error(std::string("Lost the viewer: ") + std::strerror(errno));
    // Python's signal handlers run here, and a nonzero result means one of them raised. In that
    // case the viewer is stopped and reaped before the exception goes up; otherwise the wait
    // starts again.
    if (PyErr_CheckSignals() != 0) {
      ::kill(pid, SIGTERM);
      ::waitpid(pid, &status, 0);
      throw py::error_already_set();
    }
  }
}

std::string ViewerErrors(const fs::path& errors) {
  std::ifstream in(errors);
  std::ostringstream text;
  text << in.rdbuf();
  std::string message = text.str();
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
  return message;
}

}  // namespace

void ShowInViewer(TPythonChart& chart) {
  if (!HasDisplay())
    throw std::runtime_error("Chart.show() needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set; "
                             "Chart.save() writes the picture to a file instead");
  const fs::path viewer = Viewer();
  // Declared before the wait, so the folder and its form outlive the viewer and are removed on
  // every way out of this function.
  const TTemporaryFolder folder;
  const fs::path form = folder.Path() / "chart.form";
  const fs::path errors = folder.Path() / "viewer-errors.txt";
  {
    const py::gil_scoped_release released;
    const std::lock_guard lock(LibraryLock());
    SaveFormFile(chart.Form(), form.string());
  }
  const int status = WaitForViewer(StartViewer(viewer, form, errors));
  // Only a normal exit with code 0 counts as success; a nonzero code or an end by signal is
  // reported from the error file.
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
  const std::string message = ViewerErrors(errors);
  throw std::runtime_error(message.empty() ? viewer.string() + " ended with status " + std::to_string(status) : message);
}

}  // namespace quil::python
