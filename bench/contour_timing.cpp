// Times contour lines and filled bands of a grid read from a file, for the comparison with
// contourpy (bench/contour_vs_contourpy.py). Usage:
//   contour_timing GRID.f64 COLUMNS ROWS REPEATS LEVEL...
// GRID.f64 holds COLUMNS x ROWS little-endian doubles, row after row. Prints the best time of
// REPEATS runs in milliseconds of processor time, and the size of the result, for lines and for bands.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "series/contour/contour_bands.h"
#include "series/contour/contour_lines.h"

namespace {

double CpuMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec * 1e-6;
}

// The best of several runs, in processor time of this thread: the machine is shared, and the
// wall clock counts the time other programs hold the processor.
template <class F>
double BestMilliseconds(int repeats, F&& run) {
  double best = 1e300;
  for (int i = 0; i < repeats; ++i) {
    const double start = CpuMilliseconds();
    run();
    best = std::min(best, CpuMilliseconds() - start);
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6) {
    std::fprintf(stderr, "usage: contour_timing GRID.f64 COLUMNS ROWS REPEATS LEVEL...\n");
    return 2;
  }
  const int columns = std::atoi(argv[2]), rows = std::atoi(argv[3]), repeats = std::atoi(argv[4]);
  std::vector<double> values(static_cast<std::size_t>(columns) * rows);
  std::ifstream file(argv[1], std::ios::binary);
  if (!file.read(reinterpret_cast<char*>(values.data()), static_cast<std::streamsize>(values.size() * sizeof(double)))) {
    std::fprintf(stderr, "cannot read %d x %d values from %s\n", columns, rows, argv[1]);
    return 2;
  }
  std::vector<double> levels;
  for (int i = 5; i < argc; ++i) levels.push_back(std::strtod(argv[i], nullptr));
  const quil::TContourGrid grid{columns, rows, values.data()};

  std::size_t linePoints = 0, bandPoints = 0;
  const double lines = BestMilliseconds(repeats, [&] { linePoints = quil::ContourLines(grid, levels).Points.size(); });
  const double bands = BestMilliseconds(repeats, [&] { bandPoints = quil::ContourBands(grid, levels).Points.size(); });
  std::printf("lines %.3f ms %zu points\nfilled %.3f ms %zu points\n", lines, linePoints, bands, bandPoints);
  return 0;
}
