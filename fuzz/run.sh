#!/usr/bin/env bash
# Builds the fuzz targets of the data-file readers with clang (libFuzzer,
# AddressSanitizer, UndefinedBehaviorSanitizer) and runs each for a bounded
# number of inputs. Without clang++ it says so and succeeds.
#   fuzz/run.sh [runs]      default 20000 inputs per target
set -euo pipefail
runs="${1:-20000}"
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build/fuzz"
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ is not installed; fuzz targets skipped"
  exit 0
fi
mkdir -p "$out"
flags=(-std=c++20 -g -O1 -Wno-deprecated-declarations -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I"$root/src")
sources=("$root/src/shell/DataFileText.cpp" "$root/src/toolbox/NumberText.cpp" "$root/src/toolbox/Str255.cpp"
         "$root/src/toolbox/CharSets.cpp" "$root/src/toolbox/Files.cpp")
gtk=$(pkg-config --cflags --libs gtk+-2.0)
build() {  # target parser-source
  # shellcheck disable=SC2086
  clang++ "${flags[@]}" "$root/fuzz/$1.cpp" "$root/src/shell/$2.cpp" "${sources[@]}" $gtk -o "$out/$1"
}
build SurfaceDataFileFuzz SurfaceDataFileParse
build TriangleDataFileFuzz TriangleFilesParse
for t in SurfaceDataFileFuzz:surface TriangleDataFileFuzz:triangle; do
  name="${t%%:*}"; seeds="$root/fuzz/corpus/${t##*:}"
  work="$out/corpus-${t##*:}"; mkdir -p "$work"
  echo "fuzz: $name, $runs inputs"
  "$out/$name" -runs="$runs" -max_len=4096 -timeout=10 -print_final_stats=0 "$work" "$seeds" 2>&1 | tail -n 3
done
