#!/usr/bin/env bash
# Checks the Debian packages scripts/package.sh made, without installing them: unpacks them
# into a temporary folder, runs both programs from there, builds the examples against the
# unpacked -dev package (CMake package and pkg-config), imports the Python module where there
# is one, and runs lintian over them where the machine has it (no errors allowed).
#   scripts/check-packages.sh [PACKAGE_DIR]      (default: build-package/packages)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
package_dir=${1:-"$root/build-package/packages"}
version=$(sed -n 's/^project(quilchart VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
work=$(mktemp -d "${TMPDIR:-/tmp}/quilchart-packages.XXXXXX")
trap 'rm -rf "$work"' EXIT

status=0
ok() { echo "ok   $*"; }
fail() { echo "FAIL $*"; status=1; }

shopt -s nullglob
debs=("$package_dir"/*.deb)
((${#debs[@]})) || { echo "check-packages: no packages in $package_dir" >&2; exit 1; }
for deb in "${debs[@]}"; do
  name=$(dpkg-deb -f "$deb" Package)
  [[ $(dpkg-deb -f "$deb" Version) == "$version" ]] && ok "$name $version" || fail "$name has version $(dpkg-deb -f "$deb" Version)"
  listing=$(dpkg-deb -c "$deb")
  grep -q "usr/share/doc/$name/copyright" <<<"$listing" && ok "$name carries its copyright" || fail "$name has no copyright file"
  dpkg-deb -x "$deb" "$work/root"
done

usr="$work/root/usr"
libdir=$(dirname "$(find "$usr/lib" -name 'libquilchart.so.*' -type f | head -1)")
export LD_LIBRARY_PATH="$libdir"
for program in quilchart chart_snapshot; do
  [[ $("$usr/bin/$program" --version) == "$program $version" ]] && ok "$program --version" || fail "$program --version"
  [[ -s "$usr/share/man/man1/$program.1.gz" ]] && man -l "$usr/share/man/man1/$program.1.gz" >/dev/null 2>&1 &&
    ok "man $program" || fail "man $program"
done
ldd "$usr/bin/chart_snapshot" | grep -q "libquilchart.so.${version%%.*} => $libdir" &&
  ok "chart_snapshot uses the packaged shared library" || fail "chart_snapshot does not use the packaged library"
"$usr/bin/chart_snapshot" --data "$root/docs/data/hills.csv" "$work/hills.png" 400 300 &&
  [[ $(head -c 8 "$work/hills.png" | od -An -c | tr -d ' ') == '211PNG\r\n032\n' ]] &&
  ok "chart_snapshot drew a data file" || fail "chart_snapshot could not draw a data file"
[[ -s "$usr/share/applications/quilchart.desktop" ]] && ok "desktop entry" || fail "no desktop entry"

# The examples against the unpacked -dev package, as another project builds them.
cmake -S "$root/examples" -B "$work/examples" -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$usr" >/dev/null &&
  cmake --build "$work/examples" -j2 >/dev/null && (cd "$work" && examples/surface_to_files >/dev/null) &&
  [[ -s "$work/surface.png" ]] && ok "examples through the CMake package" || fail "examples through the CMake package"
pc_dir=$(dirname "$(find "$usr/lib" -name quilchart.pc | head -1)")
c++ -O1 -o "$work/surface_pc" "$root/examples/surface_to_files.cpp" $(PKG_CONFIG_PATH="$pc_dir" pkg-config --cflags --libs quilchart) &&
  (cd "$work" && ./surface_pc surface_pc >/dev/null) && [[ -s "$work/surface_pc.png" ]] &&
  ok "an example through pkg-config" || fail "an example through pkg-config"

module=$(find "$usr/lib" -path '*-packages/quilchart*' -name '*.so' | head -1)
if [[ -n "$module" ]]; then
  PYTHONPATH=$(dirname "$module") /usr/bin/python3 -c "import numpy, quilchart; quilchart.surface(numpy.random.rand(50, 40)).save('$work/a.png')" &&
    [[ -s "$work/a.png" ]] && ok "python3 -c 'import quilchart'" || fail "the Python module"
fi

if command -v lintian >/dev/null; then
  if lintian --no-tag-display-limit "${debs[@]}" >"$work/lintian.txt" 2>&1; grep -q '^E:' "$work/lintian.txt"; then
    grep '^E:' "$work/lintian.txt"; fail "lintian found errors"
  else
    ok "lintian: no errors ($(grep -c '^W:' "$work/lintian.txt" || true) warnings)"
  fi
fi
exit $status
