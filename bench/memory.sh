#!/usr/bin/env bash
# The guide's resident memory after opening every window once, against a yardstick measured
# in the same run: a bare Qt window (bench/bare_window.cpp) plus GStreamer's own player
# (gst-play-1.0) showing the intro film, each read from /proc once its first frame is up; and
# the guide's memory over many page turns with the pages' films started and closed
# (bench/memory_guide.cpp). On a private virtual display.
# Usage: bench/memory.sh [BUILD_DIR] [TURNS]   (defaults: build, 10000; at least 1000)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${1:-build}
turns=${2:-10000}
film=$build/bin/mov/start.avi
for program in "$build/bench/memory_guide" "$build/bench/bare_window"; do
  if [[ ! -x $program ]]; then
    echo "memory: no $program: build the project first (./test)" >&2
    exit 1
  fi
done
if [[ ! -f $film ]]; then
  echo "memory: no demo film $film: build the project first (./test)" >&2
  exit 1
fi
if ! command -v gst-play-1.0 >/dev/null; then
  echo "memory: gst-play-1.0 is not installed (Debian package gstreamer1.0-tools)" >&2
  exit 1
fi
if ! gst-inspect-1.0 ximagesink >/dev/null 2>&1; then
  echo "memory: GStreamer's X video sink is not installed (Debian package gstreamer1.0-x)" >&2
  exit 1
fi
source "$here/virtual-display.sh"
start_virtual_display

# resident_of SECONDS PROGRAM ARGS...: VmRSS in KiB of the program SECONDS after its start,
# by when its window shows its first frame; the program is ended then.
resident_of() {
  local seconds=$1
  shift
  "$@" >/dev/null 2>&1 &
  local pid=$! kib
  sleep "$seconds"
  kib=$(awk '$1 == "VmRSS:" { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [[ -z $kib ]]; then
    echo "memory: $1 ended before it was measured" >&2
    return 1
  fi
  echo "$kib"
}

bare=$(resident_of 2 "$build/bench/bare_window")
echo "bare Qt window: $bare KiB"
# The guide has no sound server here either: both play the sound into a sink that keeps time.
player=$(resident_of 2 gst-play-1.0 --no-interactive --videosink=ximagesink --audiosink="fakesink sync=true" "$film")
echo "gst-play-1.0 showing the intro film: $player KiB"

# A GLib or GStreamer critical (an object used after it was freed) ends the run.
export G_DEBUG=fatal-criticals
report=$(mktemp)
trap 'rm -f "$report"; stop_virtual_display' EXIT
"$build/bench/memory_guide" "$turns" | tee "$report"
guide=$(awk '/^resident after every window once:/ { print $(NF - 1) }' "$report")
awk -v g="$guide" -v b="$bare" -v p="$player" 'BEGIN {
  yardstick = b + p
  printf "guide after every window once <= 2 x (bare window + gst-play): %d KiB <= 2 x (%d + %d) = %d KiB, " \
         "ratio %.2f%s\n", g, b, p, 2 * yardstick, g / yardstick, g <= 2 * yardstick ? "" : "  NOT MET" }'
echo "load average while measuring: $(cut -d' ' -f1-3 /proc/loadavg)"
