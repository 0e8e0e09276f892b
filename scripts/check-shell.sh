#!/usr/bin/env bash
# Fails on what shellcheck warns of in the project's shell scripts (*.sh, and the package's
# tests in debian/tests): its warnings and errors, not its notes on style. Where shellcheck is
# missing the check says so and is skipped (exit 77).
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v shellcheck >/dev/null; then
  echo "shellcheck is missing (apt-get install shellcheck): shell scripts not checked"
  exit 77
fi
mapfile -t files < <(git ls-files -co --exclude-standard -- '*.sh' debian/tests 2>/dev/null ||
                     find scripts tests tools bench debian/tests -type f)
scripts=()
for f in "${files[@]}"; do
  [[ -f $f ]] || continue
  if [[ $f == *.sh ]] || head -n 1 "$f" | grep -q '^#!.*/\(env \)\?\(ba\|da\)\?sh\b'; then
    scripts+=("$f")
  fi
done
[[ ${#scripts[@]} -gt 0 ]] || { echo "no shell scripts found"; exit 1; }
shellcheck --severity=warning "${scripts[@]}"
