#!/usr/bin/env bash
# Installs what building (and, with --tests, testing) needs on Debian 12, when it is missing,
# together with any further packages named after the options.
#   scripts/setup.sh [--tests] [PACKAGE...]
set -euo pipefail

packages=(cmake g++ make qt6-base-dev librsvg2-bin fonts-dejavu-core fonts-liberation)
if [[ "${1:-}" == "--tests" ]]; then
  packages+=(xvfb xauth xdotool libx11-dev libxtst-dev clang libclang-rt-14-dev clang-format
             desktop-file-utils appstream sway wtype grim qt6-wayland
             qt6-gtk-platformtheme gnome-themes-extra)
  # The benchmark's smoke run starts the programs through hyperfine and reads its JSON.
  packages+=(hyperfine python3)
  shift
fi
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=()
  [[ $(id -u) -ne 0 ]] && sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
fi
