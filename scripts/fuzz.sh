#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each on its corpus for
# ZETRON_FUZZ_SECONDS seconds (5 unless set), seeding the corpora from the demo content of
# build/ first. A longer run of one target: build-fuzz/bin/fuzz_picture build-fuzz/corpus/fuzz_picture
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$top/scripts/setup.sh" --tests
dir="$top/build-fuzz"
if [[ ! -f "$dir/CMakeCache.txt" ]]; then
  cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DZETRON_BUILD_FUZZERS=ON -DZETRON_WRITE_DEMO=OFF -DZETRON_FUZZ_DEMO_DIR="$top/build/bin"
fi
cmake "$dir" -DZETRON_FUZZ_SECONDS="${ZETRON_FUZZ_SECONDS:-5}" > /dev/null
cmake --build "$dir" -j "$(nproc)" --target fuzz_richtext fuzz_records fuzz_print_text fuzz_picture fuzz_iso_image
cd "$dir"
ctest -L fuzz --output-on-failure
