#!/usr/bin/env bash
# The guide on the disc images of the demo content against the folder beside it, on a private
# virtual display (bench/disc_image.cpp): a chapter opened and a page turned to, the first
# frame of every film of mov\ through the guide's player, and resident memory, each content in
# a process of its own. Targets: the image within 1.2 times the folder's times, and its memory
# no higher than the folder's plus the directory tree.
# Usage: bench/disc-image.sh [BUILD_DIR] [ROUNDS]   (defaults: build, 3)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${1:-build}
rounds=${2:-3}
program=$build/bench/disc_image
if [[ ! -x $program ]]; then
  echo "disc-image: no $program: build the project first (./test)" >&2
  exit 1
fi
for image in "$build/disc/zetron-era.iso" "$build/disc/zetron-plain.iso"; do
  if [[ ! -f $image ]]; then
    echo "disc-image: no $image: build the project first" >&2
    exit 1
  fi
done
source "$here/virtual-display.sh"
start_virtual_display

# Each content is measured `rounds` times, the contents taking turns, and the best median of
# each counts: what else runs on the machine only ever slows a round down.
declare -A page film memory tree
for round in $(seq "$rounds"); do
  for content in folder era plain; do
    case $content in
      folder) where=$build/bin ;;
      *) where=$build/disc/zetron-$content.iso ;;
    esac
    pages_out=$("$program" pages "$where" 2>/dev/null)
    films_out=$("$program" films "$where" 2>/dev/null)
    echo "round $round, $content ($where):"
    sed 's/^/  /' <<<"$pages_out"$'\n'"$films_out"
    p=$(sed -n 's/.*page turned: median \([0-9.]*\).*/\1/p' <<<"$pages_out")
    f=$(sed -n 's/.*first film frame: median \([0-9.]*\).*/\1/p' <<<"$films_out")
    m=$(sed -n 's/.*chapter opened.*resident \([0-9]*\) KiB.*/\1/p' <<<"$pages_out")
    t=$(sed -n 's/content opened: \(-*[0-9]*\) KiB.*/\1/p' <<<"$pages_out" | head -n 1)
    best() { awk -v a="$1" -v b="$2" 'BEGIN { print (a == "" || b + 0 < a + 0) ? b : a }'; }
    page[$content]=$(best "${page[$content]:-}" "$p")
    film[$content]=$(best "${film[$content]:-}" "$f")
    memory[$content]=$(best "${memory[$content]:-}" "$m")
    tree[$content]=$t
  done
done
for content in era plain; do
  awk -v name="$content" -v pi="${page[$content]}" -v pf="${page[folder]}" -v fi="${film[$content]}" \
      -v ff="${film[folder]}" -v mi="${memory[$content]}" -v mf="${memory[folder]}" -v t="${tree[$content]}" 'BEGIN {
    pr = pi / pf; fr = fi / ff
    printf "%s image against the folder (best of the rounds): page %.2f / %.2f ms = %.2f times; first frame %.1f / %.1f ms = %.2f times; " \
           "resident %d / %d KiB (tree %d KiB)%s\n", name, pi, pf, pr, fi, ff, fr, mi, mf, t,
           (pr <= 1.2 && fr <= 1.2 && mi <= mf + t + 1024) ? "" : "  NOT MET"
  }'
done
echo "load average while measuring: $(cut -d' ' -f1-3 /proc/loadavg)"
