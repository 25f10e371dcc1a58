#!/usr/bin/env bash
# `make bench-check`: builds every benchmark (the optimised build of
# `make bench`) and runs each once, so that a benchmark that no longer runs to
# its end shows up. Every case runs twice, one iteration each time: a drawing
# that leaves the state its next run needs broken (no current port, say)
# fails only on its second run. No figure is judged.
# Every benchmark runs, also after one fails; the failed ones are listed at
# the end and the script then fails.
#   JOBS=n BENCH_DIR=dir scripts/bench-check.sh
set -u
cd "$(dirname "$0")/.."
jobs="${JOBS:-$(nproc)}"
dir="${BENCH_DIR:-build/bench}"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORLANVIS_TESTS=OFF -DORLANVIS_BENCH=ON >/dev/null &&
  cmake --build "$dir" -j "$jobs" || exit 1

run() {  # benchmark: each case twice, one iteration each (a minimum time of 0 s)
  local args=(--benchmark_min_time=0 --benchmark_repetitions=2)
  if [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a -s "-screen 0 1920x1080x24" "$1" "${args[@]}"
  else
    "$1" "${args[@]}"
  fi
}

failed=()
count=0
for b in "$dir"/bench_*; do
  [ -x "$b" ] || continue
  count=$((count + 1))
  log="$(mktemp)"
  if run "$b" >"$log" 2>&1; then
    echo "ok     $(basename "$b")"
  else
    status=$?
    echo "FAILED $(basename "$b") (exit status $status); its last lines:"
    tail -n 20 "$log" | sed 's/^/    /'
    failed+=("$(basename "$b")")
  fi
  rm -f "$log"
done
if [ "$count" -eq 0 ]; then
  echo "bench-check: no benchmark was built in $dir"
  exit 1
fi
if [ "${#failed[@]}" -ne 0 ]; then
  echo "bench-check: ${#failed[@]} of $count benchmarks did not run to their end: ${failed[*]}"
  exit 1
fi
echo "bench-check: all $count benchmarks ran to their end"
