#!/usr/bin/env bash
# Fuzzes the reading of the records file for a bounded time with a fuzzer of the fuzz
# configuration (cmake --preset fuzz: clang's libFuzzer with AddressSanitizer and UBSan), and
# says how many inputs a second it ran.
# Usage: fuzz.sh FUZZER WORK_DIR SECONDS
# Exits 77 (skipped) when no fuzzer was built or named.
set -euo pipefail
fuzzer=$1
work_dir=$2
seconds=$3
dict="$(dirname "$0")/records.dict"

if [[ ! -x $fuzzer ]]; then
  echo "no records fuzzer at '$fuzzer': build the fuzz tree with cmake --preset fuzz and name" \
    "it in ZEMBRIT_FUZZ_TREE, as scripts/test.sh does"
  exit 77
fi

# The corpus is kept between runs; two plain files seed it.
corpus="$work_dir/corpus"
mkdir -p "$corpus" "$work_dir/artifacts"
printf '\001A == 10\nB == 20\nC == 10\nD == 20\n' >"$corpus/seed-ties"
printf '\001 == 7\nVasya == \n\nab500\nPetya= == 40\ntail' >"$corpus/seed-edges"

# The records file the fuzzer writes lies in memory where it can.
scratch=$(mktemp -d /dev/shm/zembrit-fuzz-XXXXXX 2>/dev/null || mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export ZEMBRIT_FUZZ_FOLDER="$scratch"

"$fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 -dict="$dict" \
  -artifact_prefix="$work_dir/artifacts/" "$corpus"
