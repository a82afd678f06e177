#!/usr/bin/env bash
# Set-up, configure and Release build into build/ (the demo content is written beside the
# program by the build). A second run only rebuilds what changed.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$top/scripts/setup.sh"
if [[ ! -f "$top/build/CMakeCache.txt" ]]; then
  cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$top/build" -j "$(nproc)"
