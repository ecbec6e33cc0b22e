#include "view/data_view_tool.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "canvas/projection.h"
#include "chart/chart_title.h"
#include "chart/chart_wall_kinds.h"
#include "chart/custom_chart.h"
#include "tools/palette_chart.h"
#include "core/rounding.h"
#include "engine/rovede_axis.h"
#include "engine/series.h"
#include "series/surface/custom3d_palette_series.h"
#include "tools/legend_palette_tool.h"
#include "view/box_fit.h"
#include "view/contour_view.h"

namespace quil {

namespace {

// Pixels between the chart and the colour bar, and around the fitted picture.
constexpr int kGap = 8;
// How far (in the chart's units) a title may move out beyond its first place to clear the labels.
constexpr int kTitleSearch = 400;

bool Overlap(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// Where a point lies along the line of sight: larger is further from the viewer.
double ViewDepth(const TProjection& p, double x, double y, double z) {
  const double x0 = x - p.XCenter, y0 = y - p.YCenter, z0 = z - p.ZCenter;
  const double g = z0 * p.c2 - x0 * p.s2;
  return g * p.c1 + y0 * p.s1;
}

TProjection ViewOf(const TView3DOptions& view, const TRect& rect, int depth) {
  TProjection p;
  p.InitView(&view, true);
  p.SetCentre(depth, rect, &view);
  return p;
}

double Normal(double degrees) {
  const double r = std::fmod(degrees, 360.0);
  return r < 0 ? r + 360 : r;
}

int TitleWidth(TCustomChart& chart, ROvedeAxis& axis) {
  chart.Canvas().AssignFont(axis.Title().Font());
  return chart.Canvas().TextWidth(axis.Title().Caption());
}

std::string ShortNumber(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", value);
  return text;
}

// An axis' labels and the gaps between neighbours: a short title in a gap of the row of labels
// touches none of them but reads as one of them.
void AddLabelRow(const std::vector<TRect>& placed, std::vector<TRect>& row) {
  for (std::size_t i = 0; i < placed.size(); ++i) {
    row.push_back(placed[i]);
    if (i == 0) continue;
    const TRect& a = placed[i - 1];
    const TRect& b = placed[i];
    row.push_back({std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)});
  }
}

}  // namespace

const TMetaClass& TDataViewTool::StaticClass() {
  // Stored with the window, so that a saved data view reads back as the same picture.
  using C = TDataViewTool;
  static const TMetaClass meta("TDataViewTool", &TQuilCustomTool::StaticClass(),
                               TPropertyListBuilder<C>()
                                   .Float("BoxDepth", &C::BoxDepth, &C::SetBoxDepth, 100.0)
                                   .Reference("ColourBar", &C::ColourBar, &C::SetColourBar)
                                   .Bool("Contours", &C::Contours, &C::SetContours, true)
                                   .Bool("Map", &C::Map, &C::SetMap, false)
                                   .Float("Zoom", &C::Zoom, &C::SetZoom, 100.0)
                                   .Build(),
                               ComponentFactory<TDataViewTool>());
  return meta;
}

TDataViewTool::TDataViewTool(TComponent* owner) : TQuilCustomTool(owner) {}

void TDataViewTool::SetMap(bool value) {
  map_ = value;
  if (TCustomChart* chart = Chart()) ArrangeDataViewContours(*chart, *this);
}

void TDataViewTool::SetContours(bool value) {
  contours_ = value;
  if (TCustomChart* chart = Chart()) ArrangeDataViewContours(*chart, *this);
}

void TDataViewTool::SetColourBar(TLegendPaletteTool* bar) {
  if (colourBar_) RemoveFreeNotification(*colourBar_);
  colourBar_ = bar;
  if (colourBar_) FreeNotification(*colourBar_);
}

void TDataViewTool::Notification(TComponent* component, TOperation operation) {
  TQuilCustomTool::Notification(component, operation);
  if (operation == TOperation::opRemove && component == colourBar_) colourBar_ = nullptr;
}

TCustomChart* TDataViewTool::Chart() const { return dynamic_cast<TCustomChart*>(ParenrOvede()); }

void TDataViewTool::ChartEvent(ROvedeToolEvent event) {
  TCustomChart* chart = Chart();
  if (!chart || !chart->View3D()) return;
  if (event == cteBeforeDraw) BeforeLayout(*chart);
  else if (event == cteAfterLayout) AfterLayout(*chart);
  else if (event == cteAfterDraw) {
    // The keep-out boxes belong to this frame's layout.
    chart->DepthAxis().LabelKeepOut.clear();
    if (!turned_) return;
    // Between frames the view holds the angle its user chose.
    chart->View3DOptions().SetRotationFloat(userRotation_);
    turned_ = false;
  }
}

void TDataViewTool::BeforeLayout(TCustomChart& chart) {
  room_ = chart.ChartRect;
  PlaceColourBar(chart);
  const int depth = std::max(1, QuilRound(chart.ChartWidth() * boxDepth_ / 100));
  if (!chart.CustomWidth3D() || chart.Width3D() != depth) chart.SetCustomWidth3D(depth);
  if (map_) LookFromAbove(chart);
  TurnToFarSides(chart, depth);
  ColourWalls(chart);
}

// From straight above the height axis and the side walls shrink to lines: only the floor's
// axes show.
void TDataViewTool::LookFromAbove(TCustomChart& chart) {
  TView3DOptions& view = chart.View3DOptions();
  view.SetOrthogonal(false);
  view.SetPerspective(0);
  view.SetRotationFloat(360);
  view.SetElevationFloat(270);
  for (ROvedeAxis* axis : {&chart.LeftAxis(), &chart.RightAxis()}) axis->SetVisible(false);
}

// Light walls under a dark low end, mid grey ones under a light low end, so the lowest ground
// never melts into the floor.
void TDataViewTool::ColourWalls(TCustomChart& chart) {
  const auto* series = dynamic_cast<const TCustom3DPaletteSeries*>(colourBar_ ? colourBar_->Series() : nullptr);
  if (!series || series->Count() == 0) return;
  const TColor low = series->GetValueColorValue(series->MinYValue());
  const double lightness = (0.299 * (low & 0xFF) + 0.587 * ((low >> 8) & 0xFF) + 0.114 * ((low >> 16) & 0xFF)) / 255;
  const TColor wall = lightness > 0.6 ? RGBColor(160, 160, 168) : RGBColor(236, 236, 240);
  for (TCustomChartWall* w : std::initializer_list<TCustomChartWall*>{&chart.LeftWall(), &chart.RightWall(), &chart.BackWall(), &chart.BottomWall()}) {
    w->SetColor(wall);
    w->SetTransparent(false);
  }
}

void TDataViewTool::ShowOutlines(TCustomChart& chart, double zoom) {
  auto* series = dynamic_cast<ROvedeSeries*>(colourBar_ ? colourBar_->Series() : nullptr);
  if (!series) return;
  bool shown = outlines_ == TOutlines::Shown;
  if (outlines_ == TOutlines::Auto) {
    const double scale = zoom / 100;
    const double across = chart.ChartRect.Width() * scale / std::max(1, columns_ - 1);
    const double deep = chart.Width3D() * scale / std::max(1, rows_ - 1);
    shown = std::min(across, deep) >= kMinOutlinedCell;
  }
  series->Pen().SetVisible(shown);
}

// The walls stand on the left, at the back and on the floor of the box. Seen from behind, the
// picture is the same with both floor axes reversed and the view turned half round, and then the
// back wall is away from the viewer again; of the two sides, the one further away gets the wall
// and the height axis.
void TDataViewTool::TurnToFarSides(TCustomChart& chart, int depth) {
  TView3DOptions& view = chart.View3DOptions();
  userRotation_ = view.RotationFloat();
  const TRect& r = chart.ChartRect;
  const double midX = (r.Left + r.Right) / 2.0, midY = (r.Top + r.Bottom) / 2.0;
  TProjection p = ViewOf(view, r, depth);
  const bool fromBehind = ViewDepth(p, midX, midY, 0) > ViewDepth(p, midX, midY, depth);
  if (fromBehind && !map_) {
    view.SetRotationFloat(Normal(userRotation_ + 180));
    p = ViewOf(view, r, depth);
  }
  turned_ = fromBehind && !map_;
  chart.BottomAxis().SetInverted(turned_);
  chart.DepthAxis().SetInverted(turned_);
  const bool leftFar = ViewDepth(p, r.Left, midY, depth / 2.0) >= ViewDepth(p, r.Right, midY, depth / 2.0);
  // The depth axis' grid stands on the left wall: seen from the left it would hang in front.
  chart.DepthAxis().Grid().SetVisible(leftFar);
  chart.LeftWall().SetVisible(leftFar);
  chart.RightWall().SetVisible(!leftFar);
  for (int i = 0; i < chart.SeriesCount(); ++i) chart.Series(i).SetVertAxis(leftFar ? aLeftAxis : aRightAxis);
}

void TDataViewTool::PlaceColourBar(TCustomChart& chart) {
  if (!colourBar_ || !colourBar_->Active()) return;
  const ROvedeSeries* series = colourBar_->Series();
  TCanvas3D& canvas = chart.Canvas();
  canvas.AssignFont(colourBar_->PaletteChart().LeftAxis().LabelsFont());
  int labels = canvas.TextWidth("0.000");
  if (series)
    for (double v : {series->MinYValue(), series->MaxYValue()})
      labels = std::max(labels, canvas.TextWidth(ShortNumber(v)));
  const int band = std::max(kMinBand, QuilRound(room_.Height() * 0.04));
  int width = band + labels + kGap * 2;
  const std::string title = colourBar_->Title().Lines().Text();
  if (colourBar_->Title().Visible() && !title.empty()) width = std::max(width, canvas.TextWidth(title) + kGap);
  const int height = std::max(4 * kMinBand, QuilRound(room_.Height() * 0.7));
  colourBar_->SetPositionUnits(muPixels);
  colourBar_->SetLeft(room_.Right - width);
  colourBar_->SetTop(room_.Top + (room_.Height() - height) / 2);
  colourBar_->SetWidth(width);
  colourBar_->SetHeight(height);
  chart.ChartRect.Right = std::max(chart.ChartRect.Left + 1, room_.Right - width - kGap);
  chart.ReCalcWidthHeight();
}

TRect TDataViewTool::FitArea(TCustomChart& chart) const {
  TRect area = room_;
  if (colourBar_ && colourBar_->Active()) area.Right = colourBar_->BarRect().Left - kGap;
  const ROvedeTitle& title = chart.Title();
  if (title.ShouldDraw()) area.Top = std::max(area.Top, title.ShapeBounds.Bottom + kGap);
  return area;
}

std::vector<TFitPoint> TDataViewTool::LabelPoints(TCustomChart& chart) const {
  std::vector<TFitPoint> points;
  const TRect& r = chart.ChartRect;
  const int depth = chart.Width3D();
  const int text = chart.Canvas().GetFontHeight();
  for (ROvedeAxis* axis : {&chart.LeftAxis(), &chart.RightAxis()}) {
    if (!axis->IsVisible()) continue;
    const int labelWidth = axis->MaxLabelsWidth();
    for (int y : {r.Top, r.Bottom}) points.push_back({axis->PosLabels, y, axis->IZPos, labelWidth, text});
    points.push_back({axis->PosTitle, axis->ICenterPos(), axis->IZPos, TitleWidth(chart, *axis), text * 2});
  }
  ROvedeAxis& bottom = chart.BottomAxis();
  if (bottom.IsVisible()) {
    for (int x : {r.Left, r.Right}) points.push_back({x, bottom.PosLabels, bottom.IZPos, text * 2, text * 2});
    points.push_back({bottom.ICenterPos(), bottom.PosTitle, bottom.IZPos, TitleWidth(chart, bottom), text * 2});
  }
  ROvedeAxis& depthAxis = chart.DepthAxis();
  if (depthAxis.IsVisible()) {
    const int labelWidth = depthAxis.MaxLabelsWidth();
    for (int z : {0, depth}) points.push_back({depthAxis.PosLabels, depthAxis.DepthAxisY(), z, labelWidth + text, text});
    points.push_back({depthAxis.PosTitle, depthAxis.DepthAxisY(), depthAxis.ICenterPos(),
                      TitleWidth(chart, depthAxis) * 2, text * 2});
  }
  return points;
}

// The layout placed each axis title beyond its labels as if the box were flat and unzoomed;
// turned and zoomed, the labels keep their size while the distance shrinks or grows. Each title
// moves out along the direction its axis faces on screen, just clear of its labels.
void TDataViewTool::PlaceTitles(TCustomChart& chart) {
  const TView3DOptions& view = chart.View3DOptions();
  const TProjection p = [&] {
    TProjection projection = ViewOf(view, chart.ChartRect, chart.Width3D());
    return projection;
  }();
  TCanvas3D& canvas = chart.Canvas();
  for (ROvedeAxis* axis : {&chart.LeftAxis(), &chart.RightAxis(), &chart.BottomAxis(), &chart.DepthAxis()}) {
    if (!axis->IsVisible() || axis->Title().Caption().empty()) continue;
    const bool depthAxis = axis->IsDepthAxis();
    const bool vertical = !depthAxis && axis != &chart.BottomAxis();
    const int outward = axis == &chart.LeftAxis() ? -1 : 1;
    // A point of the labels' edge and one 100 pixels further out, in chart space.
    const auto at = [&](int across) {
      TPointFloat point;
      float z = static_cast<float>(axis->IZPos);
      const float along = static_cast<float>(axis->ICenterPos());
      if (depthAxis) {
        point = {static_cast<float>(across), static_cast<float>(axis->DepthAxisY())};
        z = along;
      } else if (vertical) {
        point = {static_cast<float>(across), along};
      } else {
        point = {along, static_cast<float>(across)};
      }
      p.Calc3DPos(point, z);
      return point;
    };
    const TPointFloat from = at(axis->PosLabels);
    const TPointFloat to = at(axis->PosLabels + outward * 100);
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    if (length < 1e-3) continue;
    const double nx = std::abs(dx) / length, ny = std::abs(dy) / length;
    canvas.AssignFont(axis->LabelsFont());
    const int labelWidth = axis->MaxLabelsWidth();
    const int labelHeight = canvas.GetFontHeight();
    canvas.AssignFont(axis->Title().Font());
    const int titleWidth = canvas.TextWidth(axis->Title().Caption());
    const int titleHeight = canvas.GetFontHeight();
    const double labels = vertical || depthAxis ? nx * labelWidth + ny * labelHeight / 2.0
                                                : nx * labelWidth / 2.0 + ny * labelHeight;
    const double title = nx * titleWidth / 2.0 + ny * titleHeight;
    const double screen = labels + title + kGap / 2.0;
    const int middle = axis->PosLabels + outward * QuilRound(screen * 100 / length);
    // A depth axis' title starts at PosTitle and runs away from the right side.
    const int start = depthAxis ? QuilRound(titleWidth / 2.0 * 100 / length) : 0;
    axis->PosTitle = axis->OtherSide() ? middle - start : middle + start;
  }
}

// PlaceTitles goes by the labels' largest size and the axis' direction at its middle; side-on,
// or where another axis' labels stand near, that is not enough. With the view settled the
// labels' boxes are known: a title that covers one (or a gap between two) moves further out, a
// pixel at a time, to the first place clear of every row of labels (or stays where it was when
// no place near is).
void TDataViewTool::ClearTitlesOfLabels(TCustomChart& chart) {
  chart.Canvas().Projection(chart.Width3D(), chart.ChartBounds(), chart.ChartRect);
  const std::initializer_list<ROvedeAxis*> axes{&chart.LeftAxis(), &chart.RightAxis(), &chart.BottomAxis(),
                                                &chart.DepthAxis()};
  // The depth axis' labels give way to the others' where they meet (seen from the left, its
  // labels run down past the height axis' ones).
  std::vector<TRect> labels;
  std::vector<TRect> rows;
  for (ROvedeAxis* axis : axes)
    if (axis->IsVisible() && axis != &chart.DepthAxis()) {
      const std::vector<TRect>& placed = axis->PlaceLabelsAhead();
      labels.insert(labels.end(), placed.begin(), placed.end());
      AddLabelRow(placed, rows);
    }
  ROvedeAxis& depthAxis = chart.DepthAxis();
  depthAxis.LabelKeepOut = labels;
  if (depthAxis.IsVisible()) AddLabelRow(depthAxis.PlaceLabelsAhead(), rows);
  const auto clear = [&](const TRect& title) {
    return std::none_of(rows.begin(), rows.end(), [&](const TRect& label) { return Overlap(title, label); });
  };
  // Tries places one unit further out each time; once the title has left the picture no place
  // further on is any better.
  const TRect picture = chart.ChartBounds();
  const auto search = [&](ROvedeAxis& axis, const ROvedeAxis::TTitleText& text,
                          const std::function<void(int)>& moveTo) {
    for (int step = 1; step <= kTitleSearch; ++step) {
      moveTo(step);
      const TRect title = axis.TitleBoundsAhead(text);
      if (clear(title)) return true;
      if (!Overlap(title, picture)) return false;
    }
    return false;
  };
  for (ROvedeAxis* axis : axes) {
    if (!axis->IsVisible() || axis->Title().Caption().empty()) continue;
    axis->TitleFrontShift = 0;
    const ROvedeAxis::TTitleText text = axis->MeasureTitleAhead();
    if (clear(axis->TitleBoundsAhead(text))) continue;
    const int outward = axis == &chart.LeftAxis() ? -1 : 1;
    const int start = axis->PosTitle;
    if (search(*axis, text, [&](int step) { axis->PosTitle = start + outward * step; })) continue;
    axis->PosTitle = start;
    // From above (or side-on, along the x axis) moving out does not get a floor axis' title past
    // its labels: it moves towards the viewer's side of the floor instead.
    if (axis != &chart.BottomAxis()) continue;
    if (!search(*axis, text, [&](int step) { axis->TitleFrontShift = step; })) axis->TitleFrontShift = 0;
  }
}

void TDataViewTool::AfterLayout(TCustomChart& chart) {
  TView3DOptions& view = chart.View3DOptions();
  TBoxFit fit;
  // The titles' places depend on the zoom and the zoom on everything shown: twice round settles it.
  for (int round = 0; round < 2; ++round) {
    fit = FitBox(view, chart.ChartRect, chart.Width3D(), FitArea(chart), LabelPoints(chart), zoom_);
    view.SetZoomFloat(fit.Zoom);
    view.SetHorizOffset(fit.HorizOffset);
    view.SetVertOffset(fit.VertOffset);
    PlaceTitles(chart);
  }
  fit = FitBox(view, chart.ChartRect, chart.Width3D(), FitArea(chart), LabelPoints(chart), zoom_);
  view.SetZoomFloat(fit.Zoom);
  view.SetHorizOffset(fit.HorizOffset);
  view.SetVertOffset(fit.VertOffset);
  ClearTitlesOfLabels(chart);
  ShowOutlines(chart, fit.Zoom);
}

}  // namespace quil
