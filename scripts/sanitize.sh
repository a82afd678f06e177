#!/usr/bin/env bash
# Builds the guide, its tool, demo content and tests once more in build-sanitize/ with the
# address and undefined-behaviour sanitizers, and runs the whole suite there. Any report of
# either sanitizer, a leak included, fails the test that made it.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$top/scripts/setup.sh" --tests
dir="$top/build-sanitize"
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
if [[ ! -f "$dir/CMakeCache.txt" ]]; then
  cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags"
fi
# The leaks that are not ours: caches that libraries keep until the process ends.
export LSAN_OPTIONS="suppressions=$top/scripts/lsan-suppressions.txt:print_suppressions=0"
# (No strict string checks: the keyboard library of the X platform hands strndup strings it
# knows to be shorter than the bound, which those checks report as overflows.)
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cmake --build "$dir" -j "$(nproc)"
cd "$dir"
ctest --output-on-failure -j "$(nproc)"
