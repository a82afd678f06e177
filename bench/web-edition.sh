#!/usr/bin/env bash
# The web edition's figures, side by side in one run:
#  - `zetron-content export-web` of the demo content into an empty folder, its films and
#    sounds against ffmpeg making the same WebM files (VP8 realtime, cpu-used 8, 500 kb/s,
#    a key frame every 30; Opus 64 kb/s) with as many at once (target: within 1.2 times);
#  - the edition's size against the content folder's (target: within 1.2 times);
#  - in Chromium from file://: the first chapter page painted after the click (200 ms), a page
#    turn (16 ms), the dictionary's search over 100,000 records (20 ms): bench/web-timings.cjs.
# ffmpeg is not a dependency: without it the comparison says so and the rest goes on.
#   bench/web-edition.sh [BUILD]
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$top/build}" && pwd)"
content="$build/bin"
tool="$build/bin/zetron-content"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
threads=$(nproc); (( threads > 4 )) && threads=4

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
calc() { awk "BEGIN { printf \"%.2f\", $1 }"; }
start=$(date +%s.%N)
QT_QPA_PLATFORM=offscreen "$tool" export-web "$content" "$work/edition" | tee "$work/export.txt"
end=$(date +%s.%N)
pages_ms=$(sed -n 's/.*strony \([0-9]*\) ms.*/\1/p' "$work/export.txt")
total_ms=$(sed -n 's/.*razem \([0-9]*\) ms.*/\1/p' "$work/export.txt")
media_ms=$(( total_ms - pages_ms ))
echo "export-web: $(calc "$end - $start") s in all; pages, pictures and data $(calc "$pages_ms / 1000") s;" \
  "films and sounds $(calc "$media_ms / 1000") s"

if command -v ffmpeg >/dev/null; then
  mkdir -p "$work/ffmpeg"
  (cd "$content" && { ls mov/*.avi mov_spk/*.avi; ls fx/*.wav; }) > "$work/list.txt"
  start=$(date +%s.%N)
  xargs -P "$threads" -I{} sh -c '
    in="$1/{}"; out="$2/$(echo {} | tr / _).webm"
    case "{}" in
      *.wav) ffmpeg -v error -y -i "$in" -vn -c:a libopus -b:a 64k "$out" ;;
      *) ffmpeg -v error -y -i "$in" -c:v libvpx -deadline realtime -cpu-used 8 -b:v 500k -g 30 -threads 1 \
           -c:a libopus -b:a 64k "$out" ;;
    esac' _ "$content" "$work/ffmpeg" < "$work/list.txt"
  end=$(date +%s.%N)
  ffmpeg_s=$(calc "$end - $start")
  echo "ffmpeg, the same $(wc -l < "$work/list.txt") transcodes, $threads at once: $ffmpeg_s s;" \
    "export-web / ffmpeg = $(calc "$media_ms / 1000 / $ffmpeg_s") (target 1.2)"
else
  echo "ffmpeg is not installed (Debian package ffmpeg): no comparison of the transcodes"
fi

edition_bytes=$(du -sb "$work/edition" | cut -f1)
content_bytes=$(du -sbL --exclude=zetron --exclude=zetron-content --exclude=.zetron-demo "$content" | cut -f1)
echo "size: web edition $(( edition_bytes / 1000000 )) MB, content folder $(( content_bytes / 1000000 )) MB," \
  "ratio $(calc "$edition_bytes / $content_bytes") (target 1.2)"

NODE_PATH="$build/tests/web/node_modules" node "$top/bench/web-timings.cjs" "$work/edition"
