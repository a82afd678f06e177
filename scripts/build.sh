#!/usr/bin/env bash
# Set-up, configure and Release build into build/ (the demo content is written beside the
# program by the build). A second run only rebuilds what changed. The option is handed to
# scripts/setup.sh: --virtual-display or --tests for what ./run without a display or ./test
# needs besides.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
installed_before=$(dpkg-query -W -f='${Package}\n' 2>/dev/null | wc -l)
"$top/scripts/setup.sh" "$@"
if [[ ! -f "$top/build/CMakeCache.txt" ]]; then
  cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=Release
elif [[ $(dpkg-query -W -f='${Package}\n' 2>/dev/null | wc -l) -ne $installed_before ]]; then
  # New packages may bring what the configuration found missing before (Google Benchmark
  # after a first ./run): it looks again.
  cmake "$top/build" >/dev/null
fi
cmake --build "$top/build" -j "$(nproc)"
