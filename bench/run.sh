#!/usr/bin/env bash
# Start-up time, memory, idle CPU and key latency of the Release game, measured from outside
# in a real X server, against a plain Qt window of the same shape; the start-up on a bare X
# server and in the environment of desktop set-ups alike, and as a native client of a headless
# Wayland compositor (sway, bench/wayland.sh); the memory of one game process through many
# whole games (the soak, bench/soak/).
#
#   bench/run.sh              10 starts of each program in each set-up to the first frame
#                             (hyperfine, after 2 warm-up starts), 3 runs each for memory and
#                             10 s CPU windows, 20 latency samples per game run, and one run of
#                             each program under callgrind, on X11 and on Wayland; a soak of
#                             400 games (about 10 min)
#   bench/run.sh --quick      3 starts each, 1 run with 2 s CPU windows, 5 latency samples,
#                             no callgrind, a soak of 100 games (about 2 min)
#   bench/run.sh --smoke DIR  the programs of an existing build folder (the tests' build makes
#                             them), each started once per set-up, short windows; fails when a
#                             figure is missing (under a minute). The test command runs this to
#                             keep the benchmark working.
#
# hyperfine repeats the starts and keeps their statistics (read from its JSON with python3);
# the script counts by hand only what hyperfine cannot take: the probe's figures of each start
# (from exec to window mapped and to the first frame, CPU by then), memory, mapped libraries,
# CPU windows, key latency. hyperfine's time of a start also holds the probe's own start and
# the program's end, the same for every program; it narrows differences, which the probe's
# time from exec shows undiluted.
# Wall-clock start-up figures on a shared 2-core machine swing with whatever else runs; the
# CPU time by the first frame and, steadier still, the instruction counts from callgrind
# tell start-up costs apart when the wall clock cannot.
#
# Timing figures are reported, never judged: the exit status is non-zero only when something
# is broken (a build, the X server, a window that never shows, keys that have no effect, a
# figure that could not be taken).
set -euo pipefail

quick=0 smoke=0 build=
case "${1:-}" in
--quick) quick=1 ;;
--smoke)
  smoke=1
  build=$(cd "${2:?usage: bench/run.sh --smoke BUILD_DIR}" && pwd)
  ;;
"") ;;
*)
  echo "usage: bench/run.sh [--quick | --smoke BUILD_DIR]" >&2
  exit 2
  ;;
esac
cd "$(dirname "$0")/.."
repo=$PWD
out=$repo/bench/out

# runs: starts of each program in each set-up for the first-frame figures (hyperfine repeats
# them); idleRuns: starts of each for memory and idle CPU; stateRuns: games for the states.
# soakGames: whole games of the soak.
if ((smoke)); then
  runs=1 warmup=0 idleRuns=1 window=1.2 samples=3 stateRuns=1 soakGames=3
elif ((quick)); then
  runs=3 warmup=1 idleRuns=1 window=2 samples=5 stateRuns=1 soakGames=100
else
  runs=10 warmup=2 idleRuns=3 window=10 samples=20 stateRuns=3 soakGames=400
fi
settleMs=1500 # after exec, before memory and idle CPU are read
keySettle=0.5 # after a key, before a state's window
timingArgs=() # all runs that QtTest's benchmark wants
((smoke)) && settleMs=500 timingArgs=(-iterations 1)
settle=$(awk -v ms=$settleMs 'BEGIN { print ms / 1000 }')
windowMs=$(awk -v s="$window" 'BEGIN { print int(s * 1000) }')

# Desktop set-ups: what a session of each desktop hands its programs. Qt picks its platform
# theme from these: GNOME's is the GTK one (qt6-gtk-platformtheme), KDE's without Plasma's
# own integration is Qt's built-in KDE theme. The bare X server has none of it.
setups=(bare gnome kde)
((smoke)) && setups=(bare gnome) # one desktop keeps the rows' code working
declare -A setupName=(
  [bare]="bare X server"
  [gnome]="GNOME (GTK theme, Adwaita dark)"
  [kde]="KDE (Qt's own KDE theme)"
)
declare -A setupEnv=(
  [bare]=""
  [gnome]="XDG_CURRENT_DESKTOP=GNOME GTK_THEME=Adwaita:dark"
  [kde]="XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true KDE_SESSION_VERSION=5"
)

fail() {
  echo "bench: $*" >&2
  if [[ -n ${appPid:-} ]]; then
    kill -0 "$appPid" 2>/dev/null || { wait "$appPid" 2>/dev/null; echo "bench: its exit status: $?" >&2; }
    [[ -s ${work:-}/app.log ]] && sed 's/^/bench: its output: /' "$work/app.log" >&2
  fi
  exit 1
}

if ((smoke)); then
  work=$build/bench-smoke
else
  work=$out/run # figures and logs of the last run
  build=$out/build
fi

# --- builds, then the rest on a virtual X server of its own --------------------------------
if [[ -z ${BENCH_ON_DISPLAY:-} ]]; then
  rm -rf "$work"
  mkdir -p "$work"
  if ((!smoke)); then
    extra=(hyperfine python3 qt6-gtk-platformtheme)
    ((quick)) || extra+=(valgrind)
    scripts/setup.sh --tests "${extra[@]}"
    quietly() { "$@" >>"$work/build.log" 2>&1 || { tail -n 40 "$work/build.log" >&2; fail "failed: $*"; }; }
    echo "Building the game (Release), the baseline window and the probe ..."
    launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    quietly cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON "${launcher[@]}"
    quietly cmake --build "$build" --target zembrit baseline baseline_fonts zprobe bench_timings bench_soak \
      --parallel 2
  fi
  args=("$@")
  ((smoke)) && args=(--smoke "$build")
  BENCH_ON_DISPLAY=1 exec tools/xserver.sh "$repo/bench/run.sh" "${args[@]}"
fi

wrapper=() # what the programs run under, nothing but for callgrind
declare -A exe=(
  [game]=$build/app/zembrit
  [baseline]=$build/bench/baseline/baseline
  [fonts]=$build/bench/baseline/baseline_fonts
)
probe=$build/tools/probe/zprobe
for f in "${exe[@]}" "$probe"; do [[ -x $f ]] || fail "missing program $f"; done
for tool in hyperfine python3; do command -v "$tool" >/dev/null || fail "$tool is missing"; done

export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/runtime
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_LOGGING_RULES QT_QPA_PLATFORMTHEME \
  QT_STYLE_OVERRIDE XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION GTK_THEME \
  KDE_FULL_SESSION KDE_SESSION_VERSION
mkdir -m 700 "$XDG_RUNTIME_DIR"

appPid=
trap '[[ -n $appPid ]] && kill "$appPid" 2>/dev/null && wait "$appPid" 2>/dev/null' EXIT

# --- helpers ------------------------------------------------------------------------------
nowMs() { echo $((${EPOCHREALTIME/./} / 1000)); }

# Sleeps until $2 ms after the time $1 (ms).
sleepUntil() {
  local left=$(($1 + $2 - $(nowMs)))
  ((left > 0)) && sleep "$(printf '%d.%03d' $((left / 1000)) $((left % 1000)))"
  return 0
}

# Processor time of a process so far, as the probe reads it: CPU ms from /proc/PID/stat
# (10 ms steps), exact CPU ms of its live threads, context switches.
cpuOf() {
  local line
  line=$("$probe" cpu "$1") || fail "process $1 is gone"
  sed -E 's/stat_ms=([^ ]*) exact_ms=([^ ]*) switches=([^ ]*)/\1 \2 \3/' <<<"$line"
}

# Shared libraries mapped into a process.
libraries() { awk '$6 ~ /\.so(\.[0-9.]+)?$/ { print $6 }' "/proc/$1/maps" | sort -u | wc -l; }

# Starts program $1 in set-up $2 (bare when not given) and leaves its pid in appPid and its
# first-frame figures, counted from exec, in map_ms, frame_ms and frameCpu_ms.
launch() {
  rm -f "$work/start"
  # shellcheck disable=SC2086 # the set-up's assignments, one word each
  env ${setupEnv[${2:-bare}]} "$probe" start "${startTimeoutMs:-20000}" "$work/start" -- \
    "${wrapper[@]}" "${exe[$1]}" >/dev/null 2>"$work/app.log" &
  appPid=$!
  launchedAt=$(nowMs)
  for _ in $(seq $((${startTimeoutMs:-20000} / 10 + 500))); do
    [[ -s $work/start ]] && break
    sleep 0.01
  done
  local result
  result=$(cat "$work/start" 2>/dev/null) || fail "$1: no result from the probe"
  [[ $result == pid=* ]] || fail "$1: ${result#error=}"
  map_ms=$(sed -n 's/.*map_ms=\([0-9.]*\).*/\1/p' <<<"$result")
  frame_ms=$(sed -n 's/.*frame_ms=\([0-9.]*\).*/\1/p' <<<"$result")
  frameCpu_ms=$(sed -n 's/.*frame_cpu_ms=\([0-9.]*\).*/\1/p' <<<"$result")
}

alive() { [[ -d /proc/$appPid && $(awk '{ print $3 }' "/proc/$appPid/stat") != Z ]] || fail "$1 exited by itself"; }

stop() {
  kill "$appPid" 2>/dev/null || true
  wait "$appPid" 2>/dev/null || true
  appPid=
}

record() { echo "$2" >>"$work/$1"; } # record METRIC VALUE

# "median [min..max]" of a metric the benchmark recorded itself (the probe's figures of each
# start, memory, CPU); hyperfine's own statistics are read as it wrote them (hf below).
summary() {
  sort -g "$work/$1" | awk '{ v[NR] = $1 } END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.1f [%.1f..%.1f]", m, v[1], v[NR] }'
}
median() { sort -g "$work/$1" | awk '{ v[NR] = $1 } END {
  printf "%.3f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$(median "$1")" -v b="$(median "$2")" 'BEGIN {
  if (b > 0) printf "%.2f", a / b; else print "-" }'; }
delta() { awk -v a="$(median "$1")" -v b="$(median "$2")" 'BEGIN { printf "%+.1f", a - b }'; }

key() { "$probe" key "$@" || fail "the keys $* were not sent"; }

# The highest coloured row of the well's entry column, 0 when it is empty.
columnTop() { "$probe" top "$appPid"; }

# --- start-up by hyperfine: every program in every set-up ----------------------------------
echo "Load before: $(cut -d' ' -f1-3 /proc/loadavg)"
# Each start adds the probe's figures (from exec: window mapped, first white well, CPU by
# then) to PROGRAM.SETUP.starts; hyperfine times the whole start, to the first white well and
# the program's end.
echo "First painted frame: $runs start(s) of each program in each set-up, after $warmup warm-up" \
  "start(s), by hyperfine ..."
commands=()
for s in "${setups[@]}"; do
  for p in game baseline fonts; do
    [[ $p == fonts && ($s != bare || $smoke == 1) ]] && continue
    commands+=(-n "$p.$s" "env ${setupEnv[$s]} $probe frame 20000 $work/$p.$s.starts -- ${exe[$p]}")
  done
done
# The game in the player's language, its catalogues loaded (German: German, English behind it
# and Qt's German; English while the game has no German), against LANG=C (the source texts and
# Qt's Russian catalogue), on the bare X server.
if ((!smoke)); then
  for l in C de_DE.UTF-8; do
    commands+=(-n "game.lang.$l" "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=$l $probe frame 20000 $work/game.lang.$l.starts -- ${exe[game]}")
  done
fi
hyperfine -N --style basic --warmup "$warmup" --runs "$runs" --export-json "$work/hyperfine.json" \
  "${commands[@]}" >"$work/hyperfine.txt" 2>&1 ||
  fail "hyperfine: $(tail -n 20 "$work/hyperfine.txt"; cat "$work"/*.starts 2>/dev/null | grep error)"
# PROGRAM.SETUP.hfMin, .hfMedian, .hfMean, .hfStddev and .hfMax in ms, from hyperfine's JSON.
python3 - "$work/hyperfine.json" "$work" <<'EOF'
import json, sys
for result in json.load(open(sys.argv[1]))["results"]:
    for key in ("min", "median", "mean", "stddev", "max"):
        with open(f"{sys.argv[2]}/{result['command']}.hf{key.capitalize()}", "w") as f:
            print(f"{(result[key] or 0) * 1000:.2f}", file=f)
EOF
for f in "$work"/*.starts; do
  name=$(basename "$f" .starts)
  tail -n "$runs" "$f" | while read -r line; do
    [[ $line == pid=* ]] || fail "$name: ${line#error=}"
    record "$name.map" "$(sed -n 's/.*map_ms=\([0-9.]*\).*/\1/p' <<<"$line")"
    record "$name.frame" "$(sed -n 's/.*frame_ms=\([0-9.]*\).*/\1/p' <<<"$line")"
    record "$name.frameCpu" "$(sed -n 's/.*frame_cpu_ms=\([0-9.]*\).*/\1/p' <<<"$line")"
  done
done

# --- first paint, starts interleaved -------------------------------------------------------
# hyperfine runs all starts of one program before the next, so a change of load on the machine
# between them tilts its ratios. Here every round starts the plain window on the bare X server
# and then the game in each set-up, one after the other; the probe's time from exec to the
# first frame goes to first.PROGRAM.SETUP.
echo "First painted frame, $runs interleaved round(s) of the plain window and the game in" \
  "each set-up (probe) ..."
interleaved=("baseline bare")
for s in "${setups[@]}"; do interleaved+=("game $s"); done
for ((i = 1; i <= runs; i++)); do
  for pair in "${interleaved[@]}"; do
    read -r p s <<<"$pair"
    # shellcheck disable=SC2086 # the set-up's assignments, one word each
    env ${setupEnv[$s]} "$probe" frame 20000 "$work/first.$p.$s.starts" -- "${exe[$p]}" \
      >/dev/null 2>>"$work/first.log" || fail "$p ($s) did not show its first frame"
  done
done
for pair in "${interleaved[@]}"; do
  read -r p s <<<"$pair"
  while read -r line; do
    [[ $line == pid=* ]] || fail "$p ($s): ${line#error=}"
    record "first.$p.$s" "$(sed -n 's/.*frame_ms=\([0-9.]*\).*/\1/p' <<<"$line")"
  done <"$work/first.$p.$s.starts"
done

# --- memory and idle CPU, game and baselines interleaved -----------------------------------
# PROGRAM [SETUP [keep]]: memory and mapped libraries once the program has settled, and on the
# bare X server its CPU over a window; keep leaves the program running.
oneStart() {
  local s=${2:-bare}
  launch "$1" "$s"
  sleepUntil "$launchedAt" "$settleMs"
  local hwm libs c0 e0 w0 c1 e1 w1 cFirst cpu
  alive "$1"
  hwm=$(awk '/^VmHWM/ { print $2 / 1024 }' "/proc/$appPid/status")
  libs=$(libraries "$appPid")
  if [[ $s == bare && $1 != fonts ]]; then
    cpu=$(cpuOf "$appPid")
    read -r c0 e0 w0 <<<"$cpu"
    sleepUntil "$launchedAt" "$windowMs"
    cpu=$(cpuOf "$appPid")
    read -r cFirst _ _ <<<"$cpu"
    sleepUntil "$launchedAt" $((windowMs + settleMs))
    alive "$1"
    cpu=$(cpuOf "$appPid")
    read -r c1 e1 w1 <<<"$cpu"
    record "$1.cpuFirst" "$cFirst"
    record "$1.cpuIdle" "$(awk -v a="$c0" -v b="$c1" 'BEGIN { print b - a }')"
    record "$1.cpuIdleExact" "$(awk -v a="$e0" -v b="$e1" 'BEGIN { print b - a }')"
    record "$1.wakeIdle" $((w1 - w0))
  fi
  [[ ${3:-} == keep ]] || stop
  record "$1.$s.rss" "$hwm"
  record "$1.$s.libs" "$libs"
  printf '  %-8s %-6s frame %6.1f ms (CPU %5.1f ms)  map %6.1f ms  VmHWM %5.1f MB  %3d libraries\n' \
    "$1" "$s" "$frame_ms" "$frameCpu_ms" "$map_ms" "$hwm" "$libs"
}

echo "Memory, mapped libraries and idle CPU ($idleRuns run(s) each, alternating; CPU window" \
  "${window} s on the bare X server) ..."
for ((i = 1; i <= idleRuns; i++)); do
  if ((i % 2)); then order=(game baseline fonts); else order=(fonts baseline game); fi
  for p in "${order[@]}"; do
    ((smoke)) && [[ $p != baseline ]] && continue # the game comes last, and goes on below
    oneStart "$p"
  done
  for s in "${setups[@]:1}"; do
    for p in "${order[@]}"; do [[ $p == fonts ]] || oneStart "$p" "$s"; done
  done
done
# The smoke run's one game goes on into its states.
((smoke)) && oneStart game bare keep

# --- the game's states: idle, timer on at interval 0, paused, running; key latency ---------
# CPU over a window into STATE.cpu (stat ms), STATE.cpuExact and STATE.wake; the column's top
# row is read inside the CPU window, into topBefore and topAfter, so that the ticks counted
# are never more than the ticks paid for.
measureState() {
  local cpu c0 e0 w0 c1 e1 w1
  cpu=$(cpuOf "$appPid")
  read -r c0 e0 w0 <<<"$cpu"
  topBefore=$(columnTop)
  sleep "$window"
  topAfter=$(columnTop)
  alive game
  cpu=$(cpuOf "$appPid")
  read -r c1 e1 w1 <<<"$cpu"
  record "$1.cpu" "$(awk -v a="$c0" -v b="$c1" 'BEGIN { print b - a }')"
  record "$1.cpuExact" "$(awk -v a="$e0" -v b="$e1" 'BEGIN { print b - a }')"
  record "$1.wake" $((w1 - w0))
}

echo "Game states ($stateRuns run(s), CPU window ${window} s) and key-to-pixel ($samples samples) ..."
for ((i = 1; i <= stateRuns; i++)); do
  [[ -n $appPid ]] || launch game
  "$probe" focus "$appPid" >/dev/null || fail "the game's window did not take the focus"
  sleepUntil "$launchedAt" "$settleMs"

  measureState idle
  [[ $topAfter == 0 ]] || fail "the well is not empty at start"

  key f # the timer on, at interval 0
  sleep "$keySettle"
  measureState interval0
  [[ $topAfter == 0 ]] || fail "something moved with the timer at interval 0"
  key f

  # Qt wakes the main thread once, about 30 s after start (a one-shot timer; the plain Qt
  # window does the same). This order puts that moment into the running window, where it
  # counts against the game, and leaves the windows that must be silent clear of it.
  key g # running
  for _ in $(seq 50); do # the column shows, however slow the machine is now
    [[ $(columnTop) != 0 ]] && break
    sleep 0.1
  done
  sleep "$keySettle"
  measureState running
  ticks=$((topAfter - topBefore))
  [[ $topBefore != 0 ]] || fail "the start key showed no column (keys do not reach the game)"
  ((ticks > 0)) || fail "the column did not fall while running"
  record running.ticks "$ticks"
  record running.perTick "$(awk -v c="$(tail -n1 "$work/running.cpuExact")" -v t="$ticks" \
    'BEGIN { print c / t }')"

  key f # paused in a game
  sleep "$keySettle"
  measureState paused
  [[ $topAfter == "$topBefore" ]] || fail "the column moved while paused"

  key g # a fresh game (the timer is off), so that the column falls freely under the keys
  sleep 0.3
  "$probe" keylat "$appPid" "$samples" >"$work/keylat.out" ||
    fail "key-to-pixel failed: $(cat "$work/keylat.out")"
  awk '$1 == "sample" { print $4 }' "$work/keylat.out" >>"$work/keylat"
  stop
done

# --- work that grows with the records file and with play, timed in the process -------------
echo "In-process timings ..."
QT_QPA_PLATFORM=offscreen "$build/bench/bench_timings" "${timingArgs[@]}" -o "$work/timings.csv,csv" >"$work/timings.log" 2>&1 ||
  fail "the in-process timings failed: $(tail -n 20 "$work/timings.log")"
# "function","row","WalltimeMilliseconds",ms per iteration,total,iterations
while IFS=, read -r function row _ value _; do
  function=${function//\"/} row=${row//\"/}
  name=$function${row:+.$row}
  record "timing.$name" "$value"
done <"$work/timings.csv"
timings=(recordsList.ascending recordsList.interleaved recordsList.random recordsWindow landings)

# --- one process through many whole games --------------------------------------------------
echo "Soak: one game process through $soakGames whole games ..."
"$build/bench/bench_soak" "$soakGames" "$work/soak.csv" >"$work/soak.txt" 2>"$work/soak.log" ||
  fail "the soak failed: $(tail -n 20 "$work/soak.log")"
# soak.NAME from its summary lines "NAME VALUE [VALUE]"
while read -r name value rest; do
  record "soak.$name" "$value"
  [[ -n $rest ]] && record "soak.$name.last" "$rest"
done <"$work/soak.txt"

# --- start-up as a native Wayland client ----------------------------------------------------
# The same programs on a headless sway of their own, interleaved; the plain window also as Qt
# lets a program start it without a graphics driver (Qt then warns once).
echo "Start-up on Wayland (sway headless): $runs start(s) of each program ..."
tools/swayserver.sh bench/wayland.sh "$work" "$runs" "$((!quick && !smoke))" \
  "game=${exe[game]}" "baseline=${exe[baseline]}" \
  "bareshm=${exe[baseline]}:QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none" \
  >"$work/wayland.log" 2>&1 || fail "$(tail -n 20 "$work/wayland.log")"

# --- instructions to the first frame, under callgrind (full runs only) ---------------------
# Instructions run until two seconds after the first painted frame; the programs are idle by
# then, so this is their start-up. Other load on the machine does not change the count.
# PROGRAM [SETUP]: figures into PROGRAM.ir (.irFonts, .irFallbacks), PROGRAM.SETUP.ir for
# another set-up than the bare X server.
profileOne() {
  local name=$1${2:+.$2}
  wrapper=(valgrind --tool=callgrind "--callgrind-out-file=$work/callgrind.$name.%p")
  startTimeoutMs=120000 launch "$1" "${2:-bare}"
  wrapper=()
  sleep 2
  local pid=$appPid
  stop
  local file=$work/callgrind.$name.$pid
  [[ -s $file ]] || fail "callgrind wrote no profile for $name"
  callgrind_annotate --inclusive=yes "$file" >"$work/callgrind.$name.txt" 2>/dev/null
  irOf() { awk -v what="$1" 'index($0, what) { gsub(",", "", $1); print $1 / 1e6; exit }' \
    "$work/callgrind.$2.txt"; }
  record "$name.ir" "$(irOf "PROGRAM TOTALS" "$name")"
  record "$name.irFonts" "$(irOf "QFontDatabasePrivate::load(" "$name")"
  record "$name.irFallbacks" "$(irOf "QFontconfigDatabase::fallbacksForFamily(" "$name")"
}
if ((!quick && !smoke)); then
  echo "Instruction counts under callgrind ..."
  for p in game baseline fonts; do profileOne "$p"; done
  # The game under GNOME's set-up, where it sets the desktop's theme aside.
  profileOne game gnome
fi

# --- report -------------------------------------------------------------------------------
ms() { summary "$1"; }
# hyperfine's own statistics of a program's starts, as it wrote them.
hf() { cat "$work/$1"; }
hfRange() { printf '%.1f [%.1f..%.1f]' "$(hf "$1.hfMedian")" "$(hf "$1.hfMin")" "$(hf "$1.hfMax")"; }
hfMean() { printf '%.1f +- %.1f' "$(hf "$1.hfMean")" "$(hf "$1.hfStddev")"; }
line() { printf -- '-%.0s' $(seq "$1"); }
echo
echo "Load after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "Zembrit vs. plain Qt window on a bare X server, median [min..max]: of $runs start(s) each"
echo "for the first five rows (hyperfine's statistics, then the probe's), of $idleRuns run(s)"
echo "each for the rest"
echo
printf '| %-46s | %-22s | %-22s | %-7s |\n' "Measure" "Zembrit" "Qt baseline" "ratio"
printf '|%s|%s|%s|%s|\n' "$(line 48)" "$(line 24)" "$(line 24)" "$(line 9)"
row() { printf '| %-46s | %-22s | %-22s | %-7s |\n' "$1" "$(ms "game.$2")" "$(ms "baseline.$2")" \
  "$(ratio "game.$2" "baseline.$2")"; }
printf '| %-46s | %-22s | %-22s | %-7s |\n' "Start to first frame and exit (ms, hyperfine)" \
  "$(hfRange game.bare)" "$(hfRange baseline.bare)" "$(ratio game.bare.hfMedian baseline.bare.hfMedian)"
printf '| %-46s | %-22s | %-22s | %-7s |\n' "  the same, mean +- standard deviation" \
  "$(hfMean game.bare)" "$(hfMean baseline.bare)" "$(ratio game.bare.hfMean baseline.bare.hfMean)"
row "Exec to first painted frame (ms, probe)" bare.frame
row "Exec to window mapped (ms, probe)" bare.map
row "CPU used by the first painted frame (ms, probe)" bare.frameCpu
row "Peak RSS, VmHWM at ${settle} s (MB)" bare.rss
row "Shared libraries mapped at ${settle} s" bare.libs
row "CPU in the first ${window} s from exec (ms)" cpuFirst
row "CPU over ${window} s idle after ${settle} s (ms, stat)" cpuIdle
row "CPU over ${window} s idle after ${settle} s (ms, exact)" cpuIdleExact
row "Context switches over ${window} s idle" wakeIdle

echo
echo "Start-up by desktop set-up: to the first white well and exit (hyperfine, fastest and"
echo "median of $runs start(s); probe: the ratio of the fastest from exec to the first frame;"
echo "CPU by the first frame, median), peak memory (VmHWM) and shared libraries mapped (median"
echo "of $idleRuns start(s)), Zembrit against the plain Qt window:"
echo
desktopRow='| %-32s | %-16s | %-16s | %-7s | %-7s | %-13s | %-13s | %-6s | %-9s |\n'
# shellcheck disable=SC2059 # the format is the row's
printf "$desktopRow" "Set-up" "Zembrit (ms)" "Qt baseline (ms)" "fastest" "probe" "CPU (ms)" \
  "VmHWM (MB)" "more" "libraries"
printf '|%s|%s|%s|%s|%s|%s|%s|%s|%s|\n' "$(line 34)" "$(line 18)" "$(line 18)" "$(line 9)" \
  "$(line 9)" "$(line 15)" "$(line 15)" "$(line 8)" "$(line 11)"
fastest() { sort -g "$work/$1" | head -n1; }
fastestRatio() { awk -v a="$(fastest "$1")" -v b="$(fastest "$2")" 'BEGIN {
  if (b > 0) printf "%.2f", a / b; else print "-" }'; }
for s in "${setups[@]}"; do
  # shellcheck disable=SC2059
  printf "$desktopRow" "${setupName[$s]}" \
    "$(printf '%.1f, %.1f' "$(hf "game.$s.hfMin")" "$(hf "game.$s.hfMedian")")" \
    "$(printf '%.1f, %.1f' "$(hf "baseline.$s.hfMin")" "$(hf "baseline.$s.hfMedian")")" \
    "$(ratio "game.$s.hfMin" "baseline.$s.hfMin")" \
    "$(fastestRatio "game.$s.frame" "baseline.$s.frame")" \
    "$(printf '%.1f / %.1f' "$(median "game.$s.frameCpu")" "$(median "baseline.$s.frameCpu")")" \
    "$(printf '%.1f / %.1f' "$(median "game.$s.rss")" "$(median "baseline.$s.rss")")" \
    "$(delta "game.$s.rss" "baseline.$s.rss")" \
    "$(printf '%d / %d' "$(median "game.$s.libs" | cut -d. -f1)" "$(median "baseline.$s.libs" | cut -d. -f1)")"
done
echo "  (Zembrit and baseline: fastest, median; fastest: the ratio of the fastest starts;"
echo "  probe: the same from exec to the first frame; CPU, VmHWM, libraries: Zembrit / baseline)"
echo
echo "Exec to the first painted frame, $runs interleaved round(s) of the plain window on the bare"
echo "X server and the game in each set-up (probe), median [fastest..slowest] and the ratio of"
echo "the fastest to the plain window's:"
for pair in "${interleaved[@]}"; do
  read -r p s <<<"$pair"
  printf '  %-9s %-34s %-24s %s\n' "$p" "${setupName[$s]}" "$(ms "first.$p.$s") ms" \
    "$(fastestRatio "first.$p.$s" first.baseline.bare)"
done

if ((!smoke)); then
  echo
  echo "Start to first white well and exit, as hyperfine sees it (zprobe frame):"
  grep -v '^ *$' "$work/hyperfine.txt" | sed 's/^/  /'
  echo
  echo "Font look-up (plain window whose labels ask for the game's fonts):"
  printf '  start to first frame %s ms (%s ms against the baseline, medians)\n' \
    "$(hfRange fonts.bare)" "$(delta fonts.bare.hfMedian baseline.bare.hfMedian)"
  printf '  CPU by the first painted frame %s ms (%s ms)\n' "$(ms fonts.bare.frameCpu)" \
    "$(delta fonts.bare.frameCpu baseline.bare.frameCpu)"
  printf '  VmHWM %s MB (%s MB)\n' "$(ms fonts.bare.rss)" "$(delta fonts.bare.rss baseline.bare.rss)"
  echo
  echo "Language (bare X server), LANG=de_DE.UTF-8 against LANG=C:"
  printf '  start to first frame %s ms against %s ms (%s ms, medians)\n' \
    "$(hfRange game.lang.de_DE.UTF-8)" "$(hfRange game.lang.C)" \
    "$(delta game.lang.de_DE.UTF-8.hfMedian game.lang.C.hfMedian)"
  printf '  CPU by the first painted frame %s ms against %s ms\n' \
    "$(ms game.lang.de_DE.UTF-8.frameCpu)" "$(ms game.lang.C.frameCpu)"
fi
if ((!quick && !smoke)); then
  echo
  echo "Instructions (millions) to two seconds after the first painted frame, under callgrind:"
  echo
  printf '| %-34s | %-10s | %-10s | %-10s |\n' "Program" "total" "font load" "fallbacks"
  printf '|%s|%s|%s|%s|\n' "$(line 36)" "$(line 12)" "$(line 12)" "$(line 12)"
  for p in game game.gnome baseline fonts; do
    case $p in
    game) name="Zembrit" ;;
    game.gnome) name="Zembrit under GNOME's set-up" ;;
    baseline) name="Qt baseline" ;;
    fonts) name="Qt baseline with the game's fonts" ;;
    esac
    printf '| %-34s | %-10.1f | %-10.1f | %-10.1f |\n' "$name" "$(median "$p.ir")" \
      "$(median "$p.irFonts")" "$(median "$p.irFallbacks")"
  done
  echo "  (font load: QFontDatabasePrivate::load, inclusive; fallbacks: fontconfig fallback"
  echo "  look-ups, QFontconfigDatabase::fallbacksForFamily, inclusive)"
fi
echo
echo "Start-up as a native Wayland client of a headless sway, $runs start(s) each, interleaved:"
echo "exec to the first frame (the first buffer in the program's protocol log), peak memory"
echo "(VmHWM) and graphics driver files mapped 1.5 s after exec:"
echo
waylandRow='| %-40s | %-22s | %-10s | %-10s | %-9s | %-11s |\n'
# shellcheck disable=SC2059 # the format is the row's
printf "$waylandRow" "Program" "first frame (ms)" "fastest" "VmHWM (MB)" "libraries" "driver files"
printf '|%s|%s|%s|%s|%s|%s|\n' "$(line 42)" "$(line 24)" "$(line 12)" "$(line 12)" "$(line 11)" \
  "$(line 13)"
for p in game baseline bareshm; do
  case $p in
  game) name="Zembrit" ;;
  baseline) name="Qt baseline (Qt's default, EGL)" ;;
  bareshm) name="Qt baseline without EGL" ;;
  esac
  # shellcheck disable=SC2059
  printf "$waylandRow" "$name" "$(ms "wayland.$p.frame")" "$(fastest "wayland.$p.frame")" \
    "$(printf '%.1f' "$(median "wayland.$p.rss")")" "$(median "wayland.$p.libs" | cut -d. -f1)" \
    "$(median "wayland.$p.drivers" | cut -d. -f1)"
done
echo "  (first frame: median [fastest..slowest]; fastest ratio to the Qt baseline" \
  "$(fastestRatio wayland.game.frame wayland.baseline.frame), to it without EGL" \
  "$(fastestRatio wayland.game.frame wayland.bareshm.frame))"
if ((!quick && !smoke)); then
  printf '  instructions to two seconds after the first frame (callgrind, millions): Zembrit %.1f,' \
    "$(median wayland.game.ir)"
  printf ' Qt baseline %.1f, without EGL %.1f\n' "$(median wayland.baseline.ir)" \
    "$(median wayland.bareshm.ir)"
fi

echo
echo "Soak: one game process through $(hf soak.games) whole games (a name box" \
  "after four in five), after each:"
printf '  RSS %.1f MB after the first game, %.1f MB after the last (%+.1f MB)\n' \
  "$(awk '{ print $1 / 1024 }' "$work/soak.rss_first_kb")" \
  "$(awk '{ print $1 / 1024 }' "$work/soak.rss_last_kb")" \
  "$(awk -v a="$(median soak.rss_first_kb)" -v b="$(median soak.rss_last_kb)" 'BEGIN { print (b - a) / 1024 }')"
printf '  slope from game %d on: RSS %s KB a game, private dirty %s KB a game\n' \
  "$(hf soak.slope_from_game)" "$(hf soak.rss_slope_kb_per_game)" \
  "$(hf soak.private_dirty_slope_kb_per_game)"
printf '  descriptors %s then %s, threads %s then %s, Qt pixmap cache %s then %s MB (rounded up)\n' \
  "$(hf soak.descriptors)" "$(hf soak.descriptors.last)" "$(hf soak.threads)" \
  "$(hf soak.threads.last)" "$(hf soak.pixmap_cache_mb)" "$(hf soak.pixmap_cache_mb.last)"
echo "  (every sample: $work/soak.csv)"

echo
echo "Zembrit alone, CPU per ${window} s window, median [min..max] of $stateRuns run(s):"
echo
printf '| %-42s | %-22s | %-22s | %-16s |\n' "State" "CPU, stat (ms)" "CPU, exact (ms)" "context switches"
printf '|%s|%s|%s|%s|\n' "$(line 44)" "$(line 24)" "$(line 24)" "$(line 18)"
staterow() { printf '| %-42s | %-22s | %-22s | %-16s |\n' "$1" "$(ms "$2.cpu")" \
  "$(ms "$2.cpuExact")" "$(ms "$2.wake")"; }
staterow "Idle after start" idle
staterow "Timer on at interval 0 (\"f\")" interval0
staterow "Running (\"g\"), $(median running.ticks | cut -d. -f1) ticks" running
staterow "Paused in a game (\"g\", \"f\")" paused
echo
printf 'Running: %s ms CPU per tick (exact)\n' "$(ms running.perTick)"
printf 'Key-to-pixel, arrow key by XTEST until the moved column is on screen: %s ms (%d samples)\n' \
  "$(ms keylat)" "$(wc -l <"$work/keylat")"
echo
echo "In the process, ms per run (QtTest benchmarks, bench/timings/):"
printf '  records list of 20000 lines, ascending %s, ties interleaved %s, random %s\n' \
  "$(median timing.recordsList.ascending)" "$(median timing.recordsList.interleaved)" \
  "$(median timing.recordsList.random)"
printf '  records window up with 20000 lines %s\n' "$(median timing.recordsWindow)"
printf '  2000 landings of a game painted step by step %s\n' "$(median timing.landings)"
echo
echo "Targets: start-up at the floor of a plain Qt window (fastest start <= 1.05 x its fastest)"
echo "and peak RSS <= its own + 3 MB in every set-up; medians: CPU by the first frame <= 1.05 x,"
echo "CPU 0 ms idle, 0 ms at interval 0, 0 ms paused, <= 5 ms per tick, key-to-pixel <= 16 ms:"
check() { if awk "BEGIN { exit !($2) }"; then echo "  met     $1"; else echo "  MISSED  $1"; fi; }
for s in "${setups[@]}"; do
  check "${setupName[$s]}: fastest start $(ratio "game.$s.hfMin" "baseline.$s.hfMin") x baseline" \
    "$(hf "game.$s.hfMin") <= 1.05 * $(hf "baseline.$s.hfMin")"
  check "${setupName[$s]}: fastest exec to frame $(fastestRatio "game.$s.frame" \
    "baseline.$s.frame") x baseline (probe)" \
    "$(fastest "game.$s.frame") <= 1.05 * $(fastest "baseline.$s.frame")"
  check "${setupName[$s]}: interleaved fastest first frame $(fastestRatio "first.game.$s" \
    first.baseline.bare) x the plain window's on the bare X server" \
    "$(fastest "first.game.$s") <= 1.05 * $(fastest first.baseline.bare)"
  check "${setupName[$s]}: peak RSS baseline $(delta "game.$s.rss" "baseline.$s.rss") MB" \
    "$(median "game.$s.rss") <= $(median "baseline.$s.rss") + 3"
done
check "Wayland: fastest first frame $(fastestRatio wayland.game.frame wayland.baseline.frame) x baseline" \
  "$(fastest wayland.game.frame) <= 1.05 * $(fastest wayland.baseline.frame)"
check "Wayland: no graphics driver mapped ($(median wayland.game.drivers | cut -d. -f1) files)" \
  "$(median wayland.game.drivers) == 0"
check "soak: RSS after the last game within 5 MB of the first's" \
  "$(median soak.rss_last_kb) - $(median soak.rss_first_kb) <= 5 * 1024"
check "CPU by the first painted frame $(ratio game.bare.frameCpu baseline.bare.frameCpu) x baseline" \
  "$(median game.bare.frameCpu) <= 1.05 * $(median baseline.bare.frameCpu)"
check "CPU idle $(median idle.cpu) ms" "$(median idle.cpu) == 0"
check "CPU at interval 0 $(median interval0.cpu) ms" "$(median interval0.cpu) == 0"
check "CPU paused $(median paused.cpu) ms" "$(median paused.cpu) == 0"
check "CPU per tick $(median running.perTick) ms" "$(median running.perTick) <= 5"
check "key-to-pixel $(median keylat) ms" "$(median keylat) <= 16"

# --- every figure there ---------------------------------------------------------------------
# A figure that could not be taken is a broken benchmark, whatever its value would have been.
missing=()
figures=(keylat running.perTick running.ticks)
figures+=(first.baseline.bare)
for s in "${setups[@]}"; do figures+=("first.game.$s"); done
for m in games rss_first_kb rss_last_kb rss_slope_kb_per_game private_dirty_slope_kb_per_game \
  descriptors descriptors.last threads threads.last; do figures+=("soak.$m"); done
for p in game baseline bareshm; do
  for m in frame rss libs drivers; do figures+=("wayland.$p.$m"); done
  ((quick || smoke)) || figures+=("wayland.$p.ir")
done
for t in "${timings[@]}"; do figures+=("timing.$t"); done
for p in game baseline; do
  for m in cpuFirst cpuIdle cpuIdleExact wakeIdle; do figures+=("$p.$m"); done
  for s in "${setups[@]}"; do
    for m in hfMin hfMedian hfMean hfStddev hfMax frame map frameCpu rss libs; do
      figures+=("$p.$s.$m")
    done
  done
done
((smoke)) || for m in hfMin hfMedian hfMax frame map frameCpu rss libs; do figures+=("fonts.bare.$m"); done
for state in idle interval0 running paused; do
  for m in cpu cpuExact wake; do figures+=("$state.$m"); done
done
for f in "${figures[@]}"; do
  [[ -s $work/$f ]] && ! grep -qvE '^-?[0-9]+(\.[0-9]+)?$' "$work/$f" || missing+=("$f")
done
((${#missing[@]} == 0)) || fail "figures missing or not numbers: ${missing[*]}"
