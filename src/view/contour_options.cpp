#include "view/contour_options.h"

#include <array>
#include <cmath>
#include <ostream>

#include "engine/axis_panel.h"
#include "series/contour/contour_series.h"
#include "series/contour/grid_values.h"
#include "view/data_view.h"

namespace quil {

namespace {

constexpr TColor kSurfaceLineColor = 0x202020;

constexpr std::array<TOptionDefinition, 5> kContourOptions{{
    TOptionDefinition("contour").Takes("N").Says("draw contour lines at N levels (1 to 1000) spread over the values"),
    TOptionDefinition("contour-levels").Takes("A,B,...").Says("draw contour lines at these increasing levels"),
    TOptionDefinition("contour-step").Takes("S").Says("draw contour lines at every multiple of S"),
    TOptionDefinition("contour-on")
        .Takes("WHERE")
        .Says("where the lines go: floor (the default), surface, or both"),
    TOptionDefinition("contour-fill").Says("fill the bands between the levels on the floor"),
}};

TContourLevelChoice Parsed(TContourLevelChoice (*parse)(std::string_view), const std::string& text,
                         std::string_view option) {
  try {
    return parse(text);
  } catch (const EContourLevelError& e) {
    throw EUsageError("--" + std::string(option) + ": " + e.what());
  }
}

TContourOptions::TPlace PlaceOf(const std::string& text) {
  if (text == "floor") return TContourOptions::TPlace::Floor;
  if (text == "surface") return TContourOptions::TPlace::Surface;
  if (text == "both") return TContourOptions::TPlace::Both;
  throw EUsageError("--contour-on takes floor, surface or both, not \"" + text + "\"");
}

TContourSeries& AddContour(TForm& form, TCustom3DGridSeries& data, const TContourOptions& options, bool onSurface) {
  auto& contour = MakeOwned<TContourSeries>(form);
  contour.SetName(onSurface ? "SurfaceContour" : "FloorContour");
  contour.SetTitle(onSurface ? "Contour lines" : "Contour floor");
  contour.AssignFormatting(data);
  // The same grid as the surface's: data with x or y not whole numbers makes an irregular grid.
  contour.SetIrregularGrid(data.IrregularGrid());
  contour.AddValues(data);
  contour.SetLevelChoice(options.Levels.value_or(TContourLevelChoice::Count(10)));
  contour.SetOnSurface(onSurface);
  contour.SetFilled(options.Fill && !onSurface);
  // On the surface, lines in the surface's own colours would vanish into it: they are dark.
  if (onSurface || options.Fill) contour.SetColorEachLevel(false);
  if (onSurface) contour.Pen().SetColor(kSurfaceLineColor);
  contour.SetParenrOvede(data.ParenrOvede());
  return contour;
}

}  // namespace

std::span<const TOptionDefinition> ContourOptionTable() { return kContourOptions; }

bool TakeContourOption(const TParsedOption& option, TContourOptions& options) {
  const std::string_view name = option.Long;
  if (name == "contour") options.Levels = Parsed(&TContourLevelChoice::ParseCount, option.Value, name);
  else if (name == "contour-levels") options.Levels = Parsed(&TContourLevelChoice::ParseList, option.Value, name);
  else if (name == "contour-step") options.Levels = Parsed(&TContourLevelChoice::ParseStep, option.Value, name);
  else if (name == "contour-on") options.Place = PlaceOf(option.Value);
  else if (name == "contour-fill") options.Fill = true;
  else return false;
  if (!options.Levels) options.Levels = TContourLevelChoice::Count(10);
  return true;
}

void CheckContourOptions(const TCommandLine& line) {
  const int ways = line.Has("contour") + line.Has("contour-levels") + line.Has("contour-step");
  if (ways > 1) throw EUsageError("--contour, --contour-levels and --contour-step exclude each other");
}

void ApplyContourOptions(TForm& form, const TContourOptions& options, std::ostream& notes) {
  if (!options.Levels) return;
  auto* data = dynamic_cast<TCustom3DGridSeries*>(DataSeries(form));
  if (!data || !data->ParenrOvede()) throw EQuilError("Contour lines need a chart with a surface");
  const TGridValues values(*data);
  if (std::isnan(values.Minimum())) notes << "No contour lines: the surface has no values\n";
  else if (values.Minimum() == values.Maximum())
    notes << "No contour lines: every value of the surface is " << values.Minimum() << "\n";
  // A step is checked against the values here, before anything draws.
  options.Levels->LevelsFor(values.Minimum(), values.Maximum());
  if (options.Place != TContourOptions::TPlace::Surface) {
    TContourSeries& floor = AddContour(form, *data, options, false);
    TCustomAxisPanel::ExchangeSeries(floor, *data);
  }
  if (options.Place != TContourOptions::TPlace::Floor) AddContour(form, *data, options, true);
}

}  // namespace quil
