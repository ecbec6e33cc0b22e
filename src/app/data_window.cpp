/*
 * Builds and runs the GTK window that shows one data file's surface. TDataWindow places the chart
 * widget under a hidden help frame and above a status line. The nested Signals struct holds the
 * toolkit callbacks, each given the window object as its user data. Keys become viewer actions for
 * Perform, hover readouts and standing messages meet in ShowStatus, and drops and file changes
 * lead to OpenFile and Reload. The destructor stops watching and disconnects handlers before
 * destroying the window.
 */
#include "app/data_window.h"

#include <gtk/gtk.h>

#include <filesystem>
#include <utility>

#include "chart/custom_chart.h"
#include "core/exceptions.h"
#include "series/surface/custom3d_series.h"
#include "view/contour_view.h"
#include "view/data_sets_view.h"
#include "view/data_view.h"
#include "view/form_file.h"

namespace quil {

namespace {

constexpr const char* kHelpCss =
    "frame { background-color: rgba(255, 255, 255, 0.94); border: 1px solid #808080; padding: 12px; }\n"
    "label { font-family: monospace; font-size: 12px; color: #202020; }\n";

TCustomChart& ChartOf(TForm& form) {
  // The window needs a TCustomChart; a first chart of another kind, or no chart at all, is an
  // error.
  auto* chart = dynamic_cast<TCustomChart*>(FirstChart(form));
  if (!chart) throw EQuilError("The window has no chart to show the data");
  return *chart;
}

std::string WindowTitle(const std::string& path) {
  return std::filesystem::path(path).filename().string() + " - quilchart";
}

TViewerKeyName KeyName(guint keyval) {
  switch (keyval) {
    case GDK_KEY_Left: case GDK_KEY_KP_Left: return TViewerKeyName::Left;
    case GDK_KEY_Right: case GDK_KEY_KP_Right: return TViewerKeyName::Right;
    case GDK_KEY_Up: case GDK_KEY_KP_Up: return TViewerKeyName::Up;
    case GDK_KEY_Down: case GDK_KEY_KP_Down: return TViewerKeyName::Down;
    case GDK_KEY_Home: case GDK_KEY_KP_Home: return TViewerKeyName::Home;
    case GDK_KEY_F1: return TViewerKeyName::F1;
    case GDK_KEY_Escape: return TViewerKeyName::Escape;
    default: return TViewerKeyName::None;
  }
}

TViewerKey ViewerKey(const GdkEventKey& event) {
  TViewerKey key;
  key.Name = KeyName(event.keyval);
  // Named keys carry no character; any other key passes on its Unicode character, which
  // gdk_keyval_to_unicode gives as 0 when there is none.
  if (key.Name == TViewerKeyName::None) key.Char = gdk_keyval_to_unicode(event.keyval);
  key.Ctrl = (event.state & GDK_CONTROL_MASK) != 0;
  return key;
}

}  // namespace

struct TDataWindow::Signals {
  static gboolean OnKeyPress(GtkWidget*, GdkEventKey* event, gpointer data) {
    auto& self = *static_cast<TDataWindow*>(data);
    // Shift or Ctrl alone is no key yet: Shift+/ is the help key, not Shift then /.
    if (event->is_modifier) return FALSE;
    const TViewerAction action = ViewerActionForKey(ViewerKey(*event));
    // While the help shows, any key only puts it away.
    if (self.HelpShown()) {
      self.ToggleHelp();
      return TRUE;
    }
    // Returning FALSE lets GTK pass an unused key on to other handlers, while TRUE ends its
    // handling here.
    if (action == TViewerAction::None) return FALSE;
    self.Perform(action);
    return TRUE;
  }

  static void OnDestroy(GtkWidget*, gpointer data) {
    auto& self = *static_cast<TDataWindow*>(data);
    // The widgets go with the window; clearing the pointers makes Show, ToggleHelp, the status
    // line and the destructor skip them.
    self.window_ = nullptr;
    self.statusLabel_ = nullptr;
    self.help_ = nullptr;
  }

  // The toolkit finishes the drop itself (the destination's defaults).
  static void OnDrop(GtkWidget*, GdkDragContext*, gint, gint, GtkSelectionData* selection, guint, guint,
                     gpointer data) {
    auto& self = *static_cast<TDataWindow*>(data);
    gchar** uris = gtk_selection_data_get_uris(selection);
    if (uris && uris[0]) {
      // g_filename_from_uri fails for a URI that is not a local file.
      if (gchar* path = g_filename_from_uri(uris[0], nullptr, nullptr)) {
        self.OpenFile(path);
        g_free(path);
      } else {
        self.SetStanding(std::string("Only local files can be opened: ") + uris[0]);
      }
    }
    g_strfreev(uris);
  }

  static void OnFileChanged(GFileMonitor*, GFile*, GFile*, GFileMonitorEvent event, gpointer data) {
    auto& self = *static_cast<TDataWindow*>(data);
    // Attribute and unmount events are not content changes, so they start no reload.
    if (event == G_FILE_MONITOR_EVENT_ATTRIBUTE_CHANGED || event == G_FILE_MONITOR_EVENT_PRE_UNMOUNT ||
        event == G_FILE_MONITOR_EVENT_UNMOUNTED)
      return;
    // A writer takes a while: read once it has been quiet for a moment, not at every write.
    if (self.reloadTimer_) g_source_remove(self.reloadTimer_);
    // Each event restarts the wait: writes at 0, 100 and 200 ms give one reload at 350 ms.
    self.reloadTimer_ = g_timeout_add(kQuietMilliseconds, OnQuiet, &self);
  }

  static gboolean OnQuiet(gpointer data) {
    auto& self = *static_cast<TDataWindow*>(data);
    // Zeroed first because returning G_SOURCE_REMOVE removes the source itself, so StopWatching
    // must not remove it again.
    self.reloadTimer_ = 0;
    self.Reload();
    return G_SOURCE_REMOVE;
  }

  static constexpr guint kQuietMilliseconds = 150;
};

TDataWindow::TDataWindow(TForm& form, const TDataFileOptions& file, const TSurfaceDataSets& data,
                         const TScreenCursors& cursors, TViewerSwitches switches)
    : form_(form), chart_(ChartOf(form)), file_(file), names_(ReadoutNames(data.Sets.front())), controls_(chart_, std::move(switches)) {
  UseContrastingZoomBand(chart_);
  chartWidget_ = std::make_unique<TGtkChartWidget>(chart_, cursors);
  BuildWindow();
  chartWidget_->SetHoverCallback([this](const std::optional<THoverReadout>& readout) {
    hovered_ = readout;
    ShowStatus();
  });
}

TDataWindow::~TDataWindow() {
  // Watching stops first so no pending timer can run Reload on a window that is being destroyed.
  StopWatching();
  chartWidget_->SetHoverCallback(nullptr);
  if (window_) {
    // Disconnected before destroying, so OnDestroy and the other handlers do not run during
    // teardown.
    g_signal_handlers_disconnect_by_data(window_, this);
    gtk_widget_destroy(window_);
  }
  chartWidget_.reset();
}

void TDataWindow::BuildWindow() {
  window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window_), WindowTitle(file_.File).c_str());
  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  gtk_container_add(GTK_CONTAINER(window_), box);

  GtkWidget* overlay = gtk_overlay_new();
  // The overlay draws the help frame centred on top of the chart.
  gtk_container_add(GTK_CONTAINER(overlay), chartWidget_->Widget());
  help_ = gtk_frame_new(nullptr);
  GtkWidget* helpText = gtk_label_new(ViewerHelpText());
  gtk_container_add(GTK_CONTAINER(help_), helpText);
  GtkCssProvider* css = gtk_css_provider_new();
  gtk_css_provider_load_from_data(css, kHelpCss, -1, nullptr);
  for (GtkWidget* w : {help_, helpText})
    gtk_style_context_add_provider(gtk_widget_get_style_context(w), GTK_STYLE_PROVIDER(css),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(css);
  gtk_widget_set_halign(help_, GTK_ALIGN_CENTER);
  gtk_widget_set_valign(help_, GTK_ALIGN_CENTER);
  // This keeps the frame hidden through gtk_widget_show_all in Show, so only ToggleHelp makes it
  // visible. Its label is shown now so that it appears along with the frame.
  gtk_widget_set_no_show_all(help_, TRUE);
  gtk_widget_show(helpText);
  gtk_overlay_add_overlay(GTK_OVERLAY(overlay), help_);
  gtk_box_pack_start(GTK_BOX(box), overlay, TRUE, TRUE, 0);

  statusLabel_ = gtk_label_new(" ");
  gtk_label_set_xalign(GTK_LABEL(statusLabel_), 0);
  gtk_label_set_ellipsize(GTK_LABEL(statusLabel_), PANGO_ELLIPSIZE_END);
  gtk_widget_set_margin_start(statusLabel_, 6);
  gtk_widget_set_margin_end(statusLabel_, 6);
  gtk_widget_set_margin_top(statusLabel_, 3);
  gtk_widget_set_margin_bottom(statusLabel_, 3);
  gtk_box_pack_start(GTK_BOX(box), statusLabel_, FALSE, FALSE, 0);

  const GtkTargetEntry uriList{const_cast<gchar*>("text/uri-list"), 0, 0};
  // Only text/uri-list drops are accepted, as a copy; OnDrop reads them.
  gtk_drag_dest_set(window_, GTK_DEST_DEFAULT_ALL, &uriList, 1, GDK_ACTION_COPY);
  g_signal_connect(window_, "drag-data-received", G_CALLBACK(Signals::OnDrop), this);
  g_signal_connect(window_, "key-press-event", G_CALLBACK(Signals::OnKeyPress), this);
  g_signal_connect(window_, "destroy", G_CALLBACK(Signals::OnDestroy), this);
}

void TDataWindow::Show() {
  if (window_) gtk_widget_show_all(window_);
}

void TDataWindow::Run() { chartWidget_->Host().Run(); }

void TDataWindow::ProcessPendingEvents() { chartWidget_->Host().ProcessPendingEvents(); }

bool TDataWindow::HelpShown() const { return help_ && gtk_widget_get_visible(help_); }

void TDataWindow::ToggleHelp() {
  if (help_) gtk_widget_set_visible(help_, !gtk_widget_get_visible(help_));
}

void TDataWindow::SetStanding(std::string text) {
  standing_ = std::move(text);
  ShowStatus();
}

// The cell under the mouse wins over a standing message, which comes back when it leaves.
void TDataWindow::ShowStatus() {
  status_ = hovered_ ? HoverStatusText(*hovered_, names_) : standing_;
  // Never empty, so the line keeps its height and the chart its size.
  if (statusLabel_) gtk_label_set_text(GTK_LABEL(statusLabel_), status_.empty() ? " " : status_.c_str());
}

void TDataWindow::Perform(TViewerAction action) {
  // View actions go to controls_ first, which answers true when it handled the action; the switch
  // covers the window's own actions.
  if (controls_.Apply(action)) return;
  switch (action) {
    case TViewerAction::Save:
      if (auto path = Choose(TChooserPurpose::SavePicture)) SavePicture(*path);
      break;
    case TViewerAction::Copy: CopyPicture(); break;
    case TViewerAction::Open:
      if (auto path = Choose(TChooserPurpose::OpenData)) OpenFile(*path);
      break;
    case TViewerAction::Help: ToggleHelp(); break;
    case TViewerAction::Close:
      // Closes the window as its title bar button would, and OnDestroy then clears the pointers.
      if (window_) gtk_window_close(GTK_WINDOW(window_));
      break;
    default: break;
  }
}

void TDataWindow::Watch() {
  // Any running monitor is dropped first, so calling Watch again moves watching to the current
  // file.
  StopWatching();
  GFile* file = g_file_new_for_path(file_.File.c_str());
  // Watching moves also reports a file replaced by renaming, which is how some writers save.
  monitor_ = g_file_monitor_file(file, G_FILE_MONITOR_WATCH_MOVES, nullptr, nullptr);
  g_object_unref(file);
  if (monitor_) g_signal_connect(monitor_, "changed", G_CALLBACK(Signals::OnFileChanged), this);
  else SetStanding("Cannot watch " + file_.File + " for changes");
}

void TDataWindow::StopWatching() {
  // std::exchange zeroes the stored id and pointer, so a second call does nothing.
  if (reloadTimer_) g_source_remove(std::exchange(reloadTimer_, 0));
  if (monitor_) {
    g_signal_handlers_disconnect_by_data(monitor_, this);
    g_file_monitor_cancel(monitor_);
    g_object_unref(std::exchange(monitor_, nullptr));
  }
}

// The view stays as it is; only the data changes. A file caught half written, or written
// badly, leaves the last good surface on screen.
void TDataWindow::Reload() {
  try {
    const TSurfaceDataSets sets = ReadDataFile(file_);
    // One data set goes into the series as it stands, keeping the view; several are shown anew.
    if (sets.Sets.size() == 1) {
      TCustom3DSeries& data = *DataSeries(form_);
      LoadSurfaceData(data, sets.Sets.front());
      if (auto* chart = dynamic_cast<TCustomChart*>(data.ParenrOvede())) RefreshDataViewContours(*chart);
    } else {
      ShowDataSets(form_, sets, file_.File);
    }
    // The readout names follow the header just read, and the empty standing message clears any
    // earlier failure.
    names_ = ReadoutNames(sets.Sets.front());
    SetStanding("");
  } catch (const std::exception& e) {
    SetStanding(std::string("Not reloaded, showing the last good surface: ") + e.what());
  }
}

void TDataWindow::ShowData(const std::string& path, const TSurfaceDataSets& data) {
  ShowDataSets(form_, data, path);
  // file_ changes only after ShowDataSets returns, so a failure there leaves the old file in
  // place.
  file_.File = path;
  names_ = ReadoutNames(data.Sets.front());
  if (window_) gtk_window_set_title(GTK_WINDOW(window_), WindowTitle(path).c_str());
}

}  // namespace quil
