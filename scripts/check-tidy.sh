#!/usr/bin/env bash
# Fails when clang-tidy finds a fault in the program's own sources (src/ and app/, the headers
# they include from there too) by the checks of .clang-tidy. Other versions have other checks,
# so it runs with clang-tidy 19 alone, which Debian 12 and 13 both carry (clang-tidy-19); where
# it is missing the check says so and is skipped (exit 77). How each file is compiled comes from
# the compile_commands.json of a build folder configured with the tests, which writes one, and
# run after its build, which makes the headers that the sources include (moc's, the version's).
#   scripts/check-tidy.sh BUILD_FOLDER
#
# A source that passed is not checked again while nothing that it is made of has changed: the
# file, its compile command and every header it includes as the build last compiled it (Ninja's
# record of them: the project's by their contents, the system's by their times), .clang-tidy and
# clang-tidy itself. Each pass is a file in ~/.cache/zembrit/tidy-passed named by all these
# together; without that record (another generator, a file not built yet) every file is
# checked. Removing the folder checks them all again.
set -euo pipefail
build=$(realpath "${1:?usage: scripts/check-tidy.sh BUILD_FOLDER}")
cd "$(dirname "$0")/.."
house=19

tidy=
for candidate in clang-tidy-$house clang-tidy; do
  path=$(command -v "$candidate" 2>/dev/null) || continue
  if [[ $("$path" --version) =~ version\ $house\. ]]; then
    tidy=$path
    break
  fi
done
runner=$(command -v "run-clang-tidy-$house" 2>/dev/null) || runner=
if [[ -z $tidy || -z $runner ]]; then
  echo "clang-tidy $house, the version the checks are chosen for, is missing" \
       "(apt-get install clang-tidy-$house)"
  echo "static analysis not done"
  exit 77
fi
if [[ ! -f $build/compile_commands.json ]]; then
  echo "$build/compile_commands.json is missing: configure with -DBUILD_TESTING=ON"
  exit 1
fi

# Each source of src/ and app/ in the build, never what the build made of them: "KEY FILE", the
# key naming what its check depends on, or "-" where that is not known.
keys=$(python3 - "$build" "$PWD" "$tidy" <<'EOF'
import hashlib, json, os, shlex, subprocess, sys

build, root, tidy = sys.argv[1:]
common = hashlib.sha256()
common.update(subprocess.run([tidy, "--version"], capture_output=True, check=True).stdout)
with open(os.path.join(root, ".clang-tidy"), "rb") as f:
    common.update(f.read())

# What each object was compiled from, as Ninja recorded it at its last build.
includes = {}
if os.path.exists(os.path.join(build, "build.ninja")):
    listing = subprocess.run(["ninja", "-C", build, "-t", "deps"], capture_output=True,
                             text=True).stdout
    target = None
    for line in listing.splitlines():
        if line.startswith("    ") and target:
            includes[target].append(os.path.normpath(os.path.join(build, line.strip())))
        elif line and not line.startswith((" ", "ninja:")):
            name, _, state = line.partition(": ")
            target = os.path.normpath(os.path.join(build, name)) if "(VALID)" in state else None
            if target:
                includes[target] = []


def relative(text):
    return text.replace(build, "<build>").replace(root, "<source>")


def made_of(entry, source):
    words = shlex.split(entry["command"]) if "command" in entry else entry["arguments"]
    if "-o" not in words[:-1]:
        return None
    objects = os.path.join(entry["directory"], words[words.index("-o") + 1])
    files = includes.get(os.path.normpath(objects))
    if not files or source not in files:
        return None
    key = common.copy()
    # Where the checkout and the build folder lie does not change a source's findings, nor does
    # a compiler cache before the compiler: the same file passes in another clone.
    if os.path.basename(words[0]) in ("ccache", "sccache"):
        words = words[1:]
    key.update(relative(json.dumps([words, entry["file"], entry["directory"]])).encode())
    for name in sorted(set(files)):
        key.update(relative(name).encode() + b"\0")
        if name.startswith((root + os.sep, build + os.sep)):
            with open(name, "rb") as f:
                key.update(f.read())
        else:
            status = os.stat(name)
            key.update(f"{status.st_mtime_ns} {status.st_size}".encode())
    return key.hexdigest()


with open(os.path.join(build, "compile_commands.json")) as f:
    entries = json.load(f)
own = (os.path.join(root, "src") + os.sep, os.path.join(root, "app") + os.sep)
for entry in entries:
    source = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    if source.startswith(own):
        try:
            key = made_of(entry, source)
        except OSError:  # a header gone since the build: it is behind
            key = None
        print(key or "-", source)
EOF
)

# Kept where the machine's caches are, as ccache keeps its objects, so that a fresh clone or build
# folder checks only what differs from a source that passed before.
passed=${ZEMBRIT_TIDY_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zembrit/tidy-passed}
mkdir -p "$passed"
pending=()
pendingKeys=()
total=0
while read -r key source; do
  ((++total))
  if [[ $key == - || ! -e $passed/$key ]]; then
    pending+=("$source")
    pendingKeys+=("$key")
  fi
done <<<"$keys"
echo "$total sources, $((total - ${#pending[@]})) of them unchanged since they passed"
((${#pending[@]})) || exit 0

# A character of a file's name that means something in a regular expression stands for itself.
escape() { printf '%s' "$1" | sed 's/[][\.*^$+?(){}|]/\\&/g'; }
files=()
for source in "${pending[@]}"; do files+=("$(escape "$source")"); done
own="^$(escape "$PWD")/(src|app)/"
# Every file on each core at once; any finding is an error (WarningsAsErrors). The runner
# prints each file's findings together, after a line that names the file last: a file without
# findings passed, even when another's fail the check.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
"$runner" -clang-tidy-binary "$tidy" -p "$build" -j "$(nproc)" -quiet -header-filter "$own" \
  "^($(IFS='|'; echo "${files[*]}"))\$" | tee "$log" || status=$?
declare -A failed
while read -r source; do failed[$source]=1; done < <(
  awk '/^\[ *[0-9]+\/[0-9]+\]\[[0-9.]+s\] / { file = $NF; next }
       file != "" && / (error|warning): / { print file }' "$log")
for i in "${!pending[@]}"; do
  key=${pendingKeys[i]}
  if [[ $key != - && -z ${failed[${pending[i]}]:-} ]] && grep -qF " ${pending[i]}" "$log"; then
    : >"$passed/$key"
  fi
done
((status == 0)) || exit "$status"
# The passes of sources as they were before are of no more use.
declare -A current
while read -r key source; do current[$key]=1; done <<<"$keys"
for stamp in "$passed"/*; do [[ -n ${current[${stamp##*/}]:-} ]] || rm -f "$stamp"; done
