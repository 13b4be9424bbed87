# Two commands for a fresh machine: `make run` and `make test`.
JOBS ?= $(shell nproc)
# make run stops after 100 s of frames; ARGS= runs until stopped.
ARGS ?= --frames 6000

.PHONY: setup build run snapshots test check-format bench fuzz hostile clean

setup:
	@bash tools/setup.sh

build: setup
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

# Each run starts from a fresh data folder of its own: the embedded server's player and its resources
# are new on every run, and a folder that installed older resources of the same version fetches nothing.
run: build
	rm -rf build/release/run-data
	VELL_DATA=$(CURDIR)/build/release/run-data ./build/release/app/game-client $(ARGS)

# The main job with a picture of every window it shows, and the page that lists them in order.
snapshots: build
	rm -rf build/release/run-data build/release/snapshots
	VELL_DATA=$(CURDIR)/build/release/run-data ./build/release/app/game-client $(ARGS) \
	  --snapshots $(CURDIR)/build/release/snapshots
	@echo "the pictures: $(CURDIR)/build/release/snapshots/index.html"

# One clang tree holds the tests and the fuzz targets, so the client is compiled once for both.
test: setup check-format
	cmake --preset test
	cmake --build --preset test -j $(JOBS)
	ctest --preset test -j $(JOBS)
	@$(RUN_FUZZ)

# Fails on a file that clang-format (the version setup.sh installs) would change.
check-format: setup
	@bash tools/check-format.sh

bench: build
	@for b in build/release/bench/bench_*; do $$b; done

# Builds the libFuzzer targets (in the test tree) and runs them side by side, FUZZ_JOBS at a time, each
# for a fixed number of inputs from a fixed seed (the inputs tried still differ a little from run to
# run); FUZZ_SECONDS only caps a slow machine. FUZZ_SEED=0 picks a fresh seed. Each target's output is in
# build/test/fuzz/logs/<target>.log.
FUZZ_SECONDS ?= 120
FUZZ_RUNS ?= 100000
FUZZ_SEED ?= 1
FUZZ_JOBS ?= $(JOBS)
RUN_FUZZ = FUZZ_JOBS=$(FUZZ_JOBS) FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_RUNS=$(FUZZ_RUNS) FUZZ_SEED=$(FUZZ_SEED) \
  bash tools/run-fuzz.sh
fuzz: setup
	cmake --preset test
	cmake --build --preset test -j $(JOBS) --target fuzz-targets
	@$(RUN_FUZZ)

# The hostile-server sweep on the sanitizer build: the whole tour over the local server's scenario with
# each field name of its messages made hostile in turn (HOSTILE_ARGS="--by field": one field of one
# message at a time; "--only TEXT" keeps the cases whose label holds TEXT). Faulty runs stay in
# build/test/hostile/.
HOSTILE_ARGS ?= --by name --jobs 4
hostile: setup
	cmake --preset test
	cmake --build --preset test -j $(JOBS) --target hostile-sweep
	./build/test/tools/hostile/hostile-sweep --work $(CURDIR)/build/test/hostile $(HOSTILE_ARGS)

clean:
	rm -rf build
