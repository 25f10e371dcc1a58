# Quick start: `make run` builds optimised and starts the program; `make test` runs every test.
# Both first install whatever Debian packages are missing.

JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/test
BENCH_DIR := build/bench
XVFB := xvfb-run -a -s "-screen 0 1920x1080x24"

.PHONY: all deps build run test test-build bench bench-check fuzz sweep clean

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DORLANVIS_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)

run: build
	./$(RELEASE_DIR)/orlanvis

# The test build: AddressSanitizer and UndefinedBehaviorSanitizer. `ctest
# --test-dir build/test -R <regex>` runs single tests, each in a process of
# its own (on a private virtual X server when there is no display).
test-build: deps
	@if [ -z "$$DISPLAY" ]; then private=ON; else private=OFF; fi; \
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORLANVIS_SANITIZE=ON -DORLANVIS_TESTS=ON -DORLANVIS_PRIVATE_XVFB=$$private
	cmake --build $(TEST_DIR) -j $(JOBS)

# Packages, the test build, every test and the fuzz pass, each phase timed
# (scripts/make-test.sh). The tests run in shards (a binary's suites mixed),
# in shuffled order, each shard in one process on a private virtual X server
# of its own (with a display: on it, one shard at a time); a test that fails in
# its shard is run once more alone, and the run lists the tests that needed
# that (scripts/run-tests.py).
test:
	@JOBS=$(JOBS) TEST_DIR=$(TEST_DIR) bash scripts/make-test.sh

# Fuzz targets of the data-file readers (built with clang when installed;
# skipped otherwise), FUZZ_RUNS inputs each, stopped after FUZZ_SECONDS.
FUZZ_RUNS ?= 100000
FUZZ_SECONDS ?= 300
fuzz:
	@bash fuzz/run.sh $(FUZZ_RUNS) $(FUZZ_SECONDS)

bench: deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DORLANVIS_TESTS=OFF -DORLANVIS_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)
	@for b in $(BENCH_DIR)/bench_*; do \
	  [ -x "$$b" ] || continue; \
	  echo "== $$b"; \
	  if [ -z "$$DISPLAY" ]; then $(XVFB) "$$b"; else "$$b"; fi || exit 1; \
	done

# Every benchmark built and run once, each case twice for one iteration, no
# figure judged: a benchmark that no longer runs to its end fails it (all of them
# run, and the failed ones are listed). Called by .ci/run after `make test`.
bench-check: deps
	@JOBS=$(JOBS) BENCH_DIR=$(BENCH_DIR) bash scripts/bench-check.sh

# The whole menu sweep (scripts/sweep.sh): every object of every object menu,
# every enabled item of its Action, View and Settings menus (through its dialog
# as shown and with each number changed, confirmed by OK and by Create, with
# Option or another key held, followed by the next item), the object chosen
# with each key held, dragged and thrown, each state saved and opened in a new
# process, on every core of the release build with tests; then the sweep from
# objects of every object menu to the next after each item, its check against
# the bare object choice, and every object menu walked for formula dialogs.
# Not part of .ci/run; `make test` runs a fixed part of each.
SWEEP_DIR := build/sweep
BUILD_JOBS ?= $(JOBS)
sweep: deps
	cmake -S . -B $(SWEEP_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DORLANVIS_TESTS=ON -DORLANVIS_SANITIZE=OFF
	cmake --build $(SWEEP_DIR) -j $(BUILD_JOBS) --target test_files test_shell
	@JOBS=$(JOBS) SWEEP_DIR=$(SWEEP_DIR) bash scripts/sweep.sh

clean:
	rm -rf build
