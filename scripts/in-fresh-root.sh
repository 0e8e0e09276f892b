#!/usr/bin/env bash
# Runs a command from the top of this repository in a fresh Debian 12 or 13 root, as root, the
# way it would run on a freshly installed machine of that release:
#   scripts/in-fresh-root.sh [--keep] [--refresh] [--with PATH]... 12|13 COMMAND [ARG...]
#   e.g. scripts/in-fresh-root.sh 13 scripts/test.sh
# The root is a copy of a minimal base system (debootstrap --variant=minbase, made on first use
# and kept in $ZEMBRIT_ROOTS, /var/cache/zembrit-roots by default) that takes its packages from
# the same Debian mirror as this machine. The repository's files (tracked and untracked, without
# the build folders) are copied to /src/zembrit in it. Afterwards the root is removed.
#   --keep       leave the root where it says, to look at its build folders afterwards
#   --refresh    make the cached base anew (it gets older than the release's packages)
#   --with PATH  copy this file or folder of the repository too (a build folder's packages)
# The cache of base systems is handed on to the root, so that a command there can make a fresh
# root of its own (scripts/package.sh tests its package in one).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
arguments=("$@")

keep=0
refresh=0
with=()
while [[ ${1:-} == --* ]]; do
  case $1 in
    --keep) keep=1 ;;
    --refresh) refresh=1 ;;
    --with)
      [[ -e $repo/${2:-} && -n ${2:-} ]] || { echo "--with: no ${2:-path} in $repo" >&2; exit 2; }
      with+=("$2")
      shift ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
case ${1:-} in
  12) codename=bookworm ;;
  13) codename=trixie ;;
  *) sed -n '2,/^set /{/^set /d;s/^# \{0,1\}//;p}' "$0" >&2; exit 2 ;;
esac
shift
[[ $# -gt 0 ]] || { echo "no command given" >&2; exit 2; }
# chroot and mount need root.
[[ $(id -u) -eq 0 ]] || exec sudo "$0" "${arguments[@]}"

if ! command -v debootstrap >/dev/null; then
  apt-get -o DPkg::Lock::Timeout=600 update -qq
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
    --no-install-recommends debootstrap
fi

# This machine's Debian mirror and security mirror, from its apt sources.
uris=$( (cat /etc/apt/sources.list.d/*.sources 2>/dev/null | sed -n 's/^URIs:[[:space:]]*//p'
         cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
           sed -n 's/^deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\{0,1\}\([^[:space:]]\+\).*/\2/p'
        ) | tr ' ' '\n' || true)
mirror=$(grep -m1 '/debian/\{0,1\}$' <<<"$uris" || echo http://deb.debian.org/debian)
security=$(grep -m1 '/debian-security/\{0,1\}$' <<<"$uris" || true)

# The cached base, made once by debootstrap and only ever copied.
cache=${ZEMBRIT_ROOTS:-/var/cache/zembrit-roots}
base=$cache/$codename
mkdir -p "$cache"
exec 9>"$cache/$codename.lock"
flock 9
if [[ $refresh -eq 1 || ! -x $base/bin/bash ]]; then
  rm -rf --one-file-system "$base" "$base.new"
  echo "Making a minimal Debian $codename base in $base (debootstrap, a few minutes)"
  debootstrap --variant=minbase "$codename" "$base.new" "$mirror" >"$cache/$codename.log" 2>&1 ||
    { tail -n 20 "$cache/$codename.log" >&2; exit 1; }
  mv "$base.new" "$base"
fi
flock -u 9

work=$(mktemp -d "${TMPDIR:-/var/tmp}/zembrit-root-$codename-XXXXXX")
root=$work/root
mounts=()
cleanup() {
  set +e
  # Whatever the command left running in the root holds its mounts: those processes alone.
  local pass pid link
  for pass in TERM KILL; do
    for pid in /proc/[0-9]*; do
      link=$(readlink "$pid/root" 2>/dev/null) || continue
      if [[ $link == "$root" ]]; then kill -s "$pass" "${pid#/proc/}" 2>/dev/null; fi
    done
    [[ $pass == TERM ]] && sleep 1
  done
  local i
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}"
  done
  if grep -q " $root/" /proc/mounts; then
    echo "still mounted under $root, left in place" >&2
  elif [[ $keep -eq 1 ]]; then
    echo "The root is kept: $root (the repository in $root/src/zembrit)"
  else
    rm -rf --one-file-system "$work"
  fi
}
trap cleanup EXIT
mnt() { # TARGET MOUNT-ARGUMENTS...
  local target=$1
  shift
  mount "$@" "$target"
  mounts+=("$target")
}

cp -a --reflink=auto "$base" "$root"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
{
  echo "deb $mirror $codename main"
  echo "deb $mirror $codename-updates main"
  [[ -z $security ]] || echo "deb $security $codename-security main"
} >"$root/etc/apt/sources.list"
# No service starts inside the root.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"
# What the installer leaves and debootstrap does not: the machine's own name in /etc/hosts (sudo
# looks it up), /etc/mtab (fusermount reads it) and /dev/fuse for everyone, as udev makes it.
printf '127.0.0.1\tlocalhost\n127.0.1.1\t%s\n' "$(hostname)" >"$root/etc/hosts"
ln -sfn ../proc/self/mounts "$root/etc/mtab"
[[ ! -c /dev/fuse || -e $root/dev/fuse ]] || mknod -m 666 "$root/dev/fuse" c 10 229

mkdir -p "$root/src/zembrit"
if git -C "$repo" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  # A file deleted but not yet committed is listed and missing.
  git -C "$repo" ls-files -z -co --exclude-standard |
    (cd "$repo" && tar --null --no-recursion --ignore-failed-read -T - -cf - 2>/dev/null) |
    tar -xf - -C "$root/src/zembrit"
else
  tar -C "$repo" --exclude=./build --exclude='./build-*' --exclude=./.git -cf - . |
    tar -xf - -C "$root/src/zembrit"
fi
for path in "${with[@]}"; do
  tar -C "$repo" -cf - "$path" | tar -xf - -C "$root/src/zembrit"
done

mnt "$root/proc" -t proc proc
mnt "$root/sys" -t sysfs sysfs
mnt "$root/dev/pts" --bind /dev/pts
mnt "$root/dev/shm" -t tmpfs -o mode=1777,nosuid,nodev tmpfs
mkdir -p "$root$cache"
mnt "$root$cache" --bind "$cache"

echo "Debian $codename root $root: $*"
environment=(HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
             LANG=C.UTF-8 TERM="${TERM:-dumb}" ZEMBRIT_ROOTS="$cache")
for name in http_proxy https_proxy no_proxy; do
  [[ -z ${!name:-} ]] || environment+=("$name=${!name}")
done
set +e
chroot "$root" /usr/bin/env -i "${environment[@]}" /bin/bash -c 'cd /src/zembrit && "$@"' \
  in-fresh-root "$@"
status=$?
set -e
echo "Debian $codename root: exit code $status"
exit $status
