#!/usr/bin/env bash
# The time from a click to the first frame of a film, with the real media player on a
# private virtual display: the intro film from the start item, and every film of one chapter
# from the films button (bench/film_start.cpp). Usage: bench/film-start.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${1:-build}
if [[ ! -x $build/bench/film_start ]]; then
  echo "film-start: no $build/bench/film_start: build the project first (./test)" >&2
  exit 1
fi
source "$here/virtual-display.sh"
start_virtual_display
"$build/bench/film_start"
echo "load average while measuring: $(cut -d' ' -f1-3 /proc/loadavg)"
