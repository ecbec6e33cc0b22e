#pragma once

#include <iosfwd>
#include <optional>
#include <span>

#include "core/forms.h"
#include "series/contour/contour_levels.h"
#include "view/command_line.h"
#include "view/contour_view.h"

namespace quil {

// Contour lines over the data view's surface, as both programs' command lines ask for them.
struct TContourOptions {
  using TPlace = TContourPlace;

  // None: no contours. --contour-on, --contour-fill and --contour-labels alone ask for the default
  // levels.
  std::optional<TContourLevelChoice> Levels;
  TPlace Place = TPlace::Floor;
  bool Fill = false;
  bool Labels = false;
};

std::span<const TOptionDefinition> ContourOptionTable();

// Takes one parsed option of the table into options; false for an option of another table.
// Raises EUsageError for a value it does not accept.
bool TakeContourOption(const TParsedOption& option, TContourOptions& options);

// What can only be checked once the whole line is read (options that exclude each other).
void CheckContourOptions(const TCommandLine& line);

// Adds the contour series the options ask for to the window's data view (AddDataViewContours).
void ApplyContourOptions(TForm& form, const TContourOptions& options, std::ostream& notes);

}  // namespace quil
