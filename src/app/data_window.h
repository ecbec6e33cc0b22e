#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/gtk_chart_widget.h"
#include "core/forms.h"
#include "data/surface_data.h"
#include "view/data_file_options.h"
#include "view/hover_readout.h"
#include "view/viewer_controls.h"

struct _GtkWidget;
struct _GFileMonitor;

namespace quil {

class TCustomChart;
class TScreenCursors;

// The window "quilchart FILE" opens: a viewer for one surface. The form's chart fills the window
// above a status line that reads off the cell under the mouse; the title names the file; keys
// turn, tilt and zoom the view, switch the map view, wire frame and cell outlines, save or copy
// the picture and open another file (also by dropping it on the window); with watching on, the
// file is read again whenever it changes on disk, keeping the view. The form's other controls
// are not shown. The window must go before the form.
class TDataWindow {
 public:
  enum class TChooserPurpose { SavePicture, OpenData };
  // Asks for a file name; none when the user cancels.
  using TFileChooser = std::function<std::optional<std::string>(TChooserPurpose purpose)>;

  TDataWindow(TForm& form, const TDataFileOptions& file, const TSurfaceDataSets& data, const TScreenCursors& cursors,
              TViewerSwitches switches = DefaultViewerSwitches());
  ~TDataWindow();
  TDataWindow(const TDataWindow&) = delete;
  TDataWindow& operator=(const TDataWindow&) = delete;

  void Show();
  // Runs until the window closes; an error the chart raised is raised again here.
  void Run();
  void ProcessPendingEvents();
  _GtkWidget* Widget() const { return window_; }
  TGtkChartWidget& ChartWidget() { return *chartWidget_; }

  // Reads the file again whenever it changes on disk.
  void Watch();
  // What the status line says.
  const std::string& StatusText() const { return status_; }
  bool HelpShown() const;

  // What the keys do (a key press is turned into one of these).
  void Perform(TViewerAction action);
  // Ctrl+S without the chooser: writes the chart's picture (PNG, SVG or PDF by the extension).
  // A failure is said in the status line and answered false.
  bool SavePicture(const std::string& path);
  // Ctrl+O or a drop without the chooser: shows that file's surface. A file that cannot be
  // read leaves the surface shown and is said in the status line; answers whether it opened.
  bool OpenFile(const std::string& path);
  // Replaces the toolkit's file chooser (for tests, or another way to ask).
  void SetFileChooser(TFileChooser chooser) { chooser_ = std::move(chooser); }

 private:
  struct Signals;
  friend struct Signals;

  void BuildWindow();
  void ShowData(const std::string& path, const TSurfaceDataSets& data);
  void Reload();
  void StopWatching();
  void SetStanding(std::string text);
  void ShowStatus();
  void ToggleHelp();
  void CopyPicture();
  std::optional<std::string> Choose(TChooserPurpose purpose);
  std::optional<std::string> ChooseWithDialog(TChooserPurpose purpose);

  TForm& form_;
  TCustomChart& chart_;
  TDataFileOptions file_;
  TReadoutNames names_;
  TViewerControls controls_;
  std::unique_ptr<TGtkChartWidget> chartWidget_;
  TFileChooser chooser_;
  _GtkWidget* window_ = nullptr;
  _GtkWidget* statusLabel_ = nullptr;
  _GtkWidget* help_ = nullptr;
  _GFileMonitor* monitor_ = nullptr;
  unsigned reloadTimer_ = 0;
  std::optional<THoverReadout> hovered_;
  // What the status line says while the mouse is not over a cell (a failed reload, a save).
  std::string standing_;
  std::string status_;
};

}  // namespace quil
