/*
 * Shows a modal error box with no parent window, waits until it is closed, destroys it, then
 * handles the events still queued before returning.
 */
#include "app/error_dialog.h"

#include <gtk/gtk.h>

namespace quil {

void ShowErrorDialog(const std::string& title, const std::string& message) {
  GtkWidget* dialog =
      gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR, GTK_BUTTONS_CLOSE, "%s", message.c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), title.c_str());
  gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

}  // namespace quil
