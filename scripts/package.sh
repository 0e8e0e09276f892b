#!/usr/bin/env bash
# Installs what is missing, builds the Debian package from debian/ with debhelper and checks it
# the way Debian's own tools do; fails when any check fails:
#   1. reprotest builds the binary packages twice, the second time from another folder of
#      another name and PATH, at another time (faketime), under another umask, locale and time
#      zone, with the folder's entries in shuffled order (disorderfs), another home, host name
#      and kernel name, and (when run as root) as another user; the two must give the same
#      packages byte for byte.
#   2. The build log holds no warning of the compiler, the linker or Debian's tools.
#   3. lintian finds nothing to say about the source and the binary packages.
#   4. autopkgtest runs debian/tests against the built package, installed in a fresh root of
#      this machine's Debian release (scripts/in-fresh-root.sh), where nothing of the build
#      stands in for what the package must bring itself.
# Leaves in build/package/: zembrit_<version>_amd64.deb, its debug symbols
# zembrit-dbgsym_<version>_amd64.deb, the source zembrit_<version>.dsc and .tar.xz, and the
# log of both builds, build.log.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ${1:-} == --autopkgtest ]]; then
  # Run by this script in a fresh root made for it: there nothing but a minimal system,
  # autopkgtest and what the package and its tests pull in.
  shift
  apt-get -o DPkg::Lock::Timeout=600 update -qq
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
    --no-install-recommends autopkgtest >/dev/null
  exec autopkgtest "$@" -- null
fi

packages=(build-essential debhelper lintian librsvg2-bin reprotest diffoscope-minimal disorderfs
          faketime locales-all)
as_root=0
[[ $(id -u) -eq 0 ]] && as_root=1
# reprotest changes the user through sudo, which root may use without being asked.
((as_root)) && packages+=(sudo)
scripts/setup.sh "${packages[@]}"

# shellcheck source=/dev/null # the system's, read for its release alone
release=$(. /etc/os-release && echo "${VERSION_ID:-}")
case $release in
  12 | 13) ;;
  *) echo "package.sh builds on Debian 12 or 13, not on ${PRETTY_NAME:-this system}" >&2; exit 1 ;;
esac

# Folders made here readable by all, as they would be anyway on most machines.
umask 022
version=$(dpkg-parsechangelog -S Version)
out=build/package
tree=$out/zembrit-$version
rm -rf "$out"
mkdir -p "$tree"
# A copy of this checkout's files (uncommitted changes too, build folders not): dpkg-buildpackage
# writes the packages beside the folder it builds, and the checkout stays as it is.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z -co --exclude-standard |
    tar --null --no-recursion --ignore-failed-read -T - -cf - 2>/dev/null | tar -xf - -C "$tree"
else
  tar --exclude=./build --exclude='./build-*' --exclude=./.git -cf - . | tar -xf - -C "$tree"
fi

# The source package, from the folder of its own name: a native package's tarball holds the
# folder by its name, which reprotest varies.
(cd "$out" && dpkg-source --build "zembrit-$version")

# 1. Two builds of the binary packages that must agree. Both use every core (--min-cpus), since
# the builds take minutes each: the number of cores is the one thing not varied.
variations=()
if ((as_root)); then
  variations+=("--vary=user_group.available+=nobody:nogroup,domain_host.use_sudo=1")
  # reprotest 0.7.23 (Debian 12) calls "sudo -h localhost", which sudo 1.9 refuses: "-h" names a
  # host only for listing rights. A sudo that drops those two words, for reprotest alone.
  if grep -q "'sudo', '-h', 'localhost'" /usr/lib/python3/dist-packages/reprotest/build.py; then
    shim=$PWD/$out/sudo-shim
    mkdir -p "$shim"
    # shellcheck disable=SC2016 # the shim's own arguments, expanded when it runs
    printf '#!/bin/sh\n[ "$1 $2" = "-h localhost" ] && shift 2\nexec /usr/bin/sudo "$@"\n' \
      >"$shim/sudo"
    chmod 755 "$shim" "$shim/sudo"
    export PATH="$shim:$PATH"
  fi
else
  echo "Not root: the second build runs as this user too, and on this host name"
  variations+=("--vary=-user_group,-domain_host")
fi
artifacts="../*.deb"
store=$out/reprotest
status=0
# Both builds write beside their folders, in one folder: what the first left and the second
# would write too goes before each, as reprotest does for the compared files, or the second
# build's user could not replace it.
reprotest --min-cpus=99999 "${variations[@]}" --store-dir="$PWD/$store" \
  --testbed-build-pre='rm -f ../*.buildinfo ../*.changes' \
  --build-command='dpkg-buildpackage --no-sign --build=binary --jobs-try=auto' \
  "$tree" "$artifacts" 2>&1 | tee "$out/build.log" || status=$?
if ((status)); then
  echo "The two builds differ or one failed (reprotest: exit code $status); see above." >&2
  exit 1
fi
mv "$store"/control/*.deb "$out/"
rm -rf "$store" "$out/sudo-shim"

deb=$out/zembrit_${version}_amd64.deb
dbgsym=$out/zembrit-dbgsym_${version}_amd64.deb
dsc=$out/zembrit_${version}.dsc
dpkg-deb --info "$deb" | sed -n '/Package:/,$p'
# Each check runs whatever the others found, so that one run shows all that is wrong.
failed=()

# 2. Warnings: "file:line:column: warning:" from the compiler, "ld: warning:" from the linker,
# "dpkg-shlibdeps: warning:" and the like from Debian's tools.
if grep -n ': warning:' "$out/build.log"; then
  failed+=("the build log has the warnings above ($out/build.log)")
fi

# 3. lintian: an error or a warning fails, infos are shown with their explanations. The package
# states the Standards-Version of Debian 13's policy, which it follows; Debian 12's lintian,
# older than that policy, can only say that it does not know it yet (as for any backport).
suppressed=()
[[ $release == 12 ]] && suppressed=(--suppress-tags newer-standards-version)
lintian --fail-on error,warning --info --display-info "${suppressed[@]}" "$dsc" "$deb" "$dbgsym" ||
  failed+=("lintian")

# 4. autopkgtest, in a fresh root of this release.
scripts/in-fresh-root.sh --with "$out" "$release" scripts/package.sh --autopkgtest "$dsc" "$deb" ||
  failed+=("autopkgtest")

if ((${#failed[@]})); then
  printf 'Failed: %s\n' "${failed[@]}" >&2
  exit 1
fi
echo "Built $deb"
echo "Debug symbols: $dbgsym"
echo "Source: $dsc"
