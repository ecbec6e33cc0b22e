/*
 * Saves, copies and opens files for the data window. Every outcome, success or failure, goes to
 * the status line through SetStanding, and file names come from a replaceable chooser or a GTK
 * dialog.
 */
#include <gtk/gtk.h>

#include "app/data_window.h"
#include "canvas/bitmap.h"
#include "chart/custom_chart.h"

namespace quil {

bool TDataWindow::SavePicture(const std::string& path) {
  try {
    chart_.SaveToFile(path);
  } catch (const std::exception& e) {
    SetStanding(std::string("Not saved: ") + e.what());
    return false;
  }
  SetStanding("Saved " + path);
  return true;
}

void TDataWindow::CopyPicture() {
  const TBitmap picture = chart_.QuilCreateBitmap();
  // The rendered Cairo surface becomes a pixbuf, which is what the clipboard takes.
  GdkPixbuf* pixbuf = gdk_pixbuf_get_from_surface(picture.Surface(), 0, 0, picture.Width(), picture.Height());
  if (!pixbuf) {
    SetStanding("The picture could not be copied");
    return;
  }
  gtk_clipboard_set_image(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), pixbuf);
  // The clipboard keeps its own reference.
  g_object_unref(pixbuf);
  SetStanding("Picture copied");
}

bool TDataWindow::OpenFile(const std::string& path) {
  // Works on a copy, so the other reader options carry over and file_ is left untouched when the
  // read fails.
  TDataFileOptions file = file_;
  file.File = path;
  try {
    ShowData(path, ReadDataFile(file));
  } catch (const std::exception& e) {
    SetStanding(std::string("Not opened: ") + e.what());
    return false;
  }
  // When watching is on, the monitor moves to the new file.
  if (monitor_) Watch();
  SetStanding("");
  return true;
}

std::optional<std::string> TDataWindow::Choose(TChooserPurpose purpose) {
  return chooser_ ? chooser_(purpose) : ChooseWithDialog(purpose);
}

std::optional<std::string> TDataWindow::ChooseWithDialog(TChooserPurpose purpose) {
  const bool save = purpose == TChooserPurpose::SavePicture;
  GtkWidget* dialog = gtk_file_chooser_dialog_new(
      save ? "Save the picture" : "Open a data file", GTK_WINDOW(window_),
      save ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN, "_Cancel", GTK_RESPONSE_CANCEL,
      save ? "_Save" : "_Open", GTK_RESPONSE_ACCEPT, nullptr);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  if (save) {
    gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
    gtk_file_chooser_set_current_name(chooser, "chart.png");
    GtkFileFilter* pictures = gtk_file_filter_new();
    gtk_file_filter_set_name(pictures, "Pictures (PNG, SVG, PDF)");
    for (const char* pattern : {"*.png", "*.svg", "*.pdf"}) gtk_file_filter_add_pattern(pictures, pattern);
    gtk_file_chooser_add_filter(chooser, pictures);
  }
  std::optional<std::string> path;
  // gtk_dialog_run blocks in its own loop until the user answers.
  if (gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
    // No name comes back for a choice that is not a local file, which then answers as a cancel.
    if (gchar* name = gtk_file_chooser_get_filename(chooser)) {
      path = name;
      g_free(name);
    }
  }
  gtk_widget_destroy(dialog);
  return path;
}

}  // namespace quil
