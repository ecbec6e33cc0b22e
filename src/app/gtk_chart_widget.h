#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/gtk_form_window.h"
#include "core/forms.h"
#include "view/hover_readout.h"

struct _GtkWidget;

namespace quil {

class TCustomQuilPanel;
class TScreenCursors;
class THoverListener;

using THoverCallback = std::function<void(const std::optional<THoverReadout>& readout)>;

/// A chart as a GTK widget for another program's window, next to that program's own widgets:
/// the chart is placed on a holder form without a window of its own, hosted by the same code that
/// hosts a form window, so it paints, takes the mouse (clicks, zoom, scroll, wheel) and shows its
/// cursors exactly as in the program's window. The widget asks for the chart's size and the chart
/// follows the size it is given. The widget must go before the chart; a chart destroyed first
/// simply leaves the widget empty.
class TGtkChartWidget {
 public:
  /// Places the chart on a holder of its own and makes its widget; cursors gives the mouse
  /// cursors the chart asks for.
  TGtkChartWidget(TCustomQuilPanel& chart, const TScreenCursors& cursors);
  ~TGtkChartWidget();
  TGtkChartWidget(const TGtkChartWidget&) = delete;
  TGtkChartWidget& operator=(const TGtkChartWidget&) = delete;

  /// The widget to put into a container; null once the program destroyed it.
  _GtkWidget* Widget() const { return host_->Widget(); }
  /// The chart, or null once it has been destroyed.
  TCustomQuilPanel* Chart() const;
  /// The host, to run the toolkit's loop (an error the chart raises in an event handler ends it
  /// and is raised from Run or ProcessPendingEvents).
  TGtkFormWindow& Host() const { return *host_; }

  /// Follows the mouse over the chart's surface: the cell under it gets the surface's hover mark
  /// and its readout goes to the callback, none once the mouse is off the cells or the chart or
  /// a button is held. The mark comes and goes without the chart drawing a new picture. An empty
  /// callback stops following.
  void SetHoverCallback(THoverCallback callback);
  /// The readout the mark shows now.
  const std::optional<THoverReadout>& Hovered() const { return hovered_; }

 private:
  friend class THoverListener;

  static void OnSizeAllocate(_GtkWidget*, void* allocation, void* data);
  void Hover(std::optional<THoverReadout> readout);
  void InvalidateMark();
  void DrawMark(_cairo* cr) const;

  TForm holder_;
  std::unique_ptr<TGtkFormWindow> host_;
  THoverCallback onHover_;
  std::unique_ptr<THoverListener> listener_;
  std::unique_ptr<THoverTracker> tracker_;
  std::optional<THoverReadout> hovered_;
  bool awaitingPicture_ = false;
};

}  // namespace quil
