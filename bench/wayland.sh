#!/usr/bin/env bash
# Start-up of the game and the plain Qt window as native Wayland clients of a headless sway,
# interleaved, for bench/run.sh, which runs this beside a compositor of its own
# (tools/swayserver.sh):
#
#   bench/wayland.sh OUT RUNS PROFILE NAME=PROGRAM[:VARIABLE=VALUE]...
#
# Each program starts RUNS times, in turn with the others, as the compositor's user. The time
# from exec to the first frame is read from the program's own protocol log (WAYLAND_DEBUG:
# the first buffer attached to its window), peak memory and the graphics drivers mapped 1.5 s
# after exec; with PROFILE 1, one start of each under callgrind counts its instructions up to
# two seconds after its first frame. Figures go to OUT/wayland.NAME.MEASURE, one line each.
set -euo pipefail
out=$1 runs=$2 profile=$3
shift 3

# The compositor's clients run as the owner of its runtime folder; their programs and logs
# live in that user's home.
owner=$(stat -c %u "$XDG_RUNTIME_DIR")
group=$(stat -c %g "$XDG_RUNTIME_DIR")
as=()
(($(id -u) == owner)) || as=(setpriv --reuid="$owner" --regid="$group" --clear-groups)
place=$HOME/bench
mkdir -p "$place"
declare -A exe=() environment=()
names=()
for pair in "$@"; do
  name=${pair%%=*}
  program=${pair#*=}
  environment[$name]=
  if [[ $program == *:* ]]; then # started with a variable of its own
    environment[$name]=${program#*:}
    program=${program%%:*}
  fi
  cp "$program" "$place/$name"
  exe[$name]=$place/$name
  names+=("$name")
done
chown -R "$owner:$group" "$place"

fail() {
  echo "bench (Wayland): $*" >&2
  exit 1
}

pid=
trap '[[ -n $pid ]] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null' EXIT

# The log's time of a line in microseconds, as libwayland prints it: the wall clock's
# microseconds modulo 2^32, split at the millisecond.
# libwayland 1.21 (Debian 12) writes "]  -> wl_surface@7.attach(", 1.23 (Debian 13)
# "] {Default Queue}  -> wl_surface#7.attach(".
firstFrameUs() { sed -n 's/^\[ *\([0-9]*\)\.\([0-9]*\)\] .*-> wl_surface[@#][0-9]*\.attach(wl_buffer.*/\1\2/p' "$1" | head -n1; }

# NAME LOG [WRAPPER...]: starts the program and waits for its first frame (up to $wait s);
# leaves pid, startUs (exec, wall clock microseconds) and frameMs (exec to first frame).
launch() {
  local name=$1 log=$2
  shift 2
  rm -f "$log"
  startUs=${EPOCHREALTIME/./}
  # shellcheck disable=SC2086 # the program's own variable, one word
  "${as[@]}" env WAYLAND_DEBUG=client QT_QPA_PLATFORM=wayland ${environment[$name]} "$@" \
    "${exe[$name]}" 2>"$log" &
  pid=$!
  local frame=
  for _ in $(seq $((wait * 100))); do
    frame=$(firstFrameUs "$log" 2>/dev/null) || true
    [[ -n $frame ]] && break
    kill -0 "$pid" 2>/dev/null || fail "$name ended before its first frame: $(grep -v '^\[' "$log" | tail -n 5)"
    sleep 0.01
  done
  [[ -n $frame ]] || fail "$name showed no frame in $wait s"
  local elapsed=$(((frame - startUs % 4294967296 + 4294967296) % 4294967296))
  frameMs=$(awk -v us="$elapsed" 'BEGIN { printf "%.1f", us / 1000 }')
}

stop() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
}

record() { echo "$3" >>"$out/wayland.$1.$2"; } # record NAME MEASURE VALUE

wait=20
for ((run = 1; run <= runs; run++)); do
  order=("${names[@]}")
  ((run % 2)) || mapfile -t order < <(printf '%s\n' "${names[@]}" | tac)
  for name in "${order[@]}"; do
    launch "$name" "$place/$name.log"
    record "$name" frame "$frameMs"
    left=$((startUs / 1000 + 1500 - ${EPOCHREALTIME/./} / 1000))
    ((left > 0)) && sleep "$(awk -v ms="$left" 'BEGIN { print ms / 1000 }')"
    kill -0 "$pid" 2>/dev/null || fail "$name ended by itself"
    record "$name" rss "$(awk '/^VmHWM/ { print $2 / 1024 }' "/proc/$pid/status")"
    record "$name" libs "$(awk '$6 ~ /\.so(\.[0-9.]+)?$/ { print $6 }' "/proc/$pid/maps" | sort -u | wc -l)"
    record "$name" drivers "$(awk '$6 ~ /libEGL_|libGLX_|libgbm|_dri\.so|libgallium|libLLVM/ { print $6 }' \
      "/proc/$pid/maps" | sort -u | wc -l)"
    stop
  done
done

if ((profile)); then
  wait=180
  for name in "${names[@]}"; do
    launch "$name" "$place/$name.callgrind.log" valgrind --tool=callgrind \
      "--callgrind-out-file=$place/callgrind.$name"
    sleep 2
    stop
    [[ -s $place/callgrind.$name ]] || fail "callgrind wrote no profile for $name"
    callgrind_annotate "$place/callgrind.$name" 2>/dev/null >"$out/wayland.callgrind.$name.txt"
    record "$name" ir "$(awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 / 1e6; exit }' \
      "$out/wayland.callgrind.$name.txt")"
  done
fi
