#!/usr/bin/env bash
# Fails on an include that gets round the layers, which the build cannot see:
#   - a path with "..": it reaches a folder by the including file's place, not the include
#     roots of what the target links;
#   - a Qt header named with its module folder (<QtWidgets/QWidget>): every Qt module sits under
#     one root that any Qt target sees; by its class name alone (<QWidget>) a header is found
#     only by a target that links its module.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -co --exclude-standard -- '*.cpp' '*.h' '*.c' 2>/dev/null ||
                     find src app tests bench tools -name '*.cpp' -o -name '*.h' -o -name '*.c')
[[ ${#files[@]} -gt 0 ]] || { echo "no source files found"; exit 1; }
bad=0
for f in "${files[@]}"; do
  [[ -f $f ]] || continue
  while IFS= read -r hit; do
    echo "$f:$hit"
    bad=1
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*("([^"]*/)?\.\./|<Qt[A-Za-z0-9]+/)' "$f" || true)
done
if [[ $bad -ne 0 ]]; then
  echo "include by the folder's own name (\"game/board.h\") or the Qt class name (<QWidget>)"
fi
exit $bad
