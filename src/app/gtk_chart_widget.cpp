/*
 * Puts a chart into another program's GTK widgets and draws a hover mark over it. The constructor
 * moves the chart onto holder_ and wraps holder_ in an embedded TGtkFormWindow; size-allocate then
 * resizes the chart to fit the widget. SetHoverCallback adds a THoverListener to the chart and
 * paint hooks to the host. Mouse events reach Hover through the listener, and Hover repaints the
 * old and new mark areas and calls the callback. The Overlay hook draws the mark after each chart
 * paint and clears awaitingPicture_; the Invalidated hook sets it again, so no cell is hovered
 * between an invalidation and the next paint.
 */
#include "app/gtk_chart_widget.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>

#include "panel/panel_events.h"
#include "panel/quil_panel.h"

namespace quil {

// The chart tells its listeners of every move before it handles it itself.
class THoverListener : public IQuilEventListener {
 public:
  explicit THoverListener(TGtkChartWidget& widget) : widget_(widget) {}

  void QuilEvent(const TQuilEvent& event) override {
    if (dynamic_cast<const TMouseLeaveEvent*>(&event)) {
      widget_.Hover(std::nullopt);
    } else if (const auto* mouse = dynamic_cast<const TQuilMouseEvent*>(&event)) {
      // A drag or click clears the mark: any mouse button in the shift state, or a press event,
      // counts as held.
      const bool buttonHeld = (mouse->Shift & (ssLeft | ssRight | ssMiddle)) != 0 || mouse->Event == meDown;
      // Until the chart has drawn its new picture, the cells are not where the screen shows them.
      const bool settled = !buttonHeld && !widget_.awaitingPicture_;
      // tracker_ is never null here, because the listener is only registered while tracker_
      // exists; both are made and reset together.
      widget_.Hover(settled ? widget_.tracker_->At(mouse->X, mouse->Y) : std::nullopt);
    }
  }

 private:
  TGtkChartWidget& widget_;
};

namespace {

// The surface's own hover look: a red pen at half opacity, 3 pixels wide, an ellipse reaching 4
// pixels round the marked point; the cell's outline in the same pen says which cell it is.
constexpr double kMarkRed = 1, kMarkAlpha = 0.5, kMarkWidth = 3, kMarkReach = 4;
// The margin covers the mark around the bounding box: 0.5 for the pixel-centre offset, plus 4 for
// the ellipse reach, plus 1.5 for half the pen width.
constexpr int kMarkMargin = 6;

}  // namespace

TGtkChartWidget::TGtkChartWidget(TCustomQuilPanel& chart, const TScreenCursors& cursors) {
  // The embedded layout's natural size comes from the holder's client size, so the widget first
  // asks for the chart's own size.
  holder_.SetClientWidth(chart.Width());
  holder_.SetClientHeight(chart.Height());
  chart.SetParent(&holder_);
  chart.SetBounds(0, 0, chart.Width(), chart.Height());
  // The host makes widgets for the form's controls when it is built, so the chart must already be
  // on holder_.
  host_ = std::make_unique<TGtkFormWindow>(holder_, cursors, TGtkFormWindow::fpEmbedded);
  GtkWidget* widget = host_->Widget();
  gtk_widget_set_hexpand(widget, TRUE);
  gtk_widget_set_vexpand(widget, TRUE);
  g_signal_connect(widget, "size-allocate", G_CALLBACK(OnSizeAllocate), this);
  host_->Show();
}

TGtkChartWidget::~TGtkChartWidget() {
  // Runs while host_ still exists, because removing the paint hooks goes through host_.
  SetHoverCallback(nullptr);
  // Stops size-allocate from reaching this object after it is gone; Widget() is null if the
  // program already destroyed it.
  if (GtkWidget* widget = host_->Widget()) g_signal_handlers_disconnect_by_data(widget, this);
  host_.reset();
  // The chart leaves holder_ so it can outlive the widget.
  if (TCustomQuilPanel* chart = Chart()) chart->SetParent(nullptr);
}

TCustomQuilPanel* TGtkChartWidget::Chart() const {
  return holder_.ControlCount() > 0 ? dynamic_cast<TCustomQuilPanel*>(holder_.Controls(0)) : nullptr;
}

void TGtkChartWidget::SetHoverCallback(THoverCallback callback) {
  TCustomQuilPanel* chart = Chart();
  // The old listener, hooks and mark go first; InvalidateMark runs before hovered_ is reset so
  // that the old mark's area is repainted without the mark.
  if (listener_) {
    if (chart) {
      chart->RemoveListener(*listener_);
      host_->SetControlPaintHooks(*chart, {});
    }
    InvalidateMark();
    listener_.reset();
    tracker_.reset();
    hovered_.reset();
  }
  onHover_ = std::move(callback);
  if (!onHover_ || !chart) return;
  tracker_ = std::make_unique<THoverTracker>(*chart);
  listener_ = std::make_unique<THoverListener>(*this);
  chart->AddListener(*listener_);
  // Hover stays off until the chart has painted with the new hooks; SetControlPaintHooks queues
  // that paint.
  awaitingPicture_ = true;
  host_->SetControlPaintHooks(*chart, {[this](cairo_t* cr) {
                                         awaitingPicture_ = false;
                                         DrawMark(cr);
                                       },
                                       [this] {
                                         awaitingPicture_ = true;
                                         Hover(std::nullopt);
                                       }});
}

void TGtkChartWidget::Hover(std::optional<THoverReadout> readout) {
  // Two empty readouts are also equal, so the callback only hears changes.
  if (readout == hovered_) return;
  InvalidateMark();
  hovered_ = std::move(readout);
  InvalidateMark();
  if (onHover_) onHover_(hovered_);
}

void TGtkChartWidget::InvalidateMark() {
  TCustomQuilPanel* chart = Chart();
  if (!hovered_ || !chart) return;
  const auto& outline = hovered_->Outline;
  // Example: the outline (10,20),(30,20),(30,40),(10,40) gives a box from 10,20 to 30,40, and the
  // area repainted is 4,14 to 37,47.
  TRect area{outline[0].X, outline[0].Y, outline[0].X, outline[0].Y};
  for (const TPoint& p : outline) {
    area.Left = std::min(area.Left, p.X);
    area.Top = std::min(area.Top, p.Y);
    area.Right = std::max(area.Right, p.X);
    area.Bottom = std::max(area.Bottom, p.Y);
  }
  host_->InvalidateControlArea(*chart, {area.Left - kMarkMargin, area.Top - kMarkMargin, area.Right + kMarkMargin + 1,
                                        area.Bottom + kMarkMargin + 1});
}

void TGtkChartWidget::DrawMark(cairo_t* cr) const {
  if (!hovered_) return;
  const auto& outline = hovered_->Outline;
  cairo_save(cr);
  cairo_set_source_rgba(cr, kMarkRed, 0, 0, kMarkAlpha);
  cairo_set_line_width(cr, kMarkWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, outline[0].X + 0.5, outline[0].Y + 0.5);
  // Reads four outline points, and each is offset by 0.5 so the pen runs through pixel centres.
  for (int i = 1; i < 4; ++i) cairo_line_to(cr, outline[i].X + 0.5, outline[i].Y + 0.5);
  cairo_close_path(cr);
  cairo_stroke(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, outline[0].X + 0.5, outline[0].Y + 0.5, kMarkReach, 0, 2 * M_PI);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The chart fills whatever room the program's layout gives the widget.
void TGtkChartWidget::OnSizeAllocate(GtkWidget*, void* allocation, void* data) {
  auto& self = *static_cast<TGtkChartWidget*>(data);
  const auto& area = *static_cast<GtkAllocation*>(allocation);
  TCustomQuilPanel* chart = self.Chart();
  // Returns early when the size is unchanged, so an allocation of the same size does not reset the
  // chart's bounds.
  if (!chart || (chart->Width() == area.width && chart->Height() == area.height)) return;
  chart->SetBounds(0, 0, area.width, area.height);
}

}  // namespace quil
