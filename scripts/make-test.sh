#!/usr/bin/env bash
# `make test`: the missing packages, the sanitizer build, every test (in
# shards, shuffled: scripts/run-tests.py) and the fuzz pass, one phase after
# the other. At its end, and also when a phase fails, it prints the time each
# phase took and the ten slowest tests.
#   JOBS=n scripts/make-test.sh     (JOBS defaults to the number of processors)
set -u
cd "$(dirname "$0")/.."
jobs="${JOBS:-$(nproc)}"
dir="${TEST_DIR:-build/test}"
summary="$(mktemp)"
trap 'rm -f "$summary"' EXIT
names=()
seconds=()

report() {
  echo
  echo "== make test: time of each phase (${jobs} jobs)"
  local i total=0
  for i in "${!names[@]}"; do
    printf '  %-9s %6d s\n' "${names[$i]}" "${seconds[$i]}"
    total=$((total + seconds[i]))
  done
  printf '  %-9s %6d s\n' total "$total"
  if [ -s "$summary" ]; then cat "$summary"; fi
}

phase() {  # name command...
  local name="$1" start status
  shift
  start=$(date +%s)
  "$@"
  status=$?
  names+=("$name")
  seconds+=($(($(date +%s) - start)))
  if [ "$status" -ne 0 ]; then
    report
    echo "make test: the ${name} phase failed"
    exit "$status"
  fi
}

build() {
  local private=OFF
  if [ -z "${DISPLAY:-}" ]; then private=ON; fi
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORLANVIS_SANITIZE=ON -DORLANVIS_TESTS=ON \
    -DORLANVIS_PRIVATE_XVFB="$private" && cmake --build "$dir" -j "$jobs" || return
  # A damaged compiler-cache entry can hand back an empty object file, which
  # links without complaint and silently drops the tests it holds: such
  # objects are compiled again past the cache, which also mends the entry.
  local empty
  empty="$(find "$dir" -name '*.o' -size 0)"
  if [ -n "$empty" ]; then
    echo "make test: empty object files, compiled again without the compiler cache:"
    echo "$empty"
    echo "$empty" | xargs rm -f
    CCACHE_RECACHE=1 cmake --build "$dir" -j "$jobs"
  fi
}

phase packages bash scripts/install-deps.sh
phase build build
# --mix: the cases of different suites of a binary share shards, so that a
# test that depends on what another suite left behind is found when it is
# written (it then needs its retry alone and is listed); it costs no more
# than shards of one suite each.
phase tests python3 scripts/run-tests.py --build-dir "$dir" --jobs "$jobs" --mix --summary "$summary"
# The fuzz pass; each target's result line, with the coverage it reached,
# is repeated in the closing summary so that a target fuzzing blind shows.
fuzzPass() {
  local log status
  log="$(mktemp)"
  env JOBS="$jobs" bash fuzz/run.sh 2000 60 | tee "$log"
  status=${PIPESTATUS[0]}
  {
    echo "== fuzz targets"
    grep -E '^fuzz: (.* (passed|FAILED|did not build)|.*skipped)' "$log" | sed 's/^fuzz: /  /'
  } >>"$summary"
  rm -f "$log"
  return "$status"
}

phase fuzz fuzzPass
report
