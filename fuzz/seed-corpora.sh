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

targets=(fuzz_richtext fuzz_records fuzz_print_text fuzz_picture)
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
  find "$demo/kt_08" -maxdepth 1 -name '*.txt' | sort | head -n 6 | while read -r definition; do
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
    tail -c +$((record * size + 1)) "$file" | head -c "$size" > "$corpora/fuzz_records/$name-$record"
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
    find "$demo/kt_08" -maxdepth 1 -iname "*.$extension" -size -64k -printf '%s %p\n' | sort -n | head -n 2 |
      while read -r _ picture; do
        { printf "\\x0$selector"; cat "$picture"; } > "$corpora/fuzz_picture/$(basename "$picture")"
      done
  done
fi
echo "seed-corpora: $(find "$corpora" -type f | wc -l) files in $corpora"
