#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cmath>
#include <memory>
#include <vector>

#include "canvas/view3d_options.h"
#include "chart/rovede.h"
#include "panel/headless_host.h"
#include "series/surface/surface_series.h"
#include "view/hover_readout.h"

namespace {

using namespace quil;

// A 1000 x 1000 surface on a 1000 x 800 chart with the plain canvas, as the data window shows it.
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
  }
  ~TBigSurface() {
    host.reset();
    series.SetParenrOvede(nullptr);
  }

  // 0: the data view's oblique view; 1: nearly side-on, the cells' rows along the line of
  // sight; 2: the map view from straight above.
  void Show(int view) {
    TView3DOptions& v = chart.View3DOptions();
    const double rotations[] = {345, 100, 0}, elevations[] = {330, 350, 270};
    const int perspectives[] = {25, 25, 0};
    v.SetRotationFloat(rotations[view]);
    v.SetElevationFloat(elevations[view]);
    v.SetPerspective(perspectives[view]);
    host->Render();
  }
};

TBigSurface& BigSurface() {
  static TBigSurface surface;
  return surface;
}

// Pixels 40 apart over the whole chart, on the surface and beside it, visited in a shuffled
// order so that no move starts where the last one ended.
std::vector<TPoint> MousePath(const TCustomQuilPanel& chart) {
  std::vector<TPoint> path;
  for (int y = 5; y < chart.Height(); y += 40)
    for (int x = 5; x < chart.Width(); x += 40) path.push_back({x, y});
  for (std::size_t i = 0; i < path.size(); ++i) std::swap(path[i], path[(i * 7919) % path.size()]);
  return path;
}

double ThreadMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec * 1e-6;
}

// One mouse move: the cell under the pixel and its readout. The slowest move of the run, in
// CPU time (the machine is shared), is reported as worst_ms.
void BM_HoverMove1000x1000(benchmark::State& state) {
  TBigSurface& s = BigSurface();
  s.Show(static_cast<int>(state.range(0)));
  THoverTracker tracker(s.chart);
  const std::vector<TPoint> path = MousePath(s.chart);
  std::size_t step = 0;
  double worst = 0;
  for (auto _ : state) {
    const TPoint p = path[step++ % path.size()];
    const double start = ThreadMilliseconds();
    benchmark::DoNotOptimize(tracker.At(p.X, p.Y));
    worst = std::max(worst, ThreadMilliseconds() - start);
  }
  state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_HoverMove1000x1000)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The first move after each new picture: nothing about the picture is kept between moves, so it
// costs what any move costs.
void BM_HoverFirstMoveAfterRedraw1000x1000(benchmark::State& state) {
  TBigSurface& s = BigSurface();
  THoverTracker tracker(s.chart);
  int view = 0;
  for (auto _ : state) {
    state.PauseTiming();
    s.Show(view);
    view = (view + 1) % 3;
    state.ResumeTiming();
    benchmark::DoNotOptimize(tracker.At(500, 400));
  }
}
BENCHMARK(BM_HoverFirstMoveAfterRedraw1000x1000)->Unit(benchmark::kMicrosecond)->Iterations(30);

// Every cell of the picture projected and tested, nearest first: what a look-up that does not
// use the grid's structure pays for a pixel beside the surface.
void BM_WalkEveryCell1000x1000(benchmark::State& state) {
  TBigSurface& s = BigSurface();
  s.Show(0);
  for (auto _ : state) {
    int cells = 0;
    s.series.VisitCellsNearFirst([&](const TSurfaceSeries::TPlacedCell&) { return ++cells, false; });
    benchmark::DoNotOptimize(cells);
  }
}
BENCHMARK(BM_WalkEveryCell1000x1000)->Unit(benchmark::kMillisecond);

}  // namespace
