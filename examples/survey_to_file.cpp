// survey_to_file: writes survey.csv, a survey of scattered depths (lon, lat, depth), reads it
// back gridded onto 200 x 150 places and saves the surface as survey.png (no display needed).
#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>

#include "chart/rovede.h"
#include "data/data_file_error.h"
#include "data/surface_data.h"
#include "series/surface/surface_series.h"
#include "view/library_startup.h"

namespace {

// 400 places scattered over a basin, none on a common grid.
void WriteSurvey() {
  std::ofstream file("survey.csv");
  file << "lon,lat,depth\n";
  for (int i = 0; i < 400; ++i) {
    const double lon = 10 + std::fmod(i * 0.618034, 1.0), lat = 50 + std::fmod(i * 0.414214, 1.0);
    file << lon << "," << lat << "," << -80 * std::exp(-12 * ((lon - 10.5) * (lon - 10.5) + (lat - 50.5) * (lat - 50.5)))
         << "\n";
  }
}

}  // namespace

int main() {
  try {
    const quil::TLibraryStartup library;
    WriteSurvey();
    quil::ROvede chart;
    chart.SetBounds(0, 0, 640, 480);
    quil::TSurfaceSeries surface;
    surface.SetParenrOvede(&chart);

    quil::TDataReadOptions options;
    options.Columns = {"lon", "lat", "depth"};  // --columns lon,lat,depth
    options.GridColumns = 200;                  // --grid 200x150: scattered points
    options.GridRows = 150;
    try {
      quil::LoadSurfaceDataFile(surface, "survey.csv", options);
    } catch (const quil::EDataFileError& e) {
      // One line naming the file and line; the series keeps what it held.
      std::fprintf(stderr, "%s\n", e.what());
    }
    if (surface.Count() == 0) return 1;
    chart.SaveToFile("survey.png");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "survey_to_file: %s\n", e.what());
    return 1;
  }
  return 0;
}
