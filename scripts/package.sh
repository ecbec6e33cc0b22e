#!/usr/bin/env bash
# Makes the Debian packages (quilchart, libquilchart-dev and, where the Python module is built,
# python3-quilchart) from a Release build with the shared library and the prefix /usr.
#   scripts/package.sh [BUILD_DIR]      (default: build-package; the packages land in BUILD_DIR/packages)
# An existing BUILD_DIR (such as .ci/run's Release build, configured so already) keeps its tests.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${1:-"$root/build-package"}
jobs=$(nproc 2>/dev/null || echo 2)

bash "$root/scripts/install-deps.sh"
package_args=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON -DCMAKE_INSTALL_PREFIX=/usr -DQUIL_DEBIAN_DOCS=ON)
# A tree of its own needs no tests; a tree already configured with these settings (as .ci/run's
# Release build is) keeps its tests and is packaged as it was built.
[[ -f "$build_dir/CMakeCache.txt" ]] || package_args+=(-DQUIL_BUILD_TESTS=OFF -DQUIL_BUILD_BENCH=OFF)
cmake -S "$root" -B "$build_dir" "${package_args[@]}" >/dev/null
cmake --build "$build_dir" -j"$jobs"
rm -rf "$build_dir/packages"
(cd "$build_dir" && cpack -G DEB -B "$build_dir/packages" >/dev/null)
rm -rf "$build_dir/packages/_CPack_Packages"
ls -1 "$build_dir"/packages/*.deb
