#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "series/contour/contour_bands.h"
#include "series/contour/contour_lines.h"

namespace quil {
namespace {

// The height field of the comparison with contourpy (bench/contour_vs_contourpy.py): two waves
// and a bump over the unit square, n x n nodes.
std::vector<double> HeightField(int n) {
  std::vector<double> z(static_cast<std::size_t>(n) * n);
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      const double x = static_cast<double>(i) / n, y = static_cast<double>(j) / n;
      z[static_cast<std::size_t>(j) * n + i] = std::sin(6 * x) * std::cos(5 * y) + 0.4 * std::sin(17 * x + 11 * y) +
                                                std::exp(-((x - 0.6) * (x - 0.6) + (y - 0.4) * (y - 0.4)) * 30);
    }
  return z;
}

std::vector<double> EvenLevels(const std::vector<double>& z, int count, bool inside) {
  double lo = z[0], hi = z[0];
  for (const double v : z) lo = std::min(lo, v), hi = std::max(hi, v);
  std::vector<double> levels;
  const int steps = inside ? count + 1 : count - 1;
  for (int k = inside ? 1 : 0; k <= (inside ? count : count - 1); ++k) levels.push_back(lo + (hi - lo) * k / steps);
  return levels;
}

void BM_ContourLines(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::vector<double> z = HeightField(n);
  const std::vector<double> levels = EvenLevels(z, 20, true);
  for (auto _ : state) benchmark::DoNotOptimize(ContourLines({n, n, z.data()}, levels).Points.size());
  state.SetComplexityN(static_cast<int64_t>(n) * n);
}
BENCHMARK(BM_ContourLines)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_ContourBands(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::vector<double> z = HeightField(n);
  const std::vector<double> levels = EvenLevels(z, 20, false);
  for (auto _ : state) benchmark::DoNotOptimize(ContourBands({n, n, z.data()}, levels).Points.size());
  state.SetComplexityN(static_cast<int64_t>(n) * n);
}
BENCHMARK(BM_ContourBands)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// Cost against the number of levels on one grid: the pass over the cells is shared by all
// levels, so ten times the levels costs far less than ten times the time.
void BM_ContourLinesLevels(benchmark::State& state) {
  const std::vector<double> z = HeightField(1000);
  const std::vector<double> levels = EvenLevels(z, static_cast<int>(state.range(0)), true);
  for (auto _ : state) benchmark::DoNotOptimize(ContourLines({1000, 1000, z.data()}, levels).Points.size());
}
BENCHMARK(BM_ContourLinesLevels)->Arg(2)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quil
