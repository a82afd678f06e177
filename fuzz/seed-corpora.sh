#!/usr/bin/env bash
# Seeds the corpora of the fuzz targets: a few files drawn from a demo content folder (the
# demo content is generated, so its files are copied here rather than committed), the
# word processors' page fixtures of the tests, and the small hand-made seeds of fuzz/seeds.
# Seeds already in a corpus stay as they are, and so does what the fuzzers found.
#   seed-corpora.sh DEMO_DIR SEEDS_DIR CORPORA_DIR
set -euo pipefail
demo=$1
seeds=$2
corpora=$3
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

targets=(fuzz_richtext fuzz_records fuzz_print_text fuzz_picture fuzz_iso_image)
for target in "${targets[@]}"; do
  mkdir -p "$corpora/$target"
  if [[ -d "$seeds/$target" ]]; then
    cp -n "$seeds/$target"/* "$corpora/$target/"
  fi
done
cp -n "$top"/tests/fixtures/richtext/*.rtf "$corpora/fuzz_richtext/"

if [[ ! -d "$demo/kt_01" ]]; then
  echo "seed-corpora: no demo content in $demo; the hand-made seeds only"
  exit 0
fi

# A seed of the print line reader starts with the two bytes that choose its bounds:
# 40 lines of at most 80 characters.
print_seed() {
  { printf '\x27\x4f'; cat "$1"; } > "$2"
}

# Pages and their printed text: the first and a middle page of every chapter.
for chapter in kt_01 kt_02 kt_03 kt_04 kt_05 kt_06 kt_07 kt_10; do
  for page in 1 5; do
    [[ -f "$demo/$chapter/txt_$page.rtf" ]] && cp -n "$demo/$chapter/txt_$page.rtf" "$corpora/fuzz_richtext/$chapter-txt_$page.rtf"
    [[ -f "$demo/$chapter/txt_$page.txt" ]] && print_seed "$demo/$chapter/txt_$page.txt" "$corpora/fuzz_print_text/$chapter-txt_$page.txt"
  done
done

# Definitions: plain text for the renderer and for printing.
if [[ -d "$demo/kt_08" ]]; then
  # sed reads its whole input: a reader that stops early would fail the pipeline.
  find "$demo/kt_08" -maxdepth 1 -name '*.txt' | sort | sed -n '1,6p' | while read -r definition; do
    name=$(basename "$definition")
    cp -n "$definition" "$corpora/fuzz_richtext/definition-$name"
    print_seed "$definition" "$corpora/fuzz_print_text/definition-$name"
  done
fi

# Records: the first three of each record file, one record a seed.
record_seeds() {
  local file=$1 size=$2 name
  name=$(basename "$file")
  [[ -f "$file" ]] || return 0
  for record in 0 1 2; do
    dd if="$file" of="$corpora/fuzz_records/$name-$record" bs="$size" skip="$record" count=1 status=none
    [[ -s "$corpora/fuzz_records/$name-$record" ]] || rm -f "$corpora/fuzz_records/$name-$record"
  done
}
record_seeds "$demo/kt_08/slownik.adb" 220
record_seeds "$demo/kt_08/peryf.adq" 348
record_seeds "$demo/kt_08/indeks.adb" 220

# Pictures: a page illustration made small in each of the three formats (a picture seed
# starts with the byte that picks the extension: 0 BMP, 1 JPEG, 2 GIF), and the smallest
# pictures of the dictionary and the quiz as they are.
if command -v convert > /dev/null; then
  illustration="$demo/kt_01/ilus_1.bmp"
  { printf '\x00'; convert "$illustration" -resize 42x34 bmp3:-; } > "$corpora/fuzz_picture/ilus-small.bmp"
  { printf '\x01'; convert "$illustration" -resize 42x34 jpg:-; } > "$corpora/fuzz_picture/ilus-small.jpg"
  { printf '\x02'; convert "$illustration" -resize 42x34 gif:-; } > "$corpora/fuzz_picture/ilus-small.gif"
fi
if [[ -d "$demo/kt_08" ]]; then
  for pair in bmp:0 jpg:1 gif:2; do
    extension=${pair%:*}
    selector=${pair#*:}
    find "$demo/kt_08" -maxdepth 1 -iname "*.$extension" -size -64k -printf '%s %p\n' | sort -n | sed -n '1,2p' |
      while read -r _ picture; do
        { printf "\\x0$selector"; cat "$picture"; } > "$corpora/fuzz_picture/$(basename "$picture")"
      done
  done
fi
# Disc images: a few demo files, cut short, in both kinds of disc (level 1 with Joliet, level 2
# without), unpadded, some forty blocks each.
if command -v xorriso > /dev/null && [[ ! -f "$corpora/fuzz_iso_image/level1-joliet.iso" ]]; then
  tree=$(mktemp -d)
  mkdir -p "$tree/kt_01" "$tree/kt_08" "$tree/mov"
  head -c 600 "$demo/kt_01/txt_1.rtf" > "$tree/kt_01/txt_1.rtf"
  head -c 440 "$demo/kt_08/slownik.adb" > "$tree/kt_08/slownik.adb"
  head -c 400 "$demo/kt_08/oprogramowanie_o.txt" > "$tree/kt_08/oprogramowanie_o.txt"
  head -c 3000 "$demo/mov/start.avi" > "$tree/mov/start.avi"
  head -c 300 "$demo/czytaj.htm" > "$tree/czytaj.htm"
  printf 'bez rozszerzenia' > "$tree/czytaj"
  xorriso -as mkisofs -iso-level 1 -J --norock -no-pad -quiet -o "$corpora/fuzz_iso_image/level1-joliet.iso" "$tree" 2> /dev/null
  xorriso -as mkisofs -iso-level 2 --norock -no-pad -quiet -o "$corpora/fuzz_iso_image/level2.iso" "$tree" 2> /dev/null
  rm -rf "$tree"
fi
echo "seed-corpora: $(find "$corpora" -type f | wc -l) files in $corpora"
