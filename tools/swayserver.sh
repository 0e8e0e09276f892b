#!/usr/bin/env bash
# Runs a command beside a headless sway of its own, the Wayland compositor that the command's
# clients talk to. sway refuses to run as root, so as root the compositor runs as nobody: the
# command finds that user's runtime folder (mode 0700) in XDG_RUNTIME_DIR and a home of that
# user in HOME, and must start its clients of the compositor as the folder's owner. Each run has
# a runtime folder of its own, so that its sockets never meet those of another run.
set -euo pipefail
dir=$(mktemp -d)
chmod 711 "$dir"
sway=
trap '[[ -n $sway ]] && kill "$sway" 2>/dev/null && wait "$sway" 2>/dev/null; rm -rf "$dir"' EXIT

player=()
if [[ $(id -u) -eq 0 ]]; then
  player=(--reuid=nobody --regid="$(id -gn nobody)" --clear-groups)
fi
export XDG_RUNTIME_DIR=$dir/runtime HOME=$dir/home
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -m 755 "$HOME"
if ((${#player[@]})); then
  chown nobody:"$(id -gn nobody)" "$XDG_RUNTIME_DIR" "$HOME"
fi

# No bar and no X server; one output of a fixed size. The game's fixed-size window floats
# anyway; with no border, the place that sway reports for it is its content.
cat >"$dir/config" <<'EOF'
xwayland disable
output HEADLESS-1 resolution 1024x768 position 0 0 scale 1
default_border none
default_floating_border none
for_window [app_id=".*"] floating enable
EOF

unset DISPLAY WAYLAND_DISPLAY SWAYSOCK
# The compositor ends with this script, even when the script is killed.
WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  setpriv "${player[@]}" --pdeathsig KILL -- sway -c "$dir/config" >"$dir/log" 2>&1 &
sway=$!

socket=
ipc=
for _ in $(seq 400); do
  socket=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -type s -name 'wayland-*' -printf '%f\n' | head -n1)
  ipc=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -type s -name 'sway-ipc.*.sock' -print | head -n1)
  if [[ -n $socket && -n $ipc ]] &&
    SWAYSOCK=$ipc setpriv "${player[@]}" -- swaymsg -t get_outputs 2>/dev/null | grep -q HEADLESS-1; then
    break
  fi
  socket=
  kill -0 "$sway" 2>/dev/null || break
  sleep 0.05
done
if [[ -z $socket ]]; then
  echo "sway did not start: $(cat "$dir/log")" >&2
  exit 1
fi
export WAYLAND_DISPLAY=$socket SWAYSOCK=$ipc
# The command, too, ends with this script; waited for in the background, so that a TERM ends
# the script at once rather than after the command.
trap 'exit 143' TERM
trap 'exit 130' INT
setpriv --pdeathsig KILL -- "$@" &
wait $!
