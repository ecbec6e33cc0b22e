/*
 * Chooses the window a snapshot draws and handles the optional stored description, checking its
 * target before drawing and writing it after.
 */
#include "snapshot/snapshot_form.h"

#include "view/form_file.h"
#include "view/main_form.h"

namespace quil {

std::unique_ptr<TForm> SnapshotForm(const TSnapshotFormOptions& options) {
  // An empty path means the main window.
  return options.FormFile.empty() ? CreateMainForm() : LoadFormFile(options.FormFile);
}

void CheckSnapshotForm(const TSnapshotFormOptions& options) {
  if (!options.SaveFormFile.empty()) CheckFormFileWritable(options.SaveFormFile);
}

void SaveSnapshotForm(const TSnapshotFormOptions& options, TForm& form) {
  if (!options.SaveFormFile.empty()) SaveFormFile(form, options.SaveFormFile);
}

}  // namespace quil
