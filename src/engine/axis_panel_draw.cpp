/*
 * Runs one chart frame from start to end. InternalDraw pauses AutoRepaint and brackets every axis'
 * drawing with guards that undo themselves however the frame ends, then goes through the tool
 * stages, depth slots, walls, titles and legend, axis layout, and finally walls, axes and series.
 * Canvases with full rotation settle slots and walls before the projection and the background; the
 * others paint the background first and project after layout. Series may be prepared on worker
 * threads, and series sharing one depth slot are drawn point by point together.
 */
#include <algorithm>
#include <exception>
#include <thread>

#include "canvas/view3d_options.h"
#include "engine/axis_panel.h"
#include "engine/rovede_axis.h"
#include "engine/series.h"

namespace quil {

namespace {

// Taken afresh at each stage, so a series that a handler switches on or off counts from the next
// stage on.
std::vector<ROvedeSeries*> ActiveSeries(const ROvedeSeriesList& list) {
  std::vector<ROvedeSeries*> active;
  for (ROvedeSeries* series : list.Items())
    if (series->Active()) active.push_back(series);
  return active;
}

// Brings AutoRepaint back however the frame ends.
class TRepaintPause {
 public:
  // Switches AutoRepaint off for the frame; the destructor restores the saved value, also when
  // drawing throws.
  explicit TRepaintPause(TCustomQuilPanel& panel) : panel_(panel), saved_(panel.AutoRepaint()) {
    panel_.SetAutoRepaint(false);
  }
  ~TRepaintPause() { panel_.SetAutoRepaint(saved_); }
  TRepaintPause(const TRepaintPause&) = delete;
  TRepaintPause& operator=(const TRepaintPause&) = delete;

 private:
  TCustomQuilPanel& panel_;
  bool saved_;
};

// Brackets one drawing for every axis of the chart, however the drawing ends; the axes are
// looked up again at the end, as handlers may have added or removed some.
class TAxesDrawing {
 public:
  explicit TAxesDrawing(ROvedeAxes& axes) : axes_(axes) {
    for (int i = 0; i < axes_.Count(); ++i) axes_[i].BeginDrawing();
  }
  ~TAxesDrawing() {
    for (int i = 0; i < axes_.Count(); ++i) axes_[i].EndDrawing();
  }
  TAxesDrawing(const TAxesDrawing&) = delete;
  TAxesDrawing& operator=(const TAxesDrawing&) = delete;

 private:
  ROvedeAxes& axes_;
};

}  // namespace

void TCustomAxisPanel::CalcInvertedRotation() {
  const TView3DOptions& view = View3DOptions();
  // Only a 3D view counts: an orthogonal one beyond 90 degrees (135 gives true), or a perspective
  // one with Rotation below 180 (90 gives true, 270 false).
  invertedRotation_ = View3D() && (view.Orthogonal() ? view.OrthoAngle() > 90 : view.Rotation() < 180);
}

void TCustomAxisPanel::InternalDraw(const TRect& userRect) {
  TRepaintPause pause(*this);
  TAxesDrawing axesDrawing(axes_);
  const bool fullRotation = Canvas().GetSupportsFullRotation();
  // Without full rotation the background is painted first, before any tool or handler runs.
  if (!fullRotation) PanelPaint(userRect);
  BroadcastToolEvent(cteBeforeDraw);
  // After the tools: one of them may have turned the view for this frame.
  CalcInvertedRotation();
  DoOnBeforeDrawChart();
  for (ROvedeSeries* series : ActiveSeries(seriesList_)) series->DoBeforeDrawChart();
  // With full rotation the slots and walls are settled before the projection below is built from
  // Width3D and ChartRect; without it the projection waits until the layout is done.
  if (fullRotation) {
    SetSeriesZOrder();
    CalcWallsRect();
  }
  // An embedded chart paints no background, draws no titles or legend before the series, and sets
  // no projection of its own.
  if (!IsEmbedded) {
    if (fullRotation) {
      Canvas().Projection(Width3D(), ChartBounds(), ChartRect);
      PanelPaint(userRect);
    }
    DrawTitlesAndLegend(true);
  }
  if (!fullRotation) {
    SetSeriesZOrder();
    CalcWallsRect();
  }
  // The order matters: series prepare before the axis layout, take their depth positions after it,
  // and only then does CalcSeriesRect widen the axis ranges.
  for (ROvedeSeries* series : ActiveSeries(seriesList_)) series->BeforeCalcAxis();
  CalcAxisRect();
  SetSeriesZPositions();
  CalcSeriesRect();
  BroadcastToolEvent(cteAfterLayout);
  if (!IsEmbedded && !fullRotation) Canvas().Projection(Width3D(), ChartBounds(), ChartRect);
  DrawAxesSeries();
  DrawTitlesAndLegend(false);
  DrawZoomRectangleInFrame();
  BroadcastToolEvent(cteAfterDraw);
  Canvas().ResetState();
  DoOnAfterDraw();
}

void TCustomAxisPanel::SetSeriesZOrder() {
  maxZOrder_ = 0;
  const bool applyZ = ApplyZOrder() && View3D();
  std::vector<ROvedeSeries*> slotted;
  for (ROvedeSeries* series : ActiveSeries(seriesList_))
    if (!series->InternalUse()) slotted.push_back(series);
  if (applyZ) {
    maxZOrder_ = -1;
    for (ROvedeSeries* series : slotted) series->CalcZOrder();
  }
  // An inverted depth axis keeps the slots CalcZOrder gave (the first series in front); a flat
  // chart has one slot whatever the axis says, so nothing from an earlier 3D frame lingers.
  if (applyZ && DepthAxisInverted()) return;
  // Otherwise the slots are counted from the back: with ZOrder 0, 1, 2 and MaxZOrder 2, IZOrder
  // becomes 2, 1, 0; a flat chart puts every series at 0.
  for (ROvedeSeries* series : slotted) series->SetIZOrder(applyZ ? maxZOrder_ - series->ZOrder() : 0);
}

void TCustomAxisPanel::SetSeriesZPositions() {
  for (ROvedeSeries* series : ActiveSeries(seriesList_)) series->CalcDepthPositions();
}

bool TCustomAxisPanel::DrawSeriesAscending() {
  const bool inverted = DepthAxisInverted();
  const int rotation = View3DOptions().Rotation();
  // Rotation 90..269 on a 3D canvas without full rotation turns the order around once more: at
  // 180, with a depth axis that is not inverted, the result is false.
  if (View3D() && !Canvas().GetSupportsFullRotation() && rotation > 89 && rotation < 270) return inverted;
  return !inverted;
}

void TCustomAxisPanel::DrawAxesSeries() {
  // Axes go before the series when AxisBehind, and after them otherwise; tools hear
  // cteBeforeDrawAxes either way, even when the axes are hidden.
  DrawWalls();
  if (axisBehind_) {
    BroadcastToolEvent(cteBeforeDrawAxes);
    DrawAllAxis();
  }
  BroadcastToolEvent(cteBeforeDrawSeries);
  // Cleared before and after, so no series counts as prepared from an earlier frame or from a run
  // that threw.
  preparedInParallel_.clear();
  if (parallelThreads_ > 1) PrepareSeriesInParallel();
  DoOnBeforeDrawSeries();
  DrawAllSeries();
  preparedInParallel_.clear();
  BroadcastToolEvent(cteAfterDrawSeries);
  if (!axisBehind_) {
    BroadcastToolEvent(cteBeforeDrawAxes);
    DrawAllAxis();
  }
}

void TCustomAxisPanel::DrawAllAxis() {
  if (!axisVisible_) return;
  Canvas().BeginEntity("Axes", nullptr, nullptr);
  DoOnBeforeDrawAxes();
  DrawAxes();
  Canvas().EndEntity();
}

// One series per task on at most ParallelThreads threads; every task ends before drawing
// starts, and the first failure is raised here.
void TCustomAxisPanel::PrepareSeriesInParallel() {
  std::vector<ROvedeSeries*> work;
  for (ROvedeSeries* series : ActiveSeries(seriesList_))
    if (series->CanBeforeParallel()) work.push_back(series);
  if (work.empty()) return;
  const std::size_t threads = std::min<std::size_t>(static_cast<std::size_t>(parallelThreads_), work.size());
  std::vector<std::exception_ptr> failures(threads);
  std::vector<std::thread> pool;
  for (std::size_t t = 0; t < threads; ++t)
    pool.emplace_back([&, t] {
      try {
        // Worker t takes tasks t, t+threads, and so on: 5 series on 3 threads give thread 0 tasks
        // 0 and 3, thread 1 tasks 1 and 4, and thread 2 task 2. A thread stops at its first
        // failure and keeps it in its own slot.
        for (std::size_t i = t; i < work.size(); i += threads) work[i]->DoBeforeParallel();
      } catch (...) {
        failures[t] = std::current_exception();
      }
    });
  for (std::thread& thread : pool) thread.join();
  // Every thread is joined before anything is raised; the failure raised is that of the lowest
  // thread index, not the earliest in time.
  for (const std::exception_ptr& failure : failures)
    if (failure) std::rethrow_exception(failure);
  preparedInParallel_.assign(work.begin(), work.end());
}

bool TCustomAxisPanel::PreparedInParallel(const ROvedeSeries& series) const {
  return std::find(preparedInParallel_.begin(), preparedInParallel_.end(), &series) != preparedInParallel_.end();
}

void TCustomAxisPanel::DrawAllSeries() {
  Canvas().BeginEntity("Series", nullptr, nullptr);
  // The list order is reversed only on canvases without full rotation when DrawSeriesAscending is
  // false; inactive series are skipped in both passes.
  std::vector<ROvedeSeries*> order = seriesList_.Items();
  if (!order.empty() && !Canvas().GetSupportsFullRotation() && !DrawSeriesAscending())
    std::reverse(order.begin(), order.end());
  for (ROvedeSeries* series : order)
    if (series->Active()) DrawSeries(*series);
  // A second pass draws marks set OnTop above every series, each in its own entity named after the
  // series with "_Top".
  for (ROvedeSeries* series : order) {
    const TSeriesMarks* marks = series->MarksOrNull();
    if (!series->Active() || !marks || !marks->Visible() || !marks->OnTop()) continue;
    Canvas().BeginEntity(SeriesNameOrIndex(*series) + "_Top", nullptr, nullptr);
    series->DrawMarks();
    Canvas().EndEntity();
  }
  Canvas().EndEntity();
}

void TCustomAxisPanel::ClipSeries() {
  // Clips to ChartRect, widened by one pixel above and below, over the depth 0..Width3D.
  Canvas().ClipCube({ChartRect.Left, ChartRect.Top - 1, ChartRect.Right, ChartRect.Bottom + 1}, 0, Width3D());
}

void TCustomAxisPanel::DrawPoint(ROvedeSeries& series, int index) {
  if (OnDrawValue)
    OnDrawValue(series, index);
  else
    series.DrawValue(index);
}

void TCustomAxisPanel::DrawSeries(ROvedeSeries& series) {
  // A series sharing its slot, on a 3D canvas without full rotation, is drawn only through the
  // first series of that slot; the others return at once.
  if (!Canvas().GetSupportsFullRotation() && View3D() && series.MoreSameZOrder()) {
    if (series.FirstInZOrder()) DrawSharedSlot(series);
    return;
  }
  series.CalcFirstLastVisibleIndex();
  if (series.FirstVisibleIndex() == -1) return;
  const bool clip = series.UseAxis() && clipPoints_ && CanClip();
  if (clip) ClipSeries();
  Canvas().BeginEntity(SeriesNameOrIndex(series), nullptr, nullptr);
  series.DoBeforeDrawValues();
  // A series that no worker prepared in this frame runs DoBeforeParallel here, just before its
  // values.
  if (!PreparedInParallel(series)) series.DoBeforeParallel();
  series.DrawAllValues();
  if (clip) Canvas().UnClipRectangle();
  const TSeriesMarks* marks = series.MarksOrNull();
  // Marks come after the clip is lifted; marks set OnTop wait for the second pass of
  // DrawAllSeries.
  if (!(marks && marks->OnTop())) series.DrawMarks();
  series.DoAfterDrawValues();
  Canvas().EndEntity();
}

// Point by point over the merged visible range, every series of the slot draws its point, so
// their shapes interleave at one depth. Only series with points in view are told before and
// after, so the tools hear the two stages in pairs.
void TCustomAxisPanel::DrawSharedSlot(ROvedeSeries& first) {
  std::vector<ROvedeSeries*> slot;
  for (int i = seriesList_.IndexOf(&first); i < SeriesCount(); ++i) {
    ROvedeSeries& series = Series(i);
    if (!series.Active() || series.ZOrder() != first.ZOrder()) continue;
    series.CalcFirstLastVisibleIndex();
    if (series.FirstVisibleIndex() != -1) slot.push_back(&series);
  }
  if (slot.empty()) return;
  int from = slot.front()->FirstVisibleIndex();
  int to = slot.front()->LastVisibleIndex();
  for (ROvedeSeries* series : slot) {
    // The range merges all the members: A visible over 2..8 and B over 5..12 give 2..12.
    from = std::min(from, series->FirstVisibleIndex());
    to = std::max(to, series->LastVisibleIndex());
    series->DoBeforeDrawValues();
  }
  if (clipPoints_ && CanClip()) ClipSeries();
  const auto drawIndex = [&](int index) {
    const bool forward = first.DrawSeriesForward(index);
    for (std::size_t k = 0; k < slot.size(); ++k) {
      // At each index, first's DrawSeriesForward chooses list order or reverse order for the
      // members; a member past its Count, or one with Z values, draws nothing there.
      ROvedeSeries& series = *slot[forward ? k : slot.size() - 1 - k];
      if (index < series.Count() && !series.HasZValues()) DrawPoint(series, index);
    }
  };
  if (auto order = first.SortDrawPoints(from, to, true)) {
    for (int index : *order) drawIndex(index);
  } else if (first.DrawValuesForward()) {
    for (int index = from; index <= to; ++index) drawIndex(index);
  } else {
    for (int index = to; index >= from; --index) drawIndex(index);
  }
  if (clipPoints_ && CanClip()) Canvas().UnClipRectangle();
  for (ROvedeSeries* series : slot) {
    const TSeriesMarks* marks = series->MarksOrNull();
    if (!(marks && marks->OnTop())) series->DrawMarks();
    series->DoAfterDrawValues();
  }
}

void TCustomAxisPanel::DoOnAfterDraw() {
  if (OnAfterDraw) OnAfterDraw(*this);
}

void TCustomAxisPanel::DoOnBeforeDrawAxes() {
  if (OnBeforeDrawAxes) OnBeforeDrawAxes(*this);
}

void TCustomAxisPanel::DoOnBeforeDrawChart() {
  if (OnBeforeDrawChart) OnBeforeDrawChart(*this);
}

void TCustomAxisPanel::DoOnBeforeDrawSeries() {
  if (OnBeforeDrawSeries) OnBeforeDrawSeries(*this);
}

}  // namespace quil
