#!/usr/bin/env bash
# The guide's resident memory after opening every window once, against a bare Qt Multimedia
# program that shows one film (bench/bare_player.cpp), and its growth over many page turns
# with the pages' films started and closed (bench/memory_guide.cpp); all read from /proc, on a
# private virtual display. Usage: bench/memory.sh [BUILD_DIR] [TURNS]   (defaults: build, 10000)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${1:-build}
turns=${2:-10000}
film=$build/bin/mov/start.avi
for program in "$build/bench/memory_guide" "$build/bench/bare_player"; do
  if [[ ! -x $program ]]; then
    echo "memory: no $program: build the project first (./test)" >&2
    exit 1
  fi
done
if [[ ! -f $film ]]; then
  echo "memory: no demo film $film: build the project first (./test)" >&2
  exit 1
fi
source "$here/virtual-display.sh"
start_virtual_display

resident_of() { awk -v key="$1" 'index($0, key) == 1 { print $(NF - 1) }'; }
bare=$("$build/bench/bare_player" "$film" | resident_of "resident:")
echo "bare Qt Multimedia program, one film shown: $bare KiB"
report=$("$build/bench/memory_guide" "$turns")
echo "$report"
guide=$(resident_of "resident after opening every window once:" <<<"$report")
awk -v g="$guide" -v b="$bare" 'BEGIN {
  printf "guide after every window once: %d KiB, bare player: %d KiB, ratio %.2f (target: at most 2)\n", g, b, g / b }'
echo "load average while measuring: $(cut -d' ' -f1-3 /proc/loadavg)"
