#pragma once

#include <string>

#include "core/forms.h"
#include "data/surface_data.h"

namespace quil {

/// Shows every data set of a file in the window's first chart: the first in the data series (as
/// SetUpDataView does), each further one in a surface series of its own made like it (with a
/// colour ramp ending in another colour), each series titled with its data set's name for the
/// legend, the chart dressed as a data view titled with fileName. One data set is shown exactly
/// as SetUpDataView shows it. Raises EQuilError when the window has no chart with a 3D
/// series.
void ShowDataSets(TForm& form, const TSurfaceDataSets& sets, const std::string& fileName = {});

}  // namespace quil
