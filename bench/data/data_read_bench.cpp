// Reading data files: time that grows linearly with the file, the heap a kept point costs at the
// reading's peak, and gridding scattered points. A program of its own, because it counts every
// allocation through its own operator new.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <random>
#include <string>

#include "canvas/view3d_options.h"
#include "chart/rovede.h"
#include "core/messages.h"
#include "panel/headless_host.h"
#include "series/surface/surface_series.h"
#include "data/scattered_grid.h"
#include "data/surface_data.h"

namespace {

std::atomic<std::size_t> gLive{0};
std::atomic<std::size_t> gPeak{0};

}  // namespace

// Each block carries its size in front, so that delete can count what it gives back.
void* operator new(std::size_t size) {
  auto* block = static_cast<std::size_t*>(std::malloc(size + sizeof(std::max_align_t)));
  if (!block) throw std::bad_alloc();
  *block = size;
  const std::size_t live = gLive += size;
  std::size_t peak = gPeak;
  while (live > peak && !gPeak.compare_exchange_weak(peak, live)) {
  }
  return reinterpret_cast<char*>(block) + sizeof(std::max_align_t);
}

void operator delete(void* pointer) noexcept {
  if (!pointer) return;
  auto* block = reinterpret_cast<std::size_t*>(static_cast<char*>(pointer) - sizeof(std::max_align_t));
  gLive -= *block;
  std::free(block);
}

void operator delete(void* pointer, std::size_t) noexcept { operator delete(pointer); }

namespace {

double Height(double u, double v) { return std::sin(u * v) + 0.25 * std::cos(3 * u); }

std::string BenchFile(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("quil-data-bench-" + std::to_string(getpid()) + "-" + name)).string();
}

// side * side points "x,y,height", x and y in steps of 0.01 (an irregular grid, matched exactly).
std::string PointsFile(int side) {
  const std::string file = BenchFile("points-" + std::to_string(side) + ".csv");
  if (std::filesystem::exists(file)) return file;
  std::FILE* out = std::fopen(file.c_str(), "w");
  std::fputs("x,y,z\n", out);
  for (int j = 0; j < side; ++j)
    for (int i = 0; i < side; ++i)
      std::fprintf(out, "%.2f,%.2f,%.5f\n", i * 0.01, j * 0.01, Height(6.0 * i / side - 3, 6.0 * j / side - 3));
  std::fclose(out);
  return file;
}

std::string MatrixFile(int side) {
  const std::string file = BenchFile("matrix-" + std::to_string(side) + ".txt");
  if (std::filesystem::exists(file)) return file;
  std::FILE* out = std::fopen(file.c_str(), "w");
  for (int j = 0; j < side; ++j) {
    for (int i = 0; i < side; ++i) std::fprintf(out, "%.5f ", Height(6.0 * i / side - 3, 6.0 * j / side - 3));
    std::fputc('\n', out);
  }
  std::fclose(out);
  return file;
}

// The reading's time, and its peak heap above what was live before, per kept point.
void ReadFile(benchmark::State& state, const std::string& file) {
  std::size_t points = 0;
  std::size_t peak = 0;
  for (auto _ : state) {
    const std::size_t before = gLive;
    gPeak = before;
    const quil::TSurfaceData data = quil::ReadSurfaceData(file);
    peak = gPeak - before;
    points = static_cast<std::size_t>(data.PointCount());
    benchmark::DoNotOptimize(data.Y.data());
  }
  state.SetComplexityN(static_cast<int64_t>(points));
  state.counters["points"] = static_cast<double>(points);
  state.counters["peak_bytes_per_point"] = static_cast<double>(peak) / static_cast<double>(points);
  state.counters["points_per_s"] = benchmark::Counter(static_cast<double>(points), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ReadPointsFile(benchmark::State& state) { ReadFile(state, PointsFile(static_cast<int>(state.range(0)))); }
BENCHMARK(BM_ReadPointsFile)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_ReadMatrixFile(benchmark::State& state) { ReadFile(state, MatrixFile(static_cast<int>(state.range(0)))); }
BENCHMARK(BM_ReadMatrixFile)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The heap's peak of a matrix made into a surface and painted once, as the data view shows it
// (its view, smooth cell edges, two threads, 913 x 705, plain canvas), from the reading to the end of the
// paint; with side 0 nothing is loaded, and that chart's peak is taken off the others.
std::size_t SurfacePeak(int side, std::size_t& points) {
  const std::size_t before = gLive;
  gPeak = before;
  {
    quil::ROvede chart;
    chart.SetBounds(0, 0, 913, 705);
    chart.SetParallelThreads(2);
    chart.View3DOptions().SetOrthogonal(false);
    chart.View3DOptions().SetElevation(330);
    chart.View3DOptions().SetRotation(345);
    chart.View3DOptions().SetPerspective(25);
    quil::TSurfaceSeries series;
    series.Pen().SetVisible(false);
    series.SetSmoothCellEdges(true);
    series.SetParenrOvede(&chart);
    if (side > 0) quil::LoadSurfaceDataFile(series, MatrixFile(side), quil::TDataForm::Matrix);
    points = static_cast<std::size_t>(series.Count());
    {
      quil::THeadlessHost host(chart);
      benchmark::DoNotOptimize(host.Render().Width());
    }
    series.SetParenrOvede(nullptr);
  }
  return gPeak - before;
}

void BM_MatrixSurfaceMemory(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  MatrixFile(side);
  std::size_t none = 0;
  const std::size_t empty = SurfacePeak(0, none);
  std::size_t points = 0;
  std::size_t peak = 0;
  for (auto _ : state) peak = SurfacePeak(side, points);
  state.counters["points"] = static_cast<double>(points);
  state.counters["peak_bytes_per_point"] = (static_cast<double>(peak) - static_cast<double>(empty)) / static_cast<double>(points);
}
BENCHMARK(BM_MatrixSurfaceMemory)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

// 100,000 points scattered uniformly over a square, gridded 500 x 500 (the triangulation, then
// the interpolation into the grid).
void BM_GridScatteredPoints(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const int side = static_cast<int>(state.range(1));
  std::mt19937 random(7);
  std::uniform_real_distribution<double> place(-3, 3);
  quil::TSurfaceData points;
  for (int i = 0; i < count; ++i) {
    const double x = place(random), y = place(random);
    points.X.push_back(x);
    points.Z.push_back(y);
    points.Y.push_back(Height(x, y));
  }
  for (auto _ : state) {
    const quil::TSurfaceData grid = quil::GridScatteredPoints(points, side, side, "bench");
    benchmark::DoNotOptimize(grid.Y.data());
  }
}
BENCHMARK(BM_GridScatteredPoints)->Args({100000, 500})->Args({10000, 200})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  quil::InitializeMessages();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
    if (entry.path().filename().string().starts_with("quil-data-bench-" + std::to_string(getpid())))
      std::filesystem::remove(entry.path());
  return 0;
}
