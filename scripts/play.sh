#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it; options go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/release --parallel "$(nproc)"
exec build/release/app/zembrit "$@"
