#!/usr/bin/env bash
# The time from a click to the first frame of a film, with the real media player on a
# private virtual display (bench/film_start.cpp): the intro film from the start item, each
# run a fresh process (a cold start), every run bound to show a frame; then every film of
# the chapter kt_02 from the films button, and the page turns that stop those films.
# Usage: bench/film-start.sh [BUILD_DIR] [RUNS]   (defaults: build, 9)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${1:-build}
runs=${2:-9}
program=$build/bench/film_start
if [[ ! -x $program ]]; then
  echo "film-start: no $program: build the project first (./test)" >&2
  exit 1
fi
source "$here/virtual-display.sh"
start_virtual_display

intro_times=()
failed=0
errors=$(mktemp)
for run in $(seq "$runs"); do
  line=$("$program" intro 2>"$errors") || true
  if [[ $line =~ ^intro:\ ([0-9.]+)\ ms$ ]]; then
    intro_times+=("${BASH_REMATCH[1]}")
    echo "  intro run $run: ${BASH_REMATCH[1]} ms"
  else
    echo "  intro run $run: no frame${line:+ ($line)}"
    sed 's/^/    /' "$errors"
    failed=1
  fi
done
rm -f "$errors"
if [[ ${#intro_times[@]} -gt 0 ]]; then
  printf '%s\n' "${intro_times[@]}" | sort -g | awk -v runs="$runs" -v shown="${#intro_times[@]}" '
    { t[NR] = $1 }
    END {
      median = t[int(NR / 2) + 1]
      printf "intro film (mov\\start.avi), start item to first frame, %d cold runs: median %.1f ms, slowest %.1f ms " \
             "(target: median at most 100 ms, a frame in every run)%s\n",
             runs, median, t[NR], (median <= 100 && shown == runs) ? "" : "  NOT MET"
    }'
else
  echo "intro film (mov\\start.avi): no run showed a frame  NOT MET"
fi

"$program" chapter || failed=1
echo "load average while measuring: $(cut -d' ' -f1-3 /proc/loadavg)"
exit "$failed"
