/*
 * Times the painting of one frame of the main window's data view of a 1000 x 1000 node height
 * field, once for each contour setting. ContourViewPaint starts the library, builds the form,
 * fills a matrix surface and sets it up as the data view, sizes the chart, and then applies
 * contour options and map mode for the frame kind. It paints once before timing, so only repeated
 * paints into the same bitmap are measured. Messages are initialized again after the inner block
 * ends and the library has shut down, which empties the texts that later benchmarks use.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <sstream>

#include "../support/paint_chart.h"
#include "chart/custom_chart.h"
#include "core/messages.h"
#include "engine/series.h"
#include "view/contour_options.h"
#include "view/data_view.h"
#include "view/data_view_tool.h"
#include "view/form_file.h"
#include "view/library_startup.h"
#include "view/main_form.h"

namespace {

using namespace quil;

constexpr int kWidth = 913;
constexpr int kHeight = 705;
constexpr int kNodes = 1000;

// What one frame of the data view of a 1000 x 1000 node height field shows: the surface alone,
// with 20 levels of lines on the floor or on the surface; the map's colour grid alone, with
// lines over it, or filled bands with their lines.
enum TContourFrame { kSurface, kFloorLines, kSurfaceLines, kColorGrid, kGridLines, kFilledBands };

void ContourViewPaint(benchmark::State& state, TContourFrame frame) {
  {
    TLibraryStartup library;
    auto form = CreateMainForm();
    TSurfaceData data;
    data.Form = TDataForm::Matrix;
    data.Columns = data.Rows = kNodes;
    for (int z = 0; z < kNodes; ++z)
      for (int x = 0; x < kNodes; ++x) {
        // u and v map node 0..999 onto [-3, 3), so x = 500 gives u = 0; with z as the outer loop,
        // Y is filled row by row, at index z * kNodes + x.
        const double u = x * 6.0 / kNodes - 3, v = z * 6.0 / kNodes - 3;
        data.Y.push_back(std::sin(2 * u) * std::cos(1.5 * v) + 1.5 * std::exp(-(u * u + v * v)));
      }
    SetUpDataView(*form, data, "bench.txt");
    auto& chart = *dynamic_cast<TCustomChart*>(FirstChart(*form));
    chart.SetBounds(0, 0, kWidth, kHeight);
    // The surface-only frame leaves the contour options untouched.
    if (frame != kSurface) {
      TContourOptions options;
      options.Levels = TContourLevelChoice::Count(20);
      // Only kSurfaceLines draws on the surface; every other contour frame, the map frames
      // included, uses Floor.
      options.Place = frame == kSurfaceLines ? TContourOptions::TPlace::Surface : TContourOptions::TPlace::Floor;
      options.Fill = frame == kFilledBands;
      std::ostringstream notes;
      // The notes are collected and never read.
      ApplyContourOptions(*form, options, notes);
      const bool map = frame == kColorGrid || frame == kGridLines || frame == kFilledBands;
      DataViewTool(chart)->SetMap(map);
      // The colour-grid frame switches off the component named "MapContour", so no lines are drawn
      // over the grid.
      if (frame == kColorGrid) dynamic_cast<ROvedeSeries*>(form->FindComponent("MapContour"))->SetActive(false);
    }
    TBitmap destination(kWidth, kHeight);
    const auto paint = [&] { PaintChart(chart, destination); };
    paint();
    for (auto _ : state) {
      paint();
      // Keeps the painted pixels observable, so the repeated paint is not optimized away.
      benchmark::DoNotOptimize(destination.Surface());
    }
  }
  InitializeMessages();
}

void BM_ContourView_Surface(benchmark::State& state) { ContourViewPaint(state, kSurface); }
BENCHMARK(BM_ContourView_Surface)->Unit(benchmark::kMillisecond);
void BM_ContourView_FloorLines(benchmark::State& state) { ContourViewPaint(state, kFloorLines); }
BENCHMARK(BM_ContourView_FloorLines)->Unit(benchmark::kMillisecond);
void BM_ContourView_SurfaceLines(benchmark::State& state) { ContourViewPaint(state, kSurfaceLines); }
BENCHMARK(BM_ContourView_SurfaceLines)->Unit(benchmark::kMillisecond);
void BM_ContourView_MapColorGrid(benchmark::State& state) { ContourViewPaint(state, kColorGrid); }
BENCHMARK(BM_ContourView_MapColorGrid)->Unit(benchmark::kMillisecond);
void BM_ContourView_MapGridLines(benchmark::State& state) { ContourViewPaint(state, kGridLines); }
BENCHMARK(BM_ContourView_MapGridLines)->Unit(benchmark::kMillisecond);
void BM_ContourView_MapFilledBands(benchmark::State& state) { ContourViewPaint(state, kFilledBands); }
BENCHMARK(BM_ContourView_MapFilledBands)->Unit(benchmark::kMillisecond);

}  // namespace
