#!/usr/bin/env bash
# Installs what building (and, with --tests, testing) needs on Debian 12 or 13, when it is
# missing, together with any further packages named after the options.
#   scripts/setup.sh [--tests] [PACKAGE...]
# A name ending in "?" is installed only where the release has that package.
set -euo pipefail

# The catalogues are made with Qt's lupdate and lrelease (qt6-l10n-tools, found by CMake through
# qt6-tools-dev); Qt's own texts come in the player's language from qt6-translations-l10n. The
# desktop entry and the AppStream file are translated from gettext catalogues by msgfmt
# (gettext), with AppStream's rules for its files (appstream). ICU's transliteration, which
# spells a name of any script in the letters of the records file, is the same ICU that Qt links
# (libicu-dev).
packages=(cmake g++ make qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
          libicu-dev fonts-dejavu-core fonts-liberation gettext appstream)
if [[ "${1:-}" == "--tests" ]]; then
  # clang and libclang-rt-dev follow the release's own clang version (14 or 19), for the
  # records fuzzer; the format check takes clang-format 19, which both releases carry. Ninja
  # builds the tests.
  packages+=(ninja-build xvfb xauth libx11-dev libxtst-dev clang libclang-rt-dev
             clang-format-19 desktop-file-utils appstream librsvg2-bin)
  # The Wayland test's compositor, keys and pictures; the desktop set-ups the look is tried
  # under; the benchmark's smoke run (hyperfine, read through python3).
  packages+=(sway wtype grim qt6-wayland qt6-gtk-platformtheme gnome-themes-extra hyperfine
             python3)
  # Mesa's EGL, which every desktop has, though not a minimal system: the Wayland test shows Qt
  # loading it where the player or the desktop asks for it, and the game not otherwise.
  packages+=(libegl-mesa0)
  # The clock second a real-window test starts the game at, which its colours are seeded from.
  packages+=(faketime)
  # The real-window tests read the game's texts as a screen reader does, over the accessibility
  # bus of a session bus of their own, and switch the keyboard between a Latin and a Russian
  # layout.
  packages+=(dbus-daemon at-spi2-core x11-xkb-utils)
  # The manual pages are laid out by groff, which fails on their mistakes.
  packages+=(groff-base)
  # The windows in every language, with the fonts a desktop in it has: Noto CJK for Chinese,
  # Japanese and Korean (what Debian's desktops bring for them), Noto for Arabic, Persian,
  # Hebrew and Georgian.
  packages+=(fonts-noto-cjk fonts-noto-core)
  # The lint tests' static analysis of the sources (clang-tidy 19 on both releases, as for
  # clang-format) and of the shell scripts.
  packages+=(clang-tidy-19 shellcheck)
  shift
fi
packages+=("$@")

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
known() {
  [[ -n $(apt-cache policy "$1" 2>/dev/null | sed -n 's/^ *Candidate: //p' | grep -v '(none)') ]]
}

missing=()
optional=()
for p in "${packages[@]}"; do
  if [[ $p == *\? ]]; then
    p=${p%\?}
    installed "$p" || { known "$p" && missing+=("$p") || optional+=("$p"); }
  else
    installed "$p" || missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  sudo=()
  [[ $(id -u) -ne 0 ]] && sudo=(sudo)
  "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
  # An optional package unknown to the old package lists may be known to the fresh ones.
  for p in "${optional[@]}"; do known "$p" && missing+=("$p"); done
  echo "Installing: ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
    --no-install-recommends "${missing[@]}"
fi
