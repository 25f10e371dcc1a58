#!/usr/bin/env bash
# Builds the fuzz targets of the data-file readers with clang (libFuzzer,
# AddressSanitizer, UndefinedBehaviorSanitizer) and runs each for a bounded
# number of inputs and a bounded time. Without a clang that can link libFuzzer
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
status=0
for t in SurfaceDataFileFuzz:surface TriangleDataFileFuzz:triangle; do
  name="${t%%:*}"; seeds="$root/fuzz/corpus/${t##*:}"
  work="$out/corpus-${t##*:}"; mkdir -p "$work"
  log="$out/$name.log"
  echo "fuzz: $name, $runs inputs (at most $seconds s)"
  # Crash inputs are written into $out (crash-*), not into the source tree.
  if "$out/$name" -runs="$runs" -max_total_time="$seconds" -max_len=4096 -timeout=10 -print_final_stats=0 \
       -artifact_prefix="$out/" "$work" "$seeds" >"$log" 2>&1; then
    tail -n 2 "$log"
  else
    echo "fuzz: $name FAILED; its report ($log):"
    tail -n 60 "$log"
    status=1
  fi
done
exit "$status"
