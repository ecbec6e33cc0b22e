/*
 * Draws one axis on the chart's 3D canvas: its line, outer and inner ticks, minor ticks, major and
 * minor grid lines, title and labels. Draw runs the frame's steps in a fixed order: it refreshes
 * the scale's dates and optionally places PosAxis, then draws the title, generates labels into
 * frameLabels_ and fits them (which can drop ticks), and finally draws the ticks and grid, with
 * the labels drawn before or after them as LabelsBehind says. The tick list in frameLabels_ is
 * shared state: the grid, the minor marks and DrawBackGrid all read it as the last generation and
 * fitting left it. hideBackGrid_ and hideSideGrid_ are raised around one call to pick which parts
 * of each grid line DrawGridLine emits.
 */
#include <algorithm>
#include <vector>

#include "canvas/canvas_types.h"
#include "core/rounding.h"
#include "engine/axis_mapping.h"
#include "engine/axis_panel.h"
#include "engine/rovede_axis.h"

namespace quil {

void ROvedeAxis::Draw(bool calcPosAxis) {
  // Without a chart there is no canvas, so nothing is drawn.
  if (!chart_) return;
  TCanvas3D& canvas = chart_->Canvas();
  canvas.BeginEntity(identifier_, nullptr, nullptr);
  scale_->RefreshDateTime();
  // Without calcPosAxis, PosAxis keeps the value from an earlier layout.
  if (calcPosAxis) PosAxis = ApplyPosition(GetRectangleEdge(chart_->ChartRect), chart_->ChartRect);
  DrawTitle();
  // Generation must come before fitting, because FitLabels reads frameLabels_. Fitting must come
  // before the ticks, because with TickOnLabelsOnly it removes the ticks of left-out labels.
  GenerateLabels();
  FitLabels();
  // Labels drawn here end up beneath the ticks and grid drawn next.
  if (labelsBehind_) DrawLabels();
  DrawTicksGrid();
  if (!labelsBehind_) {
    canvas.BeginEntity("Labels", nullptr, nullptr);
    DrawLabels();
    canvas.EndEntity();
  }
  canvas.EndEntity();
}

void ROvedeAxis::DrawWithoutBackGrid() {
  // The flag holds for this one Draw only; DrawGridLine then skips each line's back part but keeps
  // its part running in depth.
  hideBackGrid_ = true;
  Draw(true);
  hideBackGrid_ = false;
}

void ROvedeAxis::DrawBackGrid() {
  if (!chart_) return;
  // Reuses frameLabels_ and PosAxis from the last drawing without regenerating them; with the flag
  // up, DrawGridLine stops after the back line.
  hideSideGrid_ = true;
  DrawGrids();
  hideSideGrid_ = false;
}

// Fixed items replace the generated labels.
void ROvedeAxis::GenerateLabels() {
  // Clearing both ticks and labels keeps nothing from the previous frame.
  frameLabels_.Clear();
  if (items_.empty()) {
    TAxisLabelOptions options;
    options.LabelsVisible = labels_;
    options.GridDrawAlways = grid_->Visible() && grid_->DrawAlways();
    options.MinorGridVisible = minorGrid_->Visible();
    CalcAxisLabels(*scale_, options, frameLabels_);
    return;
  }
  // Items keep their stored order and get one tick each at their mapped pixel; DrawGridLine later
  // skips lines that fall outside the axis span.
  for (const TAxisItem& item : items_) {
    const int pos = CalcPosValue(item.Value);
    frameLabels_.Ticks.push_back(pos);
    frameLabels_.Items.push_back({item.Value, pos, item.Text});
  }
}

ROvedeAxis::TTitleText ROvedeAxis::MeasureTitleAhead() {
  // An empty result has Shown false, which PlaceTitle and so DrawTitle and TitleBoundsAhead take
  // as no title.
  if (!chart_ || !title_->Visible() || title_->Caption().empty()) return {};
  TCanvas3D& canvas = chart_->Canvas();
  chart_->PrepareFont3D(title_->Font());
  // An even width: the title is placed by its half.
  const int width = canvas.TextWidth(title_->Caption()) / 2 * 2;
  return {true, width, canvas.TextHeight("W")};
}

ROvedeAxis::TTitlePlace ROvedeAxis::PlaceTitle(const TTitleText& text) {
  TTitlePlace place;
  if (!text.Shown) return place;
  place.Shown = true;
  const int halfWidth = text.Width / 2;
  place.Width = text.Width;
  TAxisTitlePosition position = title_->Position();
  // Start and End swap on an inverted axis, so they keep following the values rather than the
  // pixels; tpCenter is unaffected.
  if (Inverted() && position != tpCenter) position = position == tpStart ? tpEnd : tpStart;
  int along = ICenterPos();
  const bool horizontal = horizontal_ && !IsDepthAxis();
  // Example: a horizontal axis from pixel 50 to 450 with an 80-wide title puts its centre at 90
  // for Start and at 410 for End, flush with the axis ends; a vertical axis uses the opposite
  // pixel ends.
  if (position == tpStart) along = horizontal ? IStartPos() + halfWidth : IEndPos() - halfWidth;
  if (position == tpEnd) along = horizontal ? IEndPos() - halfWidth : IStartPos() + halfWidth;
  // NormalDegrees turns -90 into 270, so the angle tests below see one value per direction.
  place.Angle = NormalDegrees(title_->Angle());
  const int size = text.Height;
  place.Height = size;
  place.Align = TA_CENTER;
  // A depth axis runs into the box at its own height: the title goes beside its middle depth.
  if (IsDepthAxis()) {
    // The text is centre-aligned, so a shift of half its width puts it wholly on one side of
    // PosTitle: to the right on the other side, to the left otherwise.
    place.X = otherSide_ ? PosTitle + halfWidth : PosTitle - halfWidth;
    place.Y = DepthAxisY();
    place.Z = along;
  } else if (horizontal) {
    if (otherSide_) place.Align = TA_CENTER | TA_BOTTOM;
    place.X = along;
    place.Y = PosTitle;
    place.Z = IZPos - TitleFrontShift;
  } else {
    // Turned text has its top towards the chart's outside: the band lies beyond PosTitle.
    place.X = place.Angle == 270 ? PosTitle + size : (place.Angle == 90 ? PosTitle - size : PosTitle);
    place.Y = along;
    place.Z = IZPos;
  }
  return place;
}

void ROvedeAxis::DrawTitle() {
  // Measuring sets the title's font on the canvas for the drawing.
  const TTitlePlace place = PlaceTitle(MeasureTitleAhead());
  if (!place.Shown) return;
  TCanvas3D& canvas = chart_->Canvas();
  canvas.SetBackMode(cbmTransparent);
  canvas.SetTextAlign(place.Align);
  canvas.RotateLabel3D(place.X, place.Y, place.Z, title_->Caption(), place.Angle, false);
  // The box comes from the projected anchor, so it is in device pixels like the label bounds.
  title_->ShapeBounds = TitleBox(canvas.Calculate3DPosition(place.X, place.Y, place.Z), place);
}

TRect ROvedeAxis::TitleBoundsAhead() { return TitleBoundsAhead(MeasureTitleAhead()); }

TRect ROvedeAxis::TitleBoundsAhead(const TTitleText& text) {
  if (!chart_) return {};
  const TTitlePlace place = PlaceTitle(text);
  if (!place.Shown) return {};
  // Projects through the canvas's current 3D setting, so the box matches the next drawing only
  // while that setting is unchanged.
  return TitleBox(chart_->Canvas().Calculate3DPosition(place.X, place.Y, place.Z), place);
}

const std::vector<TRect>& ROvedeAxis::PlaceLabelsAhead() {
  if (!chart_) return labelBounds_;
  // Repeats Draw's label steps, leaving frameLabels_, labelPlaces_ and labelBounds_ as the drawing
  // would, but PosAxis is not recomputed.
  scale_->RefreshDateTime();
  GenerateLabels();
  FitLabels();
  return labelBounds_;
}

void ROvedeAxis::DrawTicksGrid() {
  TCanvas3D& canvas = chart_->Canvas();
  canvas.Brush().SetStyle(bsClear);
  canvas.SetBackMode(cbmTransparent);
  // DrawLineSegment and DrawTicks read IWallSize, so it is set before either runs in each drawing.
  IWallSize = chart_->AxisWallSize(*this);
  if (axisPen_->Visible()) {
    canvas.AssignVisiblePen(*axisPen_);
    DrawLineSegment(IStartPos(), IEndPos());
  }
  const std::vector<int>& ticks = frameLabels_.Ticks;
  if (tickLength_ != 0 && ticks_->Visible()) {
    canvas.BeginEntity("Ticks", nullptr, nullptr);
    canvas.AssignVisiblePen(*ticks_);
    DrawTicks(ticks, QuilClampPixels(tickLength_), 1);
    canvas.EndEntity();
  }
  // The grid comes between outer and inner ticks, so inner ticks are drawn over the grid lines.
  DrawGrids();
  if (tickInnerLength_ != 0 && ticksInner_->Visible()) {
    canvas.BeginEntity("InnerTicks", nullptr, nullptr);
    canvas.AssignVisiblePen(*ticksInner_);
    // A negative length makes inner ticks run from the line into the chart.
    DrawTicks(ticks, -QuilClampPixels(tickInnerLength_), -1);
    canvas.EndEntity();
  }
  const bool minorTicks = minorTickLength_ != 0 && minorTicks_->Visible();
  // Linear minor marks read the first two ticks, so with fewer than two ticks no minor marks or
  // minor grid are drawn.
  if ((!minorTicks && !minorGrid_->Visible()) || ticks.size() < 2) return;
  const std::vector<int> minor = MinorTickPositions();
  if (minorTicks) {
    canvas.BeginEntity("MinorTicks", nullptr, nullptr);
    canvas.AssignVisiblePen(*minorTicks_);
    DrawTicks(minor, QuilClampPixels(minorTickLength_), 1);
    canvas.EndEntity();
  }
  if (minorGrid_->Visible()) {
    canvas.BeginEntity("MinorGrid", nullptr, nullptr);
    canvas.AssignVisiblePen(*minorGrid_);
    for (const int pos : minor) DrawGridLine(pos);
    canvas.EndEntity();
  }
}

int ROvedeAxis::DepthAxisY() const {
  // Example: with ChartRect.Bottom 300 and IZPos 20, the other-side depth axis runs at y 280.
  if (otherSide_) return chart_->ChartRect.Bottom - IZPos;
  return chart_->ChartRect.Top - IZPos;
}

void ROvedeAxis::DrawLineSegment(int start, int end) {
  TCanvas3D& canvas = chart_->Canvas();
  // Example: a wall of 0 and a pen 3 wide give w 1, by integer halving.
  const int w = IWallSize + axisPen_->Width() / 2;
  if (IsDepthAxis()) {
    // A depth axis has a line only in a 3D view.
    if (chart_->View3D()) canvas.ZLine3D(PosAxis, DepthAxisY(), start, end);
  } else if (horizontal_) {
    canvas.HorizLine3D(start, end, otherSide_ ? PosAxis : PosAxis + w, IZPos);
  } else {
    canvas.VertLine3D(otherSide_ ? PosAxis + w : PosAxis - w, start, end, IZPos);
  }
}

// Length is outwards; inner ticks (sign -1) start at the axis line itself.
void ROvedeAxis::DrawTicks(const std::vector<int>& ticks, int length, int sign) {
  TCanvas3D& canvas = chart_->Canvas();
  const int penWidth = axisPen_->Visible() ? axisPen_->Width() : 0;
  for (const int pos : ticks) {
    if (IsDepthAxis()) {
      const int y = DepthAxisY();
      canvas.LineWithZ(PosAxis, y, otherSide_ ? PosAxis + length : PosAxis - length, y, pos);
    } else if (horizontal_) {
      // Example: PosAxis 400, wall 0, a visible pen 1 wide and length 4 give an outer tick from
      // 401 to 405; an inner length of -3 runs from 400 to 397.
      const int base = sign < 0 ? PosAxis : (otherSide_ ? PosAxis - 1 : PosAxis + IWallSize + penWidth);
      canvas.VertLine3D(pos, otherSide_ ? base - length : base, otherSide_ ? base : base + length, IZPos);
    } else {
      const int base = sign < 0 ? PosAxis : (otherSide_ ? PosAxis + 1 + IWallSize : PosAxis - IWallSize - penWidth);
      canvas.HorizLine3D(otherSide_ ? base : base - length, otherSide_ ? base + length : base, pos, IZPos);
    }
  }
}

// MinorTickCount marks between neighbouring ticks. On a linear axis they are evenly spaced by
// the first two ticks' distance, and that spacing continues beyond the outermost ticks while
// inside the axis; on a logarithmic axis they split each interval's values evenly, so they
// crowd towards its upper end.
std::vector<int> ROvedeAxis::MinorTickPositions() const {
  const std::vector<int>& ticks = frameLabels_.Ticks;
  const int low = std::min(IStartPos(), IEndPos());
  const int high = std::max(IStartPos(), IEndPos());
  std::vector<int> marks;
  // The bounds are strict, so marks falling on the axis ends themselves are dropped.
  auto keep = [&](int pos) {
    if (pos > low && pos < high) marks.push_back(pos);
  };
  if (Logarithmic()) {
    for (std::size_t i = 1; i < ticks.size(); ++i) {
      const double from = CalcPosPoint(ticks[i - 1]), to = CalcPosPoint(ticks[i]);
      // Tick pixels are turned back into values and split evenly by value. Example: 10 to 100 with
      // 3 marks gives 32.5, 55 and 77.5, which crowd towards 100 on a logarithmic scale.
      for (int k = 1; k <= minorTickCount_; ++k) keep(CalcPosValue(from + k * (to - from) / (minorTickCount_ + 1)));
    }
    return marks;
  }
  // Example: ticks at 100 and 140 with a count of 3 give a spacing of 10, marks 110, 120 and 130
  // after each tick, and 90, 80 and 70 before the first tick.
  const double spacing = (ticks[1] - ticks[0]) / double(minorTickCount_ + 1);
  // When the first two ticks coincide, every mark would fall on them.
  if (spacing == 0) return marks;
  auto addFrom = [&](double from, double step) {
    for (int k = 1; k <= minorTickCount_; ++k) keep(QuilRound(from + k * step));
  };
  addFrom(ticks[0], -spacing);
  for (const int tick : ticks) addFrom(tick, spacing);
  return marks;
}

void ROvedeAxis::DrawGrids() {
  // The callback runs even when the grid is hidden, and each time DrawGrids runs, DrawBackGrid
  // included.
  if (OnDrawGrids) OnDrawGrids(*this);
  if (!grid_->Visible()) return;
  TCanvas3D& canvas = chart_->Canvas();
  canvas.BeginEntity("Grid", nullptr, nullptr);
  // The default colour is replaced by a fixed colour.
  canvas.AssignVisiblePenColor(*grid_, grid_->Color() == clQuilColor ? TColor(0x808080) : grid_->Color());
  const std::vector<int>& ticks = frameLabels_.Ticks;
  // Kept at 1 or more, so the modulo never divides by zero.
  const int every = std::max(1, grid_->DrawEvery());
  // Example: with DrawEvery 2 and ticks at 100, 140, 180 and 220, centred lines draw only 160 (i =
  // 2); otherwise lines are drawn at 100 and 180.
  if (grid_->Centered()) {
    for (std::size_t i = 1; i < ticks.size(); ++i)
      if (i % every == 0) DrawGridLine(QuilRound((ticks[i] + ticks[i - 1]) / 2.0));
  } else {
    for (std::size_t i = 0; i < ticks.size(); ++i)
      if (i % every == 0) DrawGridLine(ticks[i]);
  }
  canvas.EndEntity();
}

void ROvedeAxis::DrawGridLine(int pos) {
  // Lines at or beyond either end of the axis are skipped, so none covers the axis ends.
  if (pos <= std::min(IStartPos(), IEndPos()) || pos >= std::max(IStartPos(), IEndPos())) return;
  TCanvas3D& canvas = chart_->Canvas();
  const TRect& r = chart_->ChartRect;
  if (IsDepthAxis()) {
    // A depth axis's grid line lies at its depth on the left wall and along the floor.
    canvas.LineWithZ(r.Left, r.Top, r.Left, r.Bottom, pos);
    canvas.LineWithZ(r.Left, r.Bottom, r.Right, r.Bottom, pos);
    return;
  }
  const bool behind3D = chart_->View3D() && chart_->AxisBehind();
  // The back part lies at the back of the 3D box when the axes are behind; otherwise it lies at
  // depth 0.
  const int depth = behind3D ? chart_->Width3D() : 0;
  if (!hideBackGrid_) {
    if (horizontal_)
      canvas.VertLine3D(pos, r.Top + 1, r.Bottom, depth);
    else
      canvas.HorizLine3D(r.Left + 1, r.Right, pos, depth);
  }
  if (!behind3D || hideSideGrid_) return;
  // Example: with Width3D 40 and ZPosition 25, the depth part runs from 10 to 40; with ZPosition
  // 100 it starts at 40 and is skipped.
  const int gridZ = QuilRound(grid_->ZPosition() * 0.01 * chart_->Width3D());
  if (gridZ == chart_->Width3D()) return;
  if (horizontal_)
    canvas.ZLine3D(pos, PosAxis, gridZ, chart_->Width3D());
  else
    canvas.ZLine3D(PosAxis, pos, gridZ, chart_->Width3D());
}

}  // namespace quil
