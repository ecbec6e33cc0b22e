#!/usr/bin/env bash
# Fuzzes the readers of a user's files with libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer, built with clang in build-fuzz/:
#   form     the form description reader (seeds: the main window's description and writer-made
#            variants; dictionary: every property path, value and class name)
#   data     the data-file reader alone, through ReadSurfaceData (fast)
#   draw     a data file read, shown in the main window's surface and drawn at 96 x 72
#   palette  the palette-file reader (a refused file changes nothing; save and load agree)
# Usage:
#   scripts/fuzz.sh TARGET SECONDS [extra libFuzzer options...]
#   scripts/fuzz.sh SECONDS           every target in turn, SECONDS each
# Each target keeps its growing corpus in build-fuzz/corpus-TARGET (the form reader's in
# build-fuzz/corpus); a crashing input is written to build-fuzz/ and the script fails.
set -euo pipefail

usage="usage: scripts/fuzz.sh [form|data|draw|palette] SECONDS [libFuzzer options...]"
targets=(form data draw palette)
if [[ ${1:-} =~ ^[0-9]+$ ]]; then
  for target in "${targets[@]}"; do "$0" "$target" "$@"; done
  exit 0
fi
target=${1:?$usage}
seconds=${2:?$usage}
shift 2
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-fuzz"

case $target in
  form) binary=form_fuzzer corpus="$build/corpus" ;;
  data) binary=data_file_fuzzer corpus="$build/corpus-data" ;;
  draw) binary=surface_draw_fuzzer corpus="$build/corpus-draw" ;;
  palette) binary=palette_file_fuzzer corpus="$build/corpus-palette" ;;
  *) echo "$usage" >&2; exit 2 ;;
esac

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# -O1 with line tables only: stack traces keep their lines, and the whole library compiles in
# under two thirds of the time -O2 -g takes (the fuzzers run only a little slower).
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
  -DQUIL_FUZZ=ON -DQUIL_SANITIZE=ON -DQUIL_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
build_targets=("$binary")
[[ $target == form ]] && build_targets+=(form_fuzz_seeds)
cmake --build "$build" -j"$(nproc 2>/dev/null || echo 2)" --target "${build_targets[@]}"

# Fontconfig and GLib keep caches for the life of the process; only our own leaks count.
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

mkdir -p "$corpus"
options=(-max_total_time="$seconds" -rss_limit_mb=2048 -malloc_limit_mb=1024 -print_final_stats=1)
case $target in
  form)
    mkdir -p "$build/seeds"
    "$build/fuzz/form_fuzz_seeds" "$build/seeds" "$build/form.dict"
    options+=(-timeout=20 -max_len=8192 -dict="$build/form.dict")
    seeds="$build/seeds" ;;
  data) options+=(-timeout=10 -max_len=8192 -dict="$root/fuzz/seeds/data.dict"); seeds="$root/fuzz/seeds/data" ;;
  draw) options+=(-timeout=20 -max_len=2048 -dict="$root/fuzz/seeds/data.dict"); seeds="$root/fuzz/seeds/data" ;;
  palette) options+=(-timeout=10 -max_len=8192 -dict="$root/fuzz/seeds/palette.dict"); seeds="$root/fuzz/seeds/palette" ;;
esac
cd "$build"
"$build/fuzz/$binary" "${options[@]}" "$@" "$corpus" "$seeds"
