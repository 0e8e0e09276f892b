#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (unit, widget and the
# real-window tests, which start their own virtual X server), three at once for each core: the
# real-window tests mostly wait on the game's one-second ticks, so others fit beside them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
cmake --build build/test --parallel "$(nproc)"
cd build/test
ctest --output-on-failure --timeout 300 --parallel "$(($(nproc) * 3))" "$@"
