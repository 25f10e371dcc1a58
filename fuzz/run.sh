#!/usr/bin/env bash
# Builds the fuzz targets of the data-file and settings-file readers with clang
# (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and runs each for a
# bounded number of inputs and a bounded time. The settings-file reader needs
# most of the program: its target links the core library, built here
# (build/fuzz/core, see below), and runs on a private virtual X server when
# there is no display. Without a clang that can link libFuzzer
# (clang missing, or its runtime package libclang-rt-*-dev not installed) it
# says so and succeeds, so `make test` passes on machines without clang.
#   fuzz/run.sh [runs [seconds]]   default 20000 inputs, at most 120 s, per target
set -euo pipefail
runs="${1:-20000}"
seconds="${2:-120}"
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build/fuzz"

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

sources=("$root/src/shell/DataFileText.cpp" "$root/src/toolbox/NumberText.cpp" "$root/src/toolbox/Str255.cpp"
         "$root/src/toolbox/CharSets.cpp" "$root/src/toolbox/Files.cpp")
read -r -a gtk <<<"$(pkg-config --cflags --libs gtk+-2.0)"
build() {  # target parser-source
  "$cxx" "${flags[@]}" "$root/fuzz/$1.cpp" "$root/src/shell/$2.cpp" "${sources[@]}" "${gtk[@]}" -o "$out/$1"
}
build SurfaceDataFileFuzz SurfaceDataFileParse
build TriangleDataFileFuzz TriangleFilesParse
targets=(SurfaceDataFileFuzz:surface TriangleDataFileFuzz:triangle)

# The core library for the settings-file target. It holds GCC-only code, so
# GCC builds it with AddressSanitizer, UndefinedBehaviorSanitizer and trace-pc
# coverage (fed to libFuzzer by the target); the target is linked by clang
# against GCC's sanitizer runtimes. libFuzzer refuses trace-pc, so the core's
# calls are renamed to the target's own edge counter.
core="$out/core"
echo "fuzz: building the core library with g++ (log: $out/core.log)"
if ! cmake -S "$root" -B "$core" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++ \
       -DORLANVIS_SANITIZE=ON -DORLANVIS_TESTS=OFF -DORLANVIS_BENCH=OFF -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY \
       "-DCMAKE_CXX_FLAGS=-O1 -fsanitize-coverage=trace-pc" \
       >"$out/core.log" 2>&1 ||
   ! cmake --build "$core" --target orlanvis_core -j "${JOBS:-2}" >>"$out/core.log" 2>&1; then
  echo "fuzz: the core library did not build; its log ($out/core.log):"
  tail -n 30 "$out/core.log"
  exit 1
fi
read -r -a x11 <<<"$(pkg-config --libs x11)"
objcopy --redefine-sym __sanitizer_cov_trace_pc=OrlanvisFuzzTracePC "$core/liborlanvis_core.a" "$out/libcore-fuzz.a"
asan="$(g++ -print-file-name=libasan.so)"
ubsan="$(g++ -print-file-name=libubsan.so)"
"$cxx" -std=c++20 -g -O1 -Wno-deprecated-declarations -fsanitize=fuzzer -DORLANVIS_CHECKED=1 -I"$root/src" \
  -Wl,--no-as-needed "$asan" "$ubsan" "$root/fuzz/SettingsFileFuzz.cpp" "$out/libcore-fuzz.a" \
  "${gtk[@]}" "${x11[@]}" -lm -o "$out/SettingsFileFuzz"
targets+=(SettingsFileFuzz:settings)
"$cxx" -std=c++20 -g -O1 -Wno-deprecated-declarations -fsanitize=fuzzer -DORLANVIS_CHECKED=1 -I"$root/src" \
  -Wl,--no-as-needed "$asan" "$ubsan" "$root/fuzz/PointCloudFileFuzz.cpp" "$out/libcore-fuzz.a" \
  "${gtk[@]}" "${x11[@]}" -lm -o "$out/PointCloudFileFuzz"
targets+=(PointCloudFileFuzz:pcl)
# The settings target opens the program's windows.
display=()
if [ -z "${DISPLAY:-}" ]; then display=("$root/scripts/with-private-xvfb.sh"); fi

status=0
for t in "${targets[@]}"; do
  name="${t%%:*}"; seeds="$root/fuzz/corpus/${t##*:}"
  work="$out/corpus-${t##*:}"; mkdir -p "$work"
  log="$out/$name.log"
  echo "fuzz: $name, $runs inputs (at most $seconds s)"
  # Crash inputs are written into $out (crash-*), not into the source tree.
  run=("$out/$name")
  len=4096
  # A whole settings file is some 8 KB.
  if [ "$name" = PointCloudFileFuzz ]; then
    run=(env "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0:${ASAN_OPTIONS:-}" "$out/$name")
  fi
  if [ "$name" = SettingsFileFuzz ]; then
    # GCC's runtime is linked, not the first library loaded: skip its check.
    run=(env "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0:${ASAN_OPTIONS:-}" "${display[@]}" "$out/$name"); len=16384
  fi
  if "${run[@]}" -runs="$runs" -max_total_time="$seconds" -max_len="$len" -timeout=10 -print_final_stats=0 \
       -artifact_prefix="$out/" "$work" "$seeds" >"$log" 2>&1; then
    tail -n 2 "$log"
  else
    echo "fuzz: $name FAILED; its report ($log):"
    tail -n 60 "$log"
    status=1
  fi
done
exit "$status"
