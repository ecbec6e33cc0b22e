#!/usr/bin/env bash
# Runs the tests of everything that draws on several threads (the surface's parallel point
# preparation, the banded and smooth cell fills, drag frames) under ThreadSanitizer, built in
# build-tsan/ (RelWithDebInfo at -O1; only the test program).
#   scripts/tsan.sh [GTEST_FILTER]
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-tsan"
filter=${1:-'*BandsOnSeveralThreads*:SurfaceParallelPaintTest.*:SurfaceSmoothEdgesTest.*:*ParallelPreparation*:*ParallelParts*:*Drag*:*SmoothEdgesKeepTheirSamples*'}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS=-fsanitize=thread \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread \
  -DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=thread -DQUIL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc 2>/dev/null || echo 2)" --target chart_tests

export TSAN_OPTIONS="halt_on_error=1:suppressions=$root/scripts/tsan.supp${TSAN_OPTIONS:+:$TSAN_OPTIONS}"
"$build/tests/chart_tests" --gtest_filter="$filter"
