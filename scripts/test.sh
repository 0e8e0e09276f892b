#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (unit, widget and the
# real-window tests, which start their own virtual X server), four at once for each core: the
# real-window tests mostly wait on the game's one-second ticks, so others fit beside them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
# Ninja reads what each generated moc file depends on, so a build with nothing changed does
# nothing at all; a folder made earlier with another generator is made anew.
if [[ -f build/test/CMakeCache.txt ]] &&
   ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' build/test/CMakeCache.txt; then
  rm -rf build/test
fi
# The records fuzzers are built by clang, with its instrumentation throughout, in a configuration
# of its own (the preset fuzz, in build/fuzz); the tests bring them up to date and run them there.
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --parallel "$(nproc)"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
  -DZEMBRIT_FUZZ_TREE="$PWD/build/fuzz" >/dev/null
cmake --build build/test --parallel "$(nproc)"
cd build/test
ctest --output-on-failure --timeout 300 --parallel "$(($(nproc) * 4))" "$@"
