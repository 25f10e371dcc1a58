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
# when it passes and its whole report when it fails.
#   [JOBS=n] fuzz/run.sh [runs [seconds]]   default 20000 inputs, at most 120 s, per target
set -euo pipefail
runs="${1:-20000}"
seconds="${2:-120}"
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build/fuzz"
jobs="${JOBS:-$(nproc)}"
case "$jobs" in '' | *[!0-9]* | 0) jobs=1 ;; esac

# Starts a command in the background once fewer than $jobs are running.
spawn() {
  while [ "$(jobs -pr | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  "$@" &
}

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

# ccache, when installed, keeps the objects of earlier runs.
cache=()
if command -v ccache >/dev/null 2>&1; then cache=(ccache); fi
read -r -a gtkCflags <<<"$(pkg-config --cflags gtk+-2.0)"
read -r -a gtkLibs <<<"$(pkg-config --libs gtk+-2.0)"
read -r -a x11 <<<"$(pkg-config --libs x11)"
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
        src/toolbox/Files.cpp)
declare -A parts=(
  [SurfaceDataFileFuzz]="fuzz/SurfaceDataFileFuzz.cpp src/shell/SurfaceDataFileParse.cpp ${shared[*]}"
  [TriangleDataFileFuzz]="fuzz/TriangleDataFileFuzz.cpp src/shell/TriangleFilesParse.cpp ${shared[*]}"
)

# The settings-file and point-cloud targets need most of the program: they
# link the test build's core library (build/test, GCC with AddressSanitizer
# and UndefinedBehaviorSanitizer; built here when `make test` has not built
# it), so the core is not compiled a second time. The sources the readers run
# through are compiled once more, by the same commands with trace-pc coverage
# added, and linked ahead of the library, so that their edges guide
# libFuzzer (which refuses trace-pc: the calls are renamed to the target's own
# edge counter). The target is linked by clang against GCC's sanitizer
# runtimes.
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
readers=(src/files/SettingsFile.cpp src/polyhedra/PointClouds.cpp src/shell/DataFileText.cpp
         src/toolbox/NumberText.cpp src/toolbox/Str255.cpp src/toolbox/CharSets.cpp)
mkdir -p "$out/readers"
# The test build's own command for the source, its object moved here; the
# compiler's output in the object's .log beside it.
cover() {  # source object
  python3 - "$testbuild/compile_commands.json" "$root/$1" "$2" "${cache[@]}" >"$2.log" 2>&1 <<'PY' &&
import json, shlex, subprocess, sys
commands, source, target = sys.argv[1:4]
entry = next(e for e in json.load(open(commands)) if e["file"] == source)
args = shlex.split(entry["command"])
args[args.index("-o") + 1] = target
sys.exit(subprocess.call(sys.argv[4:] + args + ["-O1", "-fsanitize-coverage=trace-pc"], cwd=entry["directory"]))
PY
    objcopy --redefine-sym __sanitizer_cov_trace_pc=OrlanvisFuzzTracePC "$2" >>"$2.log" 2>&1
}

# Every compile side by side; then the links.
declare -A compiled
for src in $(printf '%s\n' ${parts[@]} | sort -u); do
  spawn compile "$src"
  compiled[$(objectOf "$src")]=$!
done
covered=()
for src in "${readers[@]}"; do
  obj="$out/readers/$(basename "$src" .cpp).o"
  spawn cover "$src" "$obj"
  compiled[$obj]=$!
  covered+=("$obj")
done
failed=()
for obj in "${!compiled[@]}"; do
  wait "${compiled[$obj]}" || failed+=("$obj")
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

asan="$(g++ -print-file-name=libasan.so)"
ubsan="$(g++ -print-file-name=libubsan.so)"
linkTarget() {  # target objects...; the linker output in $out/target.build.log
  local name="$1"
  shift
  if [ "$name" = SettingsFileFuzz ] || [ "$name" = PointCloudFileFuzz ]; then
    "$cxx" -std=c++20 -g -O1 -Wno-deprecated-declarations -fsanitize=fuzzer -DORLANVIS_CHECKED=1 -I"$root/src" \
      -Wl,--no-as-needed "$asan" "$ubsan" "$root/fuzz/$name.cpp" "$@" "$testbuild/liborlanvis_core.a" \
      "${gtkCflags[@]}" "${gtkLibs[@]}" "${x11[@]}" -lm -o "$out/$name" >"$out/$name.build.log" 2>&1
  else
    "$cxx" "${flags[@]}" "$@" "${gtkLibs[@]}" -o "$out/$name" >"$out/$name.build.log" 2>&1
  fi
}
targets=(SurfaceDataFileFuzz:surface TriangleDataFileFuzz:triangle SettingsFileFuzz:settings PointCloudFileFuzz:pcl)
declare -A linked
status=0
for t in "${targets[@]}"; do
  name="${t%%:*}"
  objs=()
  if [ -n "${parts[$name]:-}" ]; then
    for src in ${parts[$name]}; do objs+=("$(objectOf "$src")"); done
  else
    objs=("${covered[@]}")
  fi
  bad="$(failedOf "${objs[@]}")"
  if [ -n "$bad" ]; then
    echo "fuzz: $name did not build; the compiler's output ($bad.log):"
    cat "$bad.log"
    status=1
    continue
  fi
  spawn linkTarget "$name" "${objs[@]}"
  linked[$t]=$!
done
built=()
for t in "${targets[@]}"; do
  [ -n "${linked[$t]:-}" ] || continue
  name="${t%%:*}"
  if wait "${linked[$t]}"; then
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
  spawn fuzz "$t"
done
wait
for t in "${built[@]}"; do
  name="${t%%:*}"
  log="$out/$name.log"
  code="$(cat "$out/$name.status" 2>/dev/null || echo 1)"
  if [ "$code" = 0 ]; then
    echo "fuzz: $name passed: $(grep -E '^Done [0-9]+ runs' "$log" | tail -n 1)"
  else
    # The report in full; libFuzzer's progress lines stay in the log.
    echo "fuzz: $name FAILED (exit $code); its report ($log):"
    report="$(grep -v -E '^#[0-9]+[[:space:]]|^[[:space:]]+NEW_FUNC|^INFO: |^###### |^"' "$log" || true)"
    if [ -n "$report" ]; then echo "$report"; else cat "$log"; fi
    status=1
  fi
done
exit "$status"
