#!/usr/bin/env bash
# Builds the API reference with Doxygen over the library's headers into BUILD_DIR/docs/api/html,
# then checks the interfaces a program starts from (data files, the data view, saving pictures,
# the chart widget): every public class and function there has at least a one-line summary, and
# Doxygen gives no warning for them (the script fails otherwise).
#   scripts/docs.sh [BUILD_DIR]        (default: build)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${1:-"$root/build"}
out="$build_dir/docs/api"
mkdir -p "$out"
cd "$root"

# The interfaces whose every public name must be documented.
checked=(
  src/data/surface_data.h
  src/view/data_view.h
  src/view/data_sets_view.h
  src/view/view_options.h
  src/view/data_file_options.h
  src/view/chart_picture.h
  src/canvas/picture_file.h
  src/app/gtk_chart_widget.h
)

{ cat docs/api/Doxyfile
  echo "INPUT = src"
  echo "OUTPUT_DIRECTORY = $out"
  echo "EXTRACT_ALL = YES"
  echo "WARN_IF_UNDOCUMENTED = NO"
  echo "WARN_LOGFILE = $out/all-warnings.txt"
} | doxygen -

{ cat docs/api/Doxyfile
  echo "INPUT = ${checked[*]}"
  echo "RECURSIVE = NO"
  echo "OUTPUT_DIRECTORY = $out/check"
  echo "GENERATE_HTML = NO"
  echo "GENERATE_XML = YES"
  echo "EXTRACT_ALL = NO"
  echo "WARN_IF_UNDOCUMENTED = YES"
  echo "WARN_LOGFILE = $out/warnings.txt"
} | doxygen -

if [[ -s "$out/warnings.txt" ]]; then
  cat "$out/warnings.txt" >&2
  echo "docs: the headers above need a summary for each public name" >&2
  exit 1
fi
echo "docs: $out/html/index.html (no warnings for ${#checked[@]} checked headers)"
