#!/usr/bin/env bash
# Runs a command on a virtual X server of its own, for the real-window tests and the benchmark:
#   tools/xserver.sh COMMAND [ARGS...]
# The server picks a free display number itself (-displayfd), so that several of these can
# start at once; xvfb-run -a may hand the same number to two. Its root is black, so that
# nothing is white on screen before a program paints its well; tall enough for the main
# window at scale factor 2 (570 x 1088).
set -euo pipefail
dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1600x1200x24 -br -nolisten tcp 3>"$dir/display" >"$dir/log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$dir"' EXIT
for _ in $(seq 400); do
  [[ -s $dir/display ]] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.05
done
if [[ ! -s $dir/display ]]; then
  echo "Xvfb did not start: $(cat "$dir/log")" >&2
  exit 1
fi
DISPLAY=:$(head -n1 "$dir/display")
export DISPLAY
"$@"
