#!/usr/bin/env bash
# Redraws the reference pictures under tests/reference/images/ from the current code, on
# purpose: after a change that is meant to move pixels. Look at every picture git reports as
# changed (and at the difference pictures the failing run left in BUILD_DIR/reference-diff/)
# before committing them.
#   scripts/update-references.sh [BUILD_DIR]     (default: build, Release)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${1:-"$root/build"}

[[ -f "$build_dir/CMakeCache.txt" ]] || cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build_dir" -j2 --target reference_image_tests
QUIL_UPDATE_REFERENCES=1 "$build_dir/tests/reference/reference_image_tests" --gtest_brief=1
# A second run must find every new picture equal to itself.
"$build_dir/tests/reference/reference_image_tests" --gtest_brief=1
git -C "$root" status --short -- tests/reference/images
