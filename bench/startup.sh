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

# Prints the runs of a program and leaves their median in `median`.
watch() {
  local report
  report=$("$build/bench/paint_watch" --runs "$runs" --size 506x250 "$1")
  sed 's/^/  /' <<<"$report"
  median=$(awk '/^median:/ { print $2 }' <<<"$report")
}
echo "guide ($build/bin/zetron), process start to the start window painted:"
watch "$build/bin/zetron"
guide=$median
echo "bare Qt widget program ($build/bench/bare_window), the same:"
watch "$build/bench/bare_window"
bare=$median
awk -v g="$guide" -v b="$bare" 'BEGIN {
  printf "start window: %.1f ms, bare window: %.1f ms, ratio %.2f (target: at most 1.2)\n", g, b, g / b }'
echo "load average while measuring: $(cut -d' ' -f1-3 /proc/loadavg)"
