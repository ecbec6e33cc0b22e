// data_view_to_file: a crater ring drawn as the programs draw a data file, as a map from
// straight above, into data_map.png (no display needed).
#include <cmath>
#include <cstdio>
#include <exception>

#include "chart/rovede.h"
#include "series/surface/surface_series.h"
#include "view/data_view.h"
#include "view/data_view_tool.h"
#include "view/library_startup.h"

namespace {

// Heights of a ring-shaped rim around a flat floor, on a 40 x 30 grid.
void AddCrater(quil::TSurfaceSeries& surface) {
  surface.BeginUpdate();
  for (int z = 0; z < 30; ++z)
    for (int x = 0; x < 40; ++x) {
      const double r = std::hypot((x - 20) / 10.0, (z - 15) / 7.5);
      surface.AddXYZ(x, 300 * std::exp(-8 * (r - 1) * (r - 1)) + 40 * r, z);
    }
  surface.EndUpdate();
}

}  // namespace

int main() {
  try {
    const quil::TLibraryStartup library;
    quil::ROvede chart;
    chart.SetBounds(0, 0, 800, 600);
    quil::TSurfaceSeries surface;
    surface.SetParenrOvede(&chart);
    AddCrater(surface);                                     // the surface's points
    quil::TDataViewTool& view = quil::DressDataView(chart, {"my data", "east", "north", "height"});
    view.SetBoxDepth(50);                                   // a floor half as deep as it is wide
    view.SetMap(true);                                      // or: straight from above
    chart.SaveToFile("data_map.png", 800, 600);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "data_view_to_file: %s\n", e.what());
    return 1;
  }
  return 0;
}
