/*
 * Holds the contour options the command lines share, reads their parsed values into a
 * TContourOptions and applies that to a form. Each parsed option is offered to TakeContourOption,
 * CheckContourOptions then looks at the whole line for level options that clash, and
 * ApplyContourOptions adds the contour series, or nothing when no level choice was set.
 */
#include "view/contour_options.h"

#include <array>
#include <cmath>
#include <ostream>

#include "chart/custom_chart.h"
#include "view/form_file.h"

namespace quil {

namespace {

// Contour, contour-levels, contour-step and contour-on take a value and are not repeatable, so
// ParseCommandLine refuses any of them given twice; contour-fill and contour-labels are flags.
constexpr std::array<TOptionDefinition, 6> kContourOptions{{
    TOptionDefinition("contour").Takes("N").Says("draw contour lines at N levels (1 to 1000) spread over the values"),
    TOptionDefinition("contour-levels").Takes("A,B,...").Says("draw contour lines at these increasing levels"),
    TOptionDefinition("contour-step").Takes("S").Says("draw contour lines at every multiple of S"),
    TOptionDefinition("contour-on")
        .Takes("WHERE")
        .Says("where the lines go: floor (the default), surface, or both"),
    TOptionDefinition("contour-fill").Says("fill the bands between the levels on the floor and on the map"),
    TOptionDefinition("contour-labels").Says("write each level's value along its lines on the floor and on the map"),
}};

// The level parser's EContourLevelError becomes a usage error prefixed with the option, such as
// "--contour-step: " and then the parser's message.
TContourLevelChoice Parsed(TContourLevelChoice (*parse)(std::string_view), const std::string& text,
                         std::string_view option) {
  try {
    return parse(text);
  } catch (const EContourLevelError& e) {
    throw EUsageError("--" + std::string(option) + ": " + e.what());
  }
}

// Matched exactly, so case matters.
TContourOptions::TPlace PlaceOf(const std::string& text) {
  if (text == "floor") return TContourOptions::TPlace::Floor;
  if (text == "surface") return TContourOptions::TPlace::Surface;
  if (text == "both") return TContourOptions::TPlace::Both;
  throw EUsageError("--contour-on takes floor, surface or both, not \"" + text + "\"");
}

}  // namespace

std::span<const TOptionDefinition> ContourOptionTable() { return kContourOptions; }

// All three level options write Levels; CheckContourOptions refuses more than one of them.
bool TakeContourOption(const TParsedOption& option, TContourOptions& options) {
  const std::string_view name = option.Long;
  if (name == "contour") options.Levels = Parsed(&TContourLevelChoice::ParseCount, option.Value, name);
  else if (name == "contour-levels") options.Levels = Parsed(&TContourLevelChoice::ParseList, option.Value, name);
  else if (name == "contour-step") options.Levels = Parsed(&TContourLevelChoice::ParseStep, option.Value, name);
  else if (name == "contour-on") options.Place = PlaceOf(option.Value);
  else if (name == "contour-fill") options.Fill = true;
  else if (name == "contour-labels") options.Labels = true;
  else return false;
  // Reached for every option of the table, so a place, fill or labels option given alone turns
  // contours on with a count of 10; a level choice already made stays.
  if (!options.Levels) options.Levels = TContourLevelChoice::Count(10);
  return true;
}

void CheckContourOptions(const TCommandLine& line) {
  // Each bool adds as 0 or 1, counting the level options present.
  const int ways = line.Has("contour") + line.Has("contour-levels") + line.Has("contour-step");
  if (ways > 1) throw EUsageError("--contour, --contour-levels and --contour-step exclude each other");
}

void ApplyContourOptions(TForm& form, const TContourOptions& options, std::ostream& notes) {
  if (!options.Levels) return;
  // Only the form's first chart is used, and it must be a TCustomChart.
  auto* chart = dynamic_cast<TCustomChart*>(FirstChart(form));
  if (!chart) throw EQuilError("Contour lines need a chart with a surface");
  AddDataViewContours(*chart, {*options.Levels, options.Place, options.Fill, options.Labels}, notes);
}

}  // namespace quil
