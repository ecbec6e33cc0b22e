#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "chart/rovede.h"
#include "panel/headless_host.h"
#include "series/surface/surface_series.h"
#include "view/hover_readout.h"
#include "view/surface_cell_map.h"

namespace {

using namespace quil;

// A 1000 x 1000 surface drawn once on a 1000 x 800 chart, as the data window shows it.
struct TBigSurface {
  ROvede chart;
  TSurfaceSeries series;
  std::unique_ptr<THeadlessHost> host;

  TBigSurface() {
    chart.SetBounds(0, 0, 1000, 800);
    chart.View3DOptions().SetOrthogonal(false);
    series.SetParenrOvede(&chart);
    series.Pen().SetVisible(false);
    series.BeginUpdate();
    for (int z = 0; z < 1000; ++z)
      for (int x = 0; x < 1000; ++x) series.AddXYZ(x, std::sin(x / 50.0) * std::cos(z / 70.0), z);
    series.EndUpdate();
    host = std::make_unique<THeadlessHost>(chart);
    host->Render();
  }
  ~TBigSurface() {
    host.reset();
    series.SetParenrOvede(nullptr);
  }
};

TBigSurface& BigSurface() {
  static TBigSurface surface;
  return surface;
}

// One mouse move over the surface once the picture is mapped: what every move but the first
// after a new picture costs.
void BM_HoverMove1000x1000(benchmark::State& state) {
  TBigSurface& s = BigSurface();
  THoverTracker tracker(s.chart);
  tracker.At(500, 400);
  int step = 0;
  for (auto _ : state) {
    step = (step + 37) % 600;
    benchmark::DoNotOptimize(tracker.At(200 + step, 150 + step / 2));
  }
}
BENCHMARK(BM_HoverMove1000x1000)->Unit(benchmark::kMicrosecond);

// The first move after a new picture maps every cell of it.
void BM_CellMapBuild1000x1000(benchmark::State& state) {
  TBigSurface& s = BigSurface();
  TSurfaceCellMap map;
  for (auto _ : state) {
    map.Build(s.series, s.chart.Width(), s.chart.Height());
    benchmark::DoNotOptimize(map.CellAt(500, 400));
  }
}
BENCHMARK(BM_CellMapBuild1000x1000)->Unit(benchmark::kMillisecond);

// What a move would cost without the map: the series' walk over every cell.
void BM_ClickedCell1000x1000(benchmark::State& state) {
  TBigSurface& s = BigSurface();
  for (auto _ : state) benchmark::DoNotOptimize(s.series.ClickedCell(500, 400));
}
BENCHMARK(BM_ClickedCell1000x1000)->Unit(benchmark::kMillisecond);

}  // namespace
