#!/usr/bin/env bash
# Fails on a way round the layers that the build cannot see:
#   - an include by a path with "..": it reaches a folder by the including file's place, not
#     the include roots of what the target links;
#   - a Qt header named with its module folder (<QtWidgets/QWidget>): every Qt module sits under
#     one root that any Qt target sees; by its class name alone (<QWidget>) a header is found
#     only by a target that links its module;
#   - a CMake file that names something by a path with "..", wherever it stands ("../dir/",
#     "../file.cpp", a bare ".." or ".../.."), outside a comment: a source compiled once more, a
#     folder of headers of another folder; what another folder offers comes through its target;
#   - a key or input event of Qt in control/ or game/: the game's commands are its own words,
#     and ui/ alone maps keys and menu items to them.
# One grep for each kind of file.
set -euo pipefail
cd "$(dirname "$0")/.."

# Known: FILE:PATTERN of the line. Scripts of the release that run before the project exists
# or without one (cmake -P), and read no target's files: the release comes from the changelog,
# and the README's mentions of it are checked against it, each found by the module's own place.
known=(
  'cmake/release.cmake:/\.\./debian/changelog\)'
  'cmake/check-release.cmake:/\.\./README\.md\)'
)

# The files of the repository with these names (git's patterns), or below the top when this is
# not a git work tree (a copy in a fresh root).
files() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -co --exclude-standard -- "$@"
  else
    local names=(-name "$1") pattern
    for pattern in "${@:2}"; do names+=(-o -name "$pattern"); done
    find . \( -name 'build*' -o -name .git \) -prune -o -type f \( "${names[@]}" \) -print |
      sed 's|^\./||'
  fi | while IFS= read -r file; do
    [[ -f $file ]] && printf '%s\n' "$file"
  done
}

mapfile -t sources < <(files '*.cpp' '*.h' '*.c')
mapfile -t cmake < <(files '*CMakeLists.txt' '*.cmake')
if [[ ${#sources[@]} -eq 0 || ${#cmake[@]} -eq 0 ]]; then
  echo "no source or CMake files found"
  exit 1
fi

# grep ends with 1 when nothing matches, as it should, and with 2 when it cannot read.
search() {
  grep -HnE "$@" || [[ $? -eq 1 ]]
}
includes=$(search '^[[:space:]]*#[[:space:]]*include[[:space:]]*("([^"]*/)?\.\./|<Qt[A-Za-z0-9]+/)' \
  -- "${sources[@]}")
# ".." as a name of its own, not a piece of "...".
paths=$(search '^[^#]*(^|[^.])\.\.([^.]|$)' -- "${cmake[@]}")
mapfile -t inner < <(printf '%s\n' "${sources[@]}" | grep -E '^src/(control|game)/')
input=$(search '\bQt::Key_|\bQ(Key|Input|Mouse|Wheel)Event\b|\bQKeySequence\b|<QKeyEvent>' \
  -- "${inner[@]}")
for entry in "${known[@]}"; do
  paths=$(grep -vE "^${entry%%:*}:[0-9]+:.*${entry#*:}" <<<"$paths" || true)
done

[[ -z $includes && -z $paths && -z $input ]] && exit 0
[[ -n $includes ]] && printf '%s\n%s\n' "$includes" \
  "include by the folder's own name (\"game/board.h\") or the Qt class name (<QWidget>)"
[[ -n $paths ]] && printf '%s\n%s\n' "$paths" \
  "reach another folder's files through a target it offers, not by a path with .."
[[ -n $input ]] && printf '%s\n%s\n' "$input" \
  "control/ and game/ take the game's commands (control/command.h); ui/ maps keys to them"
exit 1
