#!/usr/bin/env bash
# Fails when a C or C++ file of the project differs from what .clang-format makes of it, as
# clang-format 19 lays it out. Other versions lay some lines out differently, so the check
# runs with 19 alone, which Debian 12 and 13 both carry (clang-format-19); where it is missing
# the check says so and is skipped (exit 77).
#   scripts/check-format.sh          lists the lines that differ (file:line)
#   scripts/check-format.sh --fix    formats the files in place
set -euo pipefail
cd "$(dirname "$0")/.."
house=19

formatter=
for candidate in clang-format-$house clang-format; do
  path=$(command -v "$candidate" 2>/dev/null) || continue
  if [[ $("$path" --version) =~ version\ $house\. ]]; then
    formatter=$path
    break
  fi
done
if [[ -z $formatter ]]; then
  echo "clang-format $house, the version the files are formatted with, is missing" \
       "(apt-get install clang-format-$house)"
  [[ "${1:-}" == "--fix" ]] && exit 1
  echo "formatting not checked"
  exit 77
fi

mapfile -t files < <(git ls-files -co --exclude-standard -- '*.cpp' '*.h' '*.c' 2>/dev/null ||
                     find src app tests bench tools -name '*.cpp' -o -name '*.h' -o -name '*.c')
existing=()
for f in "${files[@]}"; do [[ -f $f ]] && existing+=("$f"); done
[[ ${#existing[@]} -gt 0 ]] || { echo "no source files found"; exit 1; }

if [[ "${1:-}" == "--fix" ]]; then
  "$formatter" -i "${existing[@]}"
  exit 0
fi
# One call over every file: it names each differing line itself.
if ! "$formatter" --dry-run --Werror "${existing[@]}"; then
  echo "not formatted as clang-format $house lays it out: scripts/check-format.sh --fix" \
       "(or cmake --build BUILD_FOLDER --target format)"
  exit 1
fi
