#!/usr/bin/env bash
# Start-up time, memory, idle CPU and key latency of the Release game, measured from outside
# in a real X server, against a plain Qt window of the same shape.
#
#   bench/run.sh              10 starts each to the first frame (repeated by hyperfine), 3 runs
#                             each with 10 s CPU windows, 20 latency samples per game run,
#                             and one run of each program under callgrind (about 6 min)
#   bench/run.sh --quick      3 starts each, 1 run with 2 s CPU windows, 5 latency samples,
#                             no callgrind (about 1 min)
#   bench/run.sh --smoke DIR  the programs of an existing build folder (the tests' build makes
#                             them), the game and the baseline started once each, short
#                             windows; fails when a figure is missing (about 12 s). The test
#                             command runs this to keep the benchmark working.
#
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

# runs: starts of each program for the first-frame figures (hyperfine repeats them);
# idleRuns: starts of each for memory and idle CPU; stateRuns: games for the states.
if ((smoke)); then
  runs=1 idleRuns=1 window=1.2 samples=3 stateRuns=1
elif ((quick)); then
  runs=3 idleRuns=1 window=2 samples=5 stateRuns=1
else
  runs=10 idleRuns=3 window=10 samples=20 stateRuns=3
fi
settleMs=1500 # after exec, before memory and idle CPU are read
keySettle=0.5 # after a key, before a state's window
timingArgs=() # all runs that QtTest's benchmark wants
((smoke)) && settleMs=500 timingArgs=(-iterations 1)
settle=$(awk -v ms=$settleMs 'BEGIN { print ms / 1000 }')
windowMs=$(awk -v s="$window" 'BEGIN { print int(s * 1000) }')

fail() {
  echo "bench: $*" >&2
  if [[ -n ${appPid:-} ]]; then
    kill -0 "$appPid" 2>/dev/null || { wait "$appPid" 2>/dev/null; echo "bench: its exit status: $?" >&2; }
    [[ -s ${work:-}/app.log ]] && sed 's/^/bench: its output: /' "$work/app.log" >&2
  fi
  [[ -n ${xvfbPid:-} ]] && ! kill -0 "$xvfbPid" 2>/dev/null && echo "bench: the X server is gone" >&2
  exit 1
}

# --- builds -------------------------------------------------------------------------------
if ((smoke)); then
  work=$build/bench-smoke
  rm -rf "$work"
  mkdir -p "$work"
else
  extra=(hyperfine)
  ((quick)) || extra+=(valgrind)
  scripts/setup.sh --tests "${extra[@]}"
  work=$out/run # figures and logs of the last run
  rm -rf "$work"
  mkdir -p "$work"
  build=$out/build
  quietly() { "$@" >>"$work/build.log" 2>&1 || { tail -n 40 "$work/build.log" >&2; fail "failed: $*"; }; }
  echo "Building the game (Release), the baseline window and the probe ..."
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  quietly cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON "${launcher[@]}"
  quietly cmake --build "$build" --target zembrit baseline baseline_fonts zprobe bench_timings --parallel 2
fi

wrapper=() # what the programs run under, nothing but for callgrind
declare -A exe=(
  [game]=$build/app/zembrit
  [baseline]=$build/bench/baseline/baseline
  [fonts]=$build/bench/baseline/baseline_fonts
)
probe=$build/bench/probe/zprobe
for f in "${exe[@]}" "$probe"; do [[ -x $f ]] || fail "missing program $f"; done

# --- the X server -------------------------------------------------------------------------
xvfbPid=
appPid=
cleanup() {
  [[ -n $appPid ]] && kill "$appPid" 2>/dev/null && wait "$appPid" 2>/dev/null
  [[ -n $xvfbPid ]] && kill "$xvfbPid" 2>/dev/null && wait "$xvfbPid" 2>/dev/null
}
trap cleanup EXIT

# A black root, so that nothing is white on screen before a program paints its well.
Xvfb -displayfd 3 -screen 0 1024x768x24 -br -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfbPid=$!
for _ in $(seq 100); do
  [[ -s $work/display ]] && break
  sleep 0.05
done
[[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(head -n1 "$work/display")
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/runtime
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_LOGGING_RULES
mkdir -m 700 "$XDG_RUNTIME_DIR"

# --- helpers ------------------------------------------------------------------------------
nowMs() { echo $((${EPOCHREALTIME/./} / 1000)); }

# Sleeps until $2 ms after the time $1 (ms).
sleepUntil() {
  local left=$(($1 + $2 - $(nowMs)))
  ((left > 0)) && sleep "$(printf '%d.%03d' $((left / 1000)) $((left % 1000)))"
  return 0
}

# CPU time of a process so far in ms: utime + stime of /proc/PID/stat (10 ms steps), and the
# exact run time of its live threads from schedstat.
cpuStat() {
  local stat
  [[ -r /proc/$1/stat ]] || fail "process $1 is gone"
  stat=$(<"/proc/$1/stat")
  stat=${stat##*) }
  awk -v hz="$(getconf CLK_TCK)" '{ print ($12 + $13) * 1000 / hz }' <<<"$stat"
}
cpuExact() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ ns += $1 } END { printf "%.3f\n", ns / 1e6 }'
}
wakeups() {
  cat /proc/"$1"/task/*/status 2>/dev/null |
    awk '/^(non)?voluntary_ctxt_switches/ { n += $2 } END { print n + 0 }'
}

# Starts program $1 and leaves its pid in appPid and its first-frame figures in map_ms and
# frame_ms, counted from exec.
launch() {
  rm -f "$work/start"
  "$probe" start "${startTimeoutMs:-20000}" "$work/start" -- "${wrapper[@]}" "${exe[$1]}" \
    >/dev/null 2>"$work/app.log" &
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

# "median [min..max]" of a recorded metric.
summary() {
  sort -g "$work/$1" | awk '{ v[NR] = $1 } END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.1f [%.1f..%.1f]", m, v[1], v[NR] }'
}
median() { sort -g "$work/$1" | awk '{ v[NR] = $1 } END {
  printf "%.3f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$(median "$1")" -v b="$(median "$2")" 'BEGIN {
  if (b > 0) printf "%.2f", a / b; else print "-" }'; }

key() { xdotool key --clearmodifiers "$@"; }

# The highest coloured row of column 5 of the well, 0 when it is empty.
columnTop() { "$probe" top "$appPid" 5; }

# --- start-up, memory and idle CPU, game and baselines interleaved ------------------------
oneStart() { # PROGRAM [record [keep]]: keep leaves the program running
  launch "$1"
  sleepUntil "$launchedAt" "$settleMs"
  local hwm c0 e0 w0 c1 e1 w1 cFirst
  alive "$1"
  hwm=$(awk '/^VmHWM/ { print $2 / 1024 }' "/proc/$appPid/status")
  c0=$(cpuStat "$appPid") e0=$(cpuExact "$appPid") w0=$(wakeups "$appPid")
  if [[ $1 != fonts ]]; then
    sleepUntil "$launchedAt" "$windowMs"
    cFirst=$(cpuStat "$appPid")
    sleepUntil "$launchedAt" $((windowMs + settleMs))
    alive "$1"
    c1=$(cpuStat "$appPid") e1=$(cpuExact "$appPid") w1=$(wakeups "$appPid")
  fi
  [[ ${3:-} == keep ]] || stop
  [[ ${2:-} == record ]] || return 0
  if ((smoke)); then # else hyperfine's starts give these
    record "$1.frame" "$frame_ms"
    record "$1.map" "$map_ms"
    record "$1.frameCpu" "$frameCpu_ms"
  fi
  record "$1.rss" "$hwm"
  if [[ $1 != fonts ]]; then
    record "$1.cpuFirst" "$cFirst"
    record "$1.cpuIdle" "$(awk -v a="$c0" -v b="$c1" 'BEGIN { print b - a }')"
    record "$1.cpuIdleExact" "$(awk -v a="$e0" -v b="$e1" 'BEGIN { print b - a }')"
    record "$1.wakeIdle" $((w1 - w0))
  fi
  printf '  %-8s frame %6.1f ms (CPU %5.1f ms)  map %6.1f ms  VmHWM %5.1f MB\n' "$1" "$frame_ms" \
    "$frameCpu_ms" "$map_ms" "$hwm"
}

echo "Load before: $(cut -d' ' -f1-3 /proc/loadavg)"
if ((smoke)); then
  # No warm-up and no font look-up; the game started here goes on into its states below.
  echo "Start-up, once each (CPU window ${window} s) ..."
  oneStart baseline record
  oneStart game record keep
else
  # hyperfine repeats the starts and keeps their statistics; each start adds the probe's
  # figures (from exec: window mapped, first white well, CPU by then) to PROGRAM.starts.
  echo "First painted frame: $runs starts each, after 2 warm-up starts, by hyperfine ..."
  commands=()
  for p in game baseline fonts; do
    rm -f "$work/$p.starts"
    commands+=(-n "$p" "$probe frame 20000 $work/$p.starts -- ${exe[$p]}")
  done
  hyperfine -N --style basic --warmup 2 --runs "$runs" --export-json "$work/hyperfine.json" \
    "${commands[@]}" >"$work/hyperfine.txt" 2>&1 ||
    fail "hyperfine: $(tail -n 20 "$work/hyperfine.txt"; cat "$work"/*.starts 2>/dev/null | grep error)"
  for p in game baseline fonts; do
    tail -n "$runs" "$work/$p.starts" | while read -r line; do
      [[ $line == pid=* ]] || fail "$p: ${line#error=}"
      record "$p.map" "$(sed -n 's/.*map_ms=\([0-9.]*\).*/\1/p' <<<"$line")"
      record "$p.frame" "$(sed -n 's/.*frame_ms=\([0-9.]*\).*/\1/p' <<<"$line")"
      record "$p.frameCpu" "$(sed -n 's/.*frame_cpu_ms=\([0-9.]*\).*/\1/p' <<<"$line")"
    done
  done
  echo "Memory and idle CPU ($idleRuns run(s) each, alternating; CPU window ${window} s) ..."
  for ((i = 1; i <= idleRuns; i++)); do
    if ((i % 2)); then order=(game baseline fonts); else order=(fonts baseline game); fi
    for p in "${order[@]}"; do oneStart "$p" record; done
  done
fi

# --- the game's states: idle, timer on at interval 0, paused, running; key latency ---------
# CPU over a window into STATE.cpu (stat ms), STATE.cpuExact and STATE.wake; the column's top
# row is read inside the CPU window, into topBefore and topAfter, so that the ticks counted
# are never more than the ticks paid for.
measureState() {
  local c0 e0 w0
  c0=$(cpuStat "$appPid") e0=$(cpuExact "$appPid") w0=$(wakeups "$appPid")
  topBefore=$(columnTop)
  sleep "$window"
  topAfter=$(columnTop)
  alive game
  record "$1.cpu" "$(awk -v a="$c0" -v b="$(cpuStat "$appPid")" 'BEGIN { print b - a }')"
  record "$1.cpuExact" "$(awk -v a="$e0" -v b="$(cpuExact "$appPid")" 'BEGIN { print b - a }')"
  record "$1.wake" $(($(wakeups "$appPid") - w0))
}

echo "Game states ($stateRuns run(s), CPU window ${window} s) and key-to-pixel ($samples samples) ..."
for ((i = 1; i <= stateRuns; i++)); do
  [[ -n $appPid ]] || launch game
  wid=$(xdotool search --sync --onlyvisible --pid "$appPid" | head -n1)
  [[ -n $wid ]] || fail "no window of the game found by xdotool"
  xdotool windowfocus --sync "$wid"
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

# --- instructions to the first frame, under callgrind (full runs only) ---------------------
# Instructions run until two seconds after the first painted frame; the programs are idle by
# then, so this is their start-up. Other load on the machine does not change the count.
profileOne() {
  wrapper=(valgrind --tool=callgrind "--callgrind-out-file=$work/callgrind.$1.%p")
  startTimeoutMs=120000 launch "$1"
  wrapper=()
  sleep 2
  local pid=$appPid
  stop
  local file=$work/callgrind.$1.$pid
  [[ -s $file ]] || fail "callgrind wrote no profile for $1"
  callgrind_annotate --inclusive=yes "$file" >"$work/callgrind.$1.txt" 2>/dev/null
  irOf() { awk -v what="$1" 'index($0, what) { gsub(",", "", $1); print $1 / 1e6; exit }' \
    "$work/callgrind.$2.txt"; }
  record "$1.ir" "$(irOf "PROGRAM TOTALS" "$1")"
  record "$1.irFonts" "$(irOf "QFontDatabasePrivate::load(" "$1")"
  record "$1.irFallbacks" "$(irOf "QFontconfigDatabase::fallbacksForFamily(" "$1")"
}
if ((!quick && !smoke)); then
  echo "Instruction counts under callgrind ..."
  for p in game baseline fonts; do profileOne "$p"; done
fi

# --- report -------------------------------------------------------------------------------
ms() { summary "$1"; }
echo
echo "Load after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "Zembrit vs. plain Qt window: median [min..max] of $runs start(s) each for the first three"
echo "rows, of $idleRuns run(s) each for the rest"
echo
printf '| %-44s | %-22s | %-22s | %-7s |\n' "Measure" "Zembrit" "Qt baseline" "ratio"
printf '|%s|%s|%s|%s|\n' "$(printf -- '-%.0s' {1..46})" "$(printf -- '-%.0s' {1..24})" \
  "$(printf -- '-%.0s' {1..24})" "$(printf -- '-%.0s' {1..9})"
row() { printf '| %-44s | %-22s | %-22s | %-7s |\n' "$1" "$(ms "game.$2")" "$(ms "baseline.$2")" \
  "$(ratio "game.$2" "baseline.$2")"; }
row "Exec to first painted frame (ms)" frame
row "CPU used by the first painted frame (ms)" frameCpu
row "Exec to window mapped (ms)" map
row "Peak RSS, VmHWM at ${settle} s (MB)" rss
row "CPU in the first ${window} s from exec (ms)" cpuFirst
row "CPU over ${window} s idle after ${settle} s (ms, stat)" cpuIdle
row "CPU over ${window} s idle after ${settle} s (ms, exact)" cpuIdleExact
row "Context switches over ${window} s idle" wakeIdle
if ((!smoke)); then
  echo
  echo "Start to first white well and exit, as hyperfine sees it (zprobe frame):"
  grep -v '^ *$' "$work/hyperfine.txt" | sed 's/^/  /'
  echo
  echo "Font look-up (plain window whose labels ask for the game's fonts):"
  delta() { awk -v a="$(median "$1")" -v b="$(median "$2")" 'BEGIN { printf "%+.1f", a - b }'; }
  printf '  first painted frame %s ms (%s ms against the baseline)\n' "$(ms fonts.frame)" \
    "$(delta fonts.frame baseline.frame)"
  printf '  CPU by the first painted frame %s ms (%s ms)\n' "$(ms fonts.frameCpu)" \
    "$(delta fonts.frameCpu baseline.frameCpu)"
  printf '  VmHWM %s MB (%s MB)\n' "$(ms fonts.rss)" "$(delta fonts.rss baseline.rss)"
fi
if ((!quick && !smoke)); then
  echo
  echo "Instructions (millions) to two seconds after the first painted frame, under callgrind:"
  echo
  printf '| %-34s | %-10s | %-10s | %-10s |\n' "Program" "total" "font load" "fallbacks"
  printf '|%s|%s|%s|%s|\n' "$(printf -- '-%.0s' {1..36})" "$(printf -- '-%.0s' {1..12})" \
    "$(printf -- '-%.0s' {1..12})" "$(printf -- '-%.0s' {1..12})"
  for p in game baseline fonts; do
    case $p in
    game) name="Zembrit" ;;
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
echo "Zembrit alone, CPU per ${window} s window, median [min..max] of $stateRuns run(s):"
echo
printf '| %-42s | %-22s | %-22s | %-16s |\n' "State" "CPU, stat (ms)" "CPU, exact (ms)" "context switches"
printf '|%s|%s|%s|%s|\n' "$(printf -- '-%.0s' {1..44})" "$(printf -- '-%.0s' {1..24})" \
  "$(printf -- '-%.0s' {1..24})" "$(printf -- '-%.0s' {1..18})"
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
echo "Targets (medians): frame <= 1.05 x baseline, RSS <= baseline + 3 MB, CPU 0 ms idle,"
echo "0 ms at interval 0, 0 ms paused, <= 5 ms per tick, key-to-pixel <= 16 ms:"
check() { if awk "BEGIN { exit !($2) }"; then echo "  met     $1"; else echo "  MISSED  $1"; fi; }
check "first painted frame $(ratio game.frame baseline.frame) x baseline" \
  "$(median game.frame) <= 1.05 * $(median baseline.frame)"
check "CPU by the first painted frame $(ratio game.frameCpu baseline.frameCpu) x baseline" \
  "$(median game.frameCpu) <= 1.05 * $(median baseline.frameCpu)"
check "peak RSS baseline + $(awk -v a="$(median game.rss)" -v b="$(median baseline.rss)" \
  'BEGIN { printf "%.1f", a - b }') MB" "$(median game.rss) <= $(median baseline.rss) + 3"
check "CPU idle $(median idle.cpu) ms" "$(median idle.cpu) == 0"
check "CPU at interval 0 $(median interval0.cpu) ms" "$(median interval0.cpu) == 0"
check "CPU paused $(median paused.cpu) ms" "$(median paused.cpu) == 0"
check "CPU per tick $(median running.perTick) ms" "$(median running.perTick) <= 5"
check "key-to-pixel $(median keylat) ms" "$(median keylat) <= 16"

# --- every figure there ---------------------------------------------------------------------
# A figure that could not be taken is a broken benchmark, whatever its value would have been.
missing=()
figures=(keylat running.perTick running.ticks)
for t in "${timings[@]}"; do figures+=("timing.$t"); done
for p in game baseline; do
  for m in frame map frameCpu rss cpuFirst cpuIdle cpuIdleExact wakeIdle; do figures+=("$p.$m"); done
done
((smoke)) || for m in frame map frameCpu rss; do figures+=("fonts.$m"); done
for state in idle interval0 running paused; do
  for m in cpu cpuExact wake; do figures+=("$state.$m"); done
done
for f in "${figures[@]}"; do
  [[ -s $work/$f ]] && ! grep -qvE '^-?[0-9]+(\.[0-9]+)?$' "$work/$f" || missing+=("$f")
done
((${#missing[@]} == 0)) || fail "figures missing or not numbers: ${missing[*]}"
