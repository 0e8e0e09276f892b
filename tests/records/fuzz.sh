#!/usr/bin/env bash
# Builds the records fuzzer with clang's libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# in a build folder of its own, then fuzzes the reading of the records file for a bounded time.
# Usage: fuzz.sh SOURCE_DIR BUILD_DIR SECONDS
# Exits 77 (skipped) when there is no clang.
set -euo pipefail
source_dir=$1
build_dir=$2
seconds=$3

clangxx=$(command -v clang++-14 || command -v clang++ || true)
if [[ -z "$clangxx" ]]; then
  echo "clang++ not found: the fuzzer cannot be built (scripts/setup.sh --tests installs it)"
  exit 77
fi

flags="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined"
flags+=" -fno-omit-frame-pointer"
cmake -S "$source_dir" -B "$build_dir" -DCMAKE_CXX_COMPILER="$clangxx" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS="$flags" \
  -DBUILD_TESTING=ON -DZEMBRIT_FUZZ=ON >/dev/null
cmake --build "$build_dir" --target records_fuzzer --parallel 2 >/dev/null

# The corpus is kept between runs; two plain files seed it.
corpus="$build_dir/corpus"
mkdir -p "$corpus" "$build_dir/artifacts"
printf '\001A == 10\nB == 20\nC == 10\nD == 20\n' >"$corpus/seed-ties"
printf '\001 == 7\nVasya == \n\nab500\nPetya= == 40\ntail' >"$corpus/seed-edges"

# The records file the fuzzer writes lies in memory where it can.
work=$(mktemp -d /dev/shm/zembrit-fuzz-XXXXXX 2>/dev/null || mktemp -d)
trap 'rm -rf "$work"' EXIT
export ZEMBRIT_FUZZ_FOLDER="$work"

fuzzer=$(find "$build_dir" -name records_fuzzer -type f -perm -u+x | head -n 1)
"$fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
  -dict="$source_dir/tests/records/records.dict" \
  -artifact_prefix="$build_dir/artifacts/" "$corpus"
