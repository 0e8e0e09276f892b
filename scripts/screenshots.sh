#!/usr/bin/env bash
# Screenshots for the documentation, taken from the real program in a virtual X server:
# the main window during a game, the same game in pattern mode, the records window and the
# About window, written to docs/screenshots/*.png.
# Usage: scripts/screenshots.sh [BUILD_DIR]
#   BUILD_DIR: a build with tests (it holds app/zembrit and tools/seedrecords/zembrit_seedrecords);
#   without it the script builds into build/shots.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/docs/screenshots"

if [[ -z "${ZEMBRIT_SHOTS_DISPLAY:-}" ]]; then
  "$root/scripts/setup.sh" --tests imagemagick openbox x11-utils xdotool

  build="${1:-}"
  if [[ -z "$build" ]]; then
    build="$root/build/shots"
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON >/dev/null
    cmake --build "$build" --parallel "$(nproc)" --target zembrit zembrit_seedrecords
  fi
  build=$(cd "$build" && pwd)
  exec xvfb-run -a -s "-screen 0 1024x768x24" \
    env ZEMBRIT_SHOTS_DISPLAY=1 "$0" "$build"
fi

# From here on inside the virtual X server.
build="$1"
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# The program keeps its records beside itself: a copy in a folder of its own leaves the
# player's records alone.
cp "$build/app/zembrit" "$work/"
"$build/tools/seedrecords/zembrit_seedrecords" "$work" \
  "Маша == 120" "Игорь == 340" "Анна == 560" "Вася == 815" "Петя == 980" "Оля == 1250"

openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

# The game's own Russian texts, as under a locale without a language, whatever the caller's.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES

# The game deals its colours from the second of the minute it starts in: two games started in
# the same second and played alike show the same well.
start_game() { # SECOND (or "" for any) [OPTION...]
  local want=$1 now
  shift
  while :; do
    now=$(date +%S.%N)
    if [[ ${now:3:1} == 0 && (-z $want || ${now:0:2} == "$want") ]]; then break; fi
    sleep 0.02
  done
  second=${now:0:2}
  "$work/zembrit" "$@" >/dev/null 2>&1 &
  pids+=($!)
  main=$(timeout 20 xdotool search --sync --onlyvisible --pid "$!" --name '^Zembrit$' | head -1)
  xdotool windowactivate --sync "$main"
  sleep 1
}

# A game: columns moved to both sides and dropped, then paused, so the picture holds still.
play_and_pause() {
  xdotool key g
  sleep 1.2
  for moves in "Left Left Left" "Right Right Right" "Left" "Right Right" "Up"; do
    # shellcheck disable=SC2086
    xdotool key $moves
    xdotool key space
    sleep 1.3
  done
  sleep 2.5
  xdotool key f
  sleep 0.5
}

start_game ""
play_and_pause
mkdir -p "$out"
import -frame -window "$main" "$out/main-window.png"

# The records window (the records command works while the game is paused).
xdotool key h
rec=$(timeout 20 xdotool search --sync --onlyvisible --name '^Рекорды$' | head -1)
sleep 0.7
import -frame -window "$rec" "$out/records-window.png"
# Its button "Закрыть" hides it.
xdotool mousemove --window "$rec" 100 180 click 1
sleep 0.5

# The About window with the pointer on the mail link, which turns red.
xdotool windowactivate --sync "$main"
xdotool key j
about=$(timeout 20 xdotool search --sync --onlyvisible --name '^О программе$' | head -1)
sleep 0.5
xdotool mousemove --window "$about" 140 200 mousemove --window "$about" 140 256
sleep 0.5
import -frame -window "$about" "$out/about-window.png"

# "Закрыть" hides it; D ends the program.
xdotool mousemove --window "$about" 136 320 click 1
sleep 0.5
xdotool windowactivate --sync "$main"
xdotool key d

# The same game in pattern mode.
start_game "$second" --patterns
play_and_pause
import -frame -window "$main" "$out/main-window-patterns.png"
xdotool key d

echo "Screenshots in $out:"
ls -1 "$out"
