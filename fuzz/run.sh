#!/usr/bin/env bash
# Builds the fuzz targets of the data-file and settings-file readers with clang
# (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and runs each for a
# bounded number of inputs and a bounded time. The settings-file reader needs
# most of the program: its target links the test build's core library (see
# below) and runs on a private virtual X server when
# there is no display. Without a clang that can link libFuzzer
# (clang missing, or its runtime package libclang-rt-*-dev not installed) it
# says so and succeeds, so `make test` passes on machines without clang.
# The compiles and the targets run side by side, up to JOBS at a time (the
# number of processors when JOBS is not set); each target prints one line
# when it passes and its whole report when it fails, both with the coverage
# the target reached, so that a target fuzzing blind shows.
#   [JOBS=n] fuzz/run.sh [runs [seconds]]   default 20000 inputs, at most 120 s, per target
set -euo pipefail
runs="${1:-20000}"
seconds="${2:-120}"
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build/fuzz"
jobs="${JOBS:-$(nproc)}"
case "$jobs" in '' | *[!0-9]* | 0) jobs=1 ;; esac

# Starts a command in the background once fewer than $jobs are running.
# Its exit status goes to the file named first: `wait -n` forgets the
# status of the job it reaps, so a later `wait PID` cannot be trusted.
spawn() {  # status-file command...
  local done="$1"
  shift
  while [ "$(jobs -pr | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  rm -f "$done"
  { if "$@"; then echo 0 >"$done"; else echo "$?" >"$done"; fi; } &
}
# True when the command spawned with this status file succeeded.
succeeded() { [ "$(cat "$1" 2>/dev/null || echo 1)" = 0 ]; }

# clang++, or the newest versioned clang++-N when only that is installed.
cxx=""
if command -v clang++ >/dev/null 2>&1; then
  cxx=clang++
else
  for v in 19 18 17 16 15 14 13; do
    if command -v "clang++-$v" >/dev/null 2>&1; then cxx="clang++-$v"; break; fi
  done
fi
if [ -z "$cxx" ]; then
  echo "fuzz: clang++ is not installed; fuzz targets skipped"
  exit 0
fi
if ! pkg-config --exists gtk+-2.0; then
  echo "fuzz: gtk+-2.0 development files are missing; fuzz targets skipped"
  exit 0
fi
mkdir -p "$out"
flags=(-std=c++20 -g -O1 -Wno-deprecated-declarations -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I"$root/src")

# A compiler without the libFuzzer runtime cannot link any target: skip.
probe="$out/probe.cpp"
printf '%s\n' '#include <cstddef>' '#include <cstdint>' \
  'extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }' > "$probe"
if ! "$cxx" "${flags[@]}" "$probe" -o "$out/probe" >"$out/probe.log" 2>&1; then
  echo "fuzz: $cxx cannot link libFuzzer with the sanitizers (see $out/probe.log); fuzz targets skipped"
  exit 0
fi

# ccache, when installed, keeps the objects of earlier runs; paths taken
# relative to the source folder, as the CMake builds do, so that a clone in
# another folder finds the objects of earlier clones.
cache=()
if command -v ccache >/dev/null 2>&1; then
  cache=(ccache)
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
fi
read -r -a gtkCflags <<<"$(pkg-config --cflags gtk+-2.0)"
read -r -a gtkLibs <<<"$(pkg-config --libs gtk+-2.0)"
read -r -a x11 <<<"$(pkg-config --libs x11 xrender)"
objects="$out/objects"
mkdir -p "$objects"
# Object of a source; the compiler's output in the object's .log beside it.
objectOf() { echo "$objects/$(basename "$1" .cpp).o"; }
compile() {  # source (relative to the root)
  local obj
  obj="$(objectOf "$1")"
  "${cache[@]}" "$cxx" "${flags[@]}" "${gtkCflags[@]}" -c "$root/$1" -o "$obj" >"$obj.log" 2>&1
}

# The data-file targets: the readers and their fuzz entries compiled by clang.
shared=(src/shell/DataFileText.cpp src/toolbox/NumberText.cpp src/toolbox/Str255.cpp src/toolbox/CharSets.cpp
        src/toolbox/Files.cpp fuzz/ReadersWithoutWindows.cpp)
declare -A parts=(
  [SurfaceDataFileFuzz]="fuzz/SurfaceDataFileFuzz.cpp src/shell/SurfaceDataFileParse.cpp ${shared[*]}"
  [TriangleDataFileFuzz]="fuzz/TriangleDataFileFuzz.cpp src/shell/TriangleFilesParse.cpp ${shared[*]}"
)

# The settings-file and point-cloud targets need most of the program: they
# link the test build's core library (build/test, GCC with AddressSanitizer
# and UndefinedBehaviorSanitizer; built here when `make test` has not built
# it). Every source of the library that a target's link takes in (found from
# the linker's map, below) is compiled once more, by the test build's own
# command with trace-pc coverage added, and linked ahead of the library, so
# that the edges of everything the reader runs through guide libFuzzer (which
# refuses trace-pc: the calls are renamed to the target's own edge counter).
# The target is linked by clang against GCC's sanitizer runtimes.
testbuild="${TEST_DIR:-$root/build/test}"
case "$testbuild" in /*) ;; *) testbuild="$root/$testbuild" ;; esac
echo "fuzz: the core library of the test build, $testbuild (log: $out/core.log)"
if [ ! -f "$testbuild/build.ninja" ]; then
  private=OFF
  if [ -z "${DISPLAY:-}" ]; then private=ON; fi
  cmake -S "$root" -B "$testbuild" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORLANVIS_SANITIZE=ON -DORLANVIS_TESTS=ON \
    -DORLANVIS_PRIVATE_XVFB="$private" >"$out/core.log" 2>&1 || { tail -n 30 "$out/core.log"; exit 1; }
fi
if ! cmake --build "$testbuild" --target orlanvis_core -j "$jobs" >>"$out/core.log" 2>&1; then
  echo "fuzz: the core library did not build; its log ($out/core.log):"
  tail -n 30 "$out/core.log"
  exit 1
fi
mkdir -p "$out/readers"
# Compiles core sources with coverage, $jobs at a time: each by the test
# build's own command, its object moved here, -O1 and trace-pc coverage
# added, the hook renamed. Reads "source object" lines; the compiler's output
# goes into each object's .log beside it, its exit status into .status.
coverAll() {  # list-file
  python3 - "$testbuild/compile_commands.json" "$1" "$jobs" "${cache[@]}" <<'PY'
import concurrent.futures, json, shlex, subprocess, sys
commands, listing, jobs = sys.argv[1:4]
cache = sys.argv[4:]
entries = {e["file"]: e for e in json.load(open(commands))}
def cover(line):
    source, target = line.split(" ", 1)
    with open(target + ".log", "w") as log:
        entry = entries.get(source)
        if entry is None:
            print("no compile command for " + source, file=log)
            code = 1
        else:
            args = shlex.split(entry["command"])
            args[args.index("-o") + 1] = target
            code = subprocess.call(cache + args + ["-O1", "-fsanitize-coverage=trace-pc"], cwd=entry["directory"],
                                   stdout=log, stderr=subprocess.STDOUT)
            if code == 0:
                code = subprocess.call(["objcopy", "--redefine-sym",
                                        "__sanitizer_cov_trace_pc=OrlanvisFuzzTracePC", target],
                                       stdout=log, stderr=subprocess.STDOUT)
    with open(target + ".status", "w") as status:
        print(code, file=status)
lines = [l.rstrip("\n") for l in open(listing) if l.strip()]
with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, int(jobs))) as pool:
    list(pool.map(cover, lines))
PY
}
# The object with coverage of a core source (its path, so that sources of the
# same name in two folders stay apart).
coveredOf() {
  local rel="${1#"$root"/}"
  echo "$out/readers/${rel//\//_}.o"
}
asan="$(g++ -print-file-name=libasan.so)"
ubsan="$(g++ -print-file-name=libubsan.so)"
coreTargets=(SettingsFileFuzz PointCloudFileFuzz)
isCoreTarget() {
  local t
  for t in "${coreTargets[@]}"; do [ "$t" = "$1" ] && return 0; done
  return 1
}
linkTarget() {  # target output objects-and-flags...; the linker output in output.build.log
  local name="$1" output="$2"
  shift 2
  if isCoreTarget "$name"; then
    "$cxx" -std=c++20 -g -O1 -Wno-deprecated-declarations -fsanitize=fuzzer -DORLANVIS_CHECKED=1 -I"$root/src" \
      -Wl,--no-as-needed "$asan" "$ubsan" "$root/fuzz/$name.cpp" "$@" "$testbuild/liborlanvis_core.a" \
      "${gtkCflags[@]}" "${gtkLibs[@]}" "${x11[@]}" -lm -o "$output" >"$output.build.log" 2>&1
  else
    "$cxx" "${flags[@]}" "$@" "${gtkLibs[@]}" -o "$output" >"$output.build.log" 2>&1
  fi
}

# The sources a core-linked target runs through, found from its link rather
# than kept by hand: a first link without coverage writes the linker's map,
# which names every member of the core library that the target takes in
# (what it calls, and what that calls in turn). Each of those sources is
# compiled once more with coverage.
coreSourcesOf() {  # target; the sources, one a line, in $out/target.sources
  local name="$1"
  linkTarget "$name" "$out/$name.plain" -Wl,-Map,"$out/$name.map" || return
  python3 - "$testbuild/compile_commands.json" "$out/$name.map" >"$out/$name.sources" <<'PY'
import json, os, re, shlex, sys
commands, linkmap = sys.argv[1:3]
members = set(re.findall(r"liborlanvis_core\.a\(([^)]+)\)", open(linkmap, errors="replace").read()))
sources = set()
for entry in json.load(open(commands)):
    args = shlex.split(entry["command"])
    obj = args[args.index("-o") + 1]
    if "orlanvis_core.dir" in obj and os.path.basename(obj) in members:
        sources.add(entry["file"])
if not sources:
    sys.exit("no member of the core library found in " + linkmap)
print("\n".join(sorted(sources)))
PY
}

# The clang compiles of the data-file targets and the first links of the
# core-linked targets side by side.
declare -A compiled
for src in $(printf '%s\n' ${parts[@]} | sort -u); do
  obj="$(objectOf "$src")"
  spawn "$obj.status" compile "$src"
  compiled[$obj]=1
done
for name in "${coreTargets[@]}"; do
  spawn "$out/$name.plain.status" coreSourcesOf "$name"
done
wait
status=0
declare -A coreObjects
for name in "${coreTargets[@]}"; do
  if ! succeeded "$out/$name.plain.status"; then
    echo "fuzz: $name did not link without coverage, or its linker map named no source of the core; its log ($out/$name.plain.build.log):"
    cat "$out/$name.plain.build.log" 2>/dev/null || true
    status=1
    continue
  fi
  objs=()
  while read -r src; do objs+=("$(coveredOf "$src")"); done <"$out/$name.sources"
  coreObjects[$name]="${objs[*]}"
  echo "fuzz: $name runs through ${#objs[@]} sources of the core, each compiled with coverage"
done
# Every covered source once, side by side.
declare -A covering
for name in "${coreTargets[@]}"; do
  [ -f "$out/$name.sources" ] || continue
  while read -r src; do covering[$src]=1; done <"$out/$name.sources"
done
: >"$out/covering.list"
for src in "${!covering[@]}"; do
  obj="$(coveredOf "$src")"
  rm -f "$obj.status"
  echo "$src $obj" >>"$out/covering.list"
  compiled[$obj]=1
done
wait
coverAll "$out/covering.list"
failed=()
for obj in "${!compiled[@]}"; do
  succeeded "$obj.status" || failed+=("$obj")
done
# The first failed object among those a target needs, if any.
failedOf() {
  local obj f
  for obj in "$@"; do
    for f in "${failed[@]}"; do
      if [ "$f" = "$obj" ]; then
        echo "$obj"
        return
      fi
    done
  done
}

targets=(SurfaceDataFileFuzz:surface TriangleDataFileFuzz:triangle SettingsFileFuzz:settings PointCloudFileFuzz:pcl)
declare -A linked
for t in "${targets[@]}"; do
  name="${t%%:*}"
  objs=()
  if [ -n "${parts[$name]:-}" ]; then
    for src in ${parts[$name]}; do objs+=("$(objectOf "$src")"); done
  else
    [ -n "${coreObjects[$name]:-}" ] || continue
    read -r -a objs <<<"${coreObjects[$name]}"
  fi
  bad="$(failedOf "${objs[@]}")"
  if [ -n "$bad" ]; then
    echo "fuzz: $name did not build; the compiler's output ($bad.log):"
    cat "$bad.log"
    status=1
    continue
  fi
  spawn "$out/$name.link.status" linkTarget "$name" "$out/$name" "${objs[@]}"
  linked[$t]=1
done
wait
built=()
for t in "${targets[@]}"; do
  [ -n "${linked[$t]:-}" ] || continue
  name="${t%%:*}"
  if succeeded "$out/$name.link.status"; then
    built+=("$t")
  else
    echo "fuzz: $name did not build; its log ($out/$name.build.log):"
    cat "$out/$name.build.log"
    status=1
  fi
done
# The settings target opens the program's windows.
display=()
if [ -z "${DISPLAY:-}" ]; then display=("$root/scripts/with-private-xvfb.sh"); fi

# One target's run, its libFuzzer output in $out/target.log and its exit
# status in $out/target.status.
fuzz() {  # target:corpus
  local name="${1%%:*}" seeds="$root/fuzz/corpus/${1##*:}" work="$out/corpus-${1##*:}" len=4096 code=0
  local run=("$out/$name")
  mkdir -p "$work"
  # Crash inputs are written into $out (crash-*), not into the source tree.
  if [ "$name" = PointCloudFileFuzz ]; then
    run=(env "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0:${ASAN_OPTIONS:-}" "$out/$name")
  fi
  if [ "$name" = SettingsFileFuzz ]; then
    # GCC's runtime is linked, not the first library loaded: skip its check.
    # A whole settings file is some 8 KB.
    run=(env "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0:${ASAN_OPTIONS:-}" "${display[@]}" "$out/$name")
    len=16384
  fi
  "${run[@]}" -runs="$runs" -max_total_time="$seconds" -max_len="$len" -timeout=10 -print_final_stats=0 \
    -artifact_prefix="$out/" "$work" "$seeds" >"$out/$name.log" 2>&1 || code=$?
  echo "$code" >"$out/$name.status"
}

echo "fuzz: ${#built[@]} targets, $runs inputs (at most $seconds s) each, $jobs at a time"
for t in "${built[@]}"; do
  rm -f "$out/${t%%:*}.status"
  spawn "$out/${t%%:*}.ran" fuzz "$t"
done
wait
for t in "${built[@]}"; do
  name="${t%%:*}"
  log="$out/$name.log"
  code="$(cat "$out/$name.status" 2>/dev/null || echo 1)"
  # The coverage reached, from libFuzzer's last progress line: "cov" counts
  # the edges of the code clang compiled, "ft" the features of every edge,
  # also of the core's trace-pc counters. A target whose reader was compiled
  # without coverage shows a figure near the start-up's.
  coverage="$(grep -o -E 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+' "$log" | tail -n 1 |
    sed -E 's/cov: ([0-9]+) ft: ([0-9]+) corp: ([0-9]+)/coverage \2 features (ft), \1 edges of clang'"'"'s code (cov), \3 inputs kept/' || true)"
  coverage="${coverage:-no coverage line in the log}"
  if [ "$code" = 0 ]; then
    echo "fuzz: $name passed: $(grep -E '^Done [0-9]+ runs' "$log" | tail -n 1); $coverage"
  else
    # The report in full; libFuzzer's progress lines stay in the log.
    echo "fuzz: $name FAILED (exit $code; $coverage); its report ($log):"
    report="$(grep -v -E '^#[0-9]+[[:space:]]|^[[:space:]]+NEW_FUNC|^INFO: |^###### |^"' "$log" || true)"
    if [ -n "$report" ]; then echo "$report"; else cat "$log"; fi
    status=1
  fi
done
exit "$status"
