# Quick start: `make run` builds optimised and starts the program; `make test` runs every test.
# Both first install whatever Debian packages are missing.

JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/test
BENCH_DIR := build/bench
XVFB := xvfb-run -a -s "-screen 0 1920x1080x24"

.PHONY: all deps build run test test-build bench fuzz clean

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DORLANVIS_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)

run: build
	./$(RELEASE_DIR)/orlanvis

# Without a display every test process runs on a private virtual X server of
# its own (scripts/with-private-xvfb.sh), so GUI tests never see each other's
# pointer moves and keys; with a display the tests use it, one at a time.
# A test that fails is run once more before the run counts it as failed, so a
# virtual X server that starts slowly on a loaded machine does not fail CI;
# the flaky test still shows in the run's output.
test-build: deps
	@if [ -z "$$DISPLAY" ]; then private=ON; else private=OFF; fi; \
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORLANVIS_SANITIZE=ON -DORLANVIS_TESTS=ON -DORLANVIS_PRIVATE_XVFB=$$private
	cmake --build $(TEST_DIR) -j $(JOBS)

test: test-build
	@if [ -z "$$DISPLAY" ]; then \
	  ctest --test-dir $(TEST_DIR) --output-on-failure --repeat until-pass:2 -j $(JOBS); \
	else \
	  ctest --test-dir $(TEST_DIR) --output-on-failure --repeat until-pass:2 -j 1; \
	fi
	@bash fuzz/run.sh 2000 60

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

clean:
	rm -rf build
