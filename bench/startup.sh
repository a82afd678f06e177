#!/usr/bin/env bash
# The time from the start of the guide's process to its start window painted, against a bare
# Qt widget program that paints one window of the same size (bench/bare_window.cpp), both on
# a private virtual display and both watched the same way from outside (bench/paint_watch.cpp:
# the X server's damage reports). Prints the median of several runs of each and the ratio.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]   (defaults: build, 9)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${1:-build}
runs=${2:-9}
for program in "$build/bin/zetron" "$build/bench/bare_window" "$build/bench/paint_watch"; do
  if [[ ! -x $program ]]; then
    echo "startup: no $program: build the project first (./test)" >&2
    exit 1
  fi
done
source "$here/virtual-display.sh"
start_virtual_display

median_of() { awk '/^median:/ { print $2 }'; }
echo "guide ($build/bin/zetron), process start to the start window painted:"
guide=$("$build/bench/paint_watch" --runs "$runs" --size 506x250 "$build/bin/zetron" | tee /dev/stderr | median_of)
echo "bare Qt widget program ($build/bench/bare_window), the same:"
bare=$("$build/bench/paint_watch" --runs "$runs" --size 506x250 "$build/bench/bare_window" | tee /dev/stderr | median_of)
awk -v g="$guide" -v b="$bare" 'BEGIN {
  printf "start window: %.1f ms, bare window: %.1f ms, ratio %.2f (target: at most 1.5)\n", g, b, g / b }'
echo "load average while measuring: $(cut -d' ' -f1-3 /proc/loadavg)"
