#!/usr/bin/env bash
# Installs what is missing and builds the Debian package with debhelper from debian/:
# build/package/zembrit_<version>_amd64.deb and its debug symbols beside it,
# build/package/zembrit-dbgsym_<version>_amd64.deb; lintian checks both and fails on a warning.
# Two checkouts of one commit give the same packages byte for byte, wherever they lie and
# whatever the umask: dpkg-buildpackage takes the time from the newest changelog entry, the
# compiler maps the build folder away, dh_fixperms sets the modes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build-essential debhelper lintian librsvg2-bin

# Folders made here and by the build readable by all, as they would be anyway on most machines.
umask 022
version=$(dpkg-parsechangelog -S Version)
out=build/package
tree=$out/zembrit-$version
rm -rf "$out"
mkdir -p "$tree"
# dpkg-buildpackage builds inside the tree it is given and writes the packages beside it: a
# copy of this checkout's files (uncommitted changes too, build folders not) keeps both out of
# the checkout and its parent folder.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z -co --exclude-standard |
    tar --null --no-recursion --ignore-failed-read -T - -cf - 2>/dev/null | tar -xf - -C "$tree"
else
  tar --exclude=./build --exclude='./build-*' --exclude=./.git -cf - . | tar -xf - -C "$tree"
fi
(cd "$tree" && dpkg-buildpackage --build=binary --no-sign --jobs-try="$(nproc)")

deb=$out/zembrit_${version}_amd64.deb
dbgsym=$out/zembrit-dbgsym_${version}_amd64.deb
dpkg-deb --info "$deb" | sed -n '/Package:/,$p'
# Infos are shown with their explanations; a warning or an error fails.
lintian --fail-on error,warning --info --display-info "$deb" "$dbgsym"
echo "Built $deb"
echo "Debug symbols: $dbgsym"
