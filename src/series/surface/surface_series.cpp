/*
 * Registers the surface series' published properties and holds its settings: the frame modes, the
 * side walls' brush and pen, and how cell formatting is copied between surfaces. The meta class
 * built in StaticClass chains to the grid series' class and lists the shared series properties
 * before this class's own. SetDotFrame and SetWireFrame keep the two frame modes exclusive.
 * ShouldDrawSides reads the side brush and pen that the constructor creates on the series' change
 * handler.
 */
#include "series/surface/surface_series.h"

#include "canvas/quil_blend.h"
#include "canvas/solid_quad_fill.h"
#include "engine/axis_panel.h"
#include "engine/themed_series.h"

namespace quil {

const TMetaClass& TSurfaceSeries::StaticClass() {
  using C = TSurfaceSeries;
  // Built once, on the first call; later calls answer the same meta class.
  static const TMetaClass meta("TSurfaceSeries", &TCustom3DGridSeries::StaticClass(), [] {
    std::vector<TPropInfo> props = SharedSeriesProperties();
    std::vector<TPropInfo> own = TPropertyListBuilder<C>()
                                     .Bool("DotFrame", &C::DotFrame, &C::SetDotFrame, false)
                                     .Bool("FastBrush", &C::FastBrush, &C::SetFastBrush, false)
                                     .Bool("HideCells", &C::HideCells, &C::SetHideCells, true)
                                     .Object("SideBrush", static_cast<TQuilBrush& (C::*)()>(&C::SideBrush))
                                     .Object("SideLines", static_cast<TQuilHiddenPen& (C::*)()>(&C::SideLines))
                                     .Bool("SmoothPalette", &C::SmoothPalette, &C::SetSmoothPalette, false)
                                     .Bool("SmoothCellEdges", &C::SmoothCellEdges, &C::SetSmoothCellEdges, false)
                                     .Bool("WireFrame", &C::WireFrame, &C::SetWireFrame, false)
                                     .Build();
    props.insert(props.end(), own.begin(), own.end());
    return props;
  }(), ComponentFactory<TSurfaceSeries>());
  return meta;
}

TSurfaceSeries::TSurfaceSeries(TComponent* owner)
    : TCustom3DGridSeries(owner),
      sideBrush_(std::make_unique<TQuilBrush>(ChangeHandler())),
      sideLines_(std::make_unique<TQuilHiddenPen>(ChangeHandler())) {
  SetCellDirections(-1, -1);
  // A clear side brush, with the pen hidden, keeps ShouldDrawSides false, so a new surface draws
  // no walls.
  sideBrush_->SetStyle(bsClear);
  Selected().Hover().SetVisible(false);
  Selected().Hover().SetShapeStyle(fosEllipse);
}

// Leaves the chart while the side brush and lines, which its repaint may still ask for, exist.
TSurfaceSeries::~TSurfaceSeries() { SetParenrOvede(nullptr); }

void TSurfaceSeries::SetDotFrame(bool value) {
  if (value) {
    Pen().SetVisible(true);
    // Set directly, so the two frame modes are never on together; turning DotFrame off leaves
    // WireFrame as it is.
    wireFrame_ = false;
  }
  SetBooleanProperty(dotFrame_, value);
}

void TSurfaceSeries::SetWireFrame(bool value) {
  if (value) {
    Pen().SetVisible(true);
    dotFrame_ = false;
  }
  SetBooleanProperty(wireFrame_, value);
}

bool TSurfaceSeries::ShouldDrawSides() const { return sideBrush_->Style() != bsClear || sideLines_->Visible(); }

void TSurfaceSeries::Assign(const TPersistent& source) {
  TCustom3DGridSeries::Assign(source);
  // A source that is not a surface still goes through the base class; only another surface passes
  // HideCells on.
  if (const auto* other = dynamic_cast<const TSurfaceSeries*>(&source); other && other != this)
    hideCells_ = other->hideCells_;
}

void TSurfaceSeries::AssignFormatting(const ROvedeSeries& source) {
  if (const auto* other = dynamic_cast<const TSurfaceSeries*>(&source); other && other != this) {
    dotFrame_ = other->dotFrame_;
    sideBrush_->Assign(*other->sideBrush_);
    sideLines_->Assign(*other->sideLines_);
    smoothPalette_ = other->smoothPalette_;
    smoothCellEdges_ = other->smoothCellEdges_;
    wireFrame_ = other->wireFrame_;
  }
  // The base class runs after the surface fields are copied, even when source is not a surface;
  // FastBrush and HideCells are not copied here.
  TCustom3DGridSeries::AssignFormatting(source);
}

}  // namespace quil
