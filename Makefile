# Two commands for a fresh machine: `make run` and `make test`.
JOBS ?= $(shell nproc)
# make run stops after 100 s of frames; ARGS= runs until stopped.
ARGS ?= --frames 6000

.PHONY: setup build run test check-format bench fuzz clean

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

test: setup check-format
	cmake --preset test
	cmake --build --preset test -j $(JOBS)
	ctest --preset test -j $(JOBS)
	$(MAKE) --no-print-directory fuzz

# Fails on a file that clang-format (the version setup.sh installs) would change.
check-format: setup
	@bash tools/check-format.sh

bench: build
	@for b in build/release/bench/bench_*; do $$b; done

# Builds the libFuzzer targets and runs each for a fixed number of inputs from a fixed seed, so a
# run repeats exactly; FUZZ_SECONDS only caps a slow machine. FUZZ_SEED=0 picks a fresh seed.
FUZZ_SECONDS ?= 120
FUZZ_RUNS ?= 100000
FUZZ_SEED ?= 1
fuzz: setup
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	@mkdir -p build/fuzz/artifacts
	@for f in build/fuzz/fuzz/fuzz_*; do \
	  n=$$(basename $$f); seeds=fuzz/corpus/$${n#fuzz_}; mkdir -p build/fuzz/corpus/$$n; \
	  echo "== $$n"; \
	  $$f -seed=$(FUZZ_SEED) -max_total_time=$(FUZZ_SECONDS) -runs=$(FUZZ_RUNS) -print_final_stats=1 \
	    -artifact_prefix=build/fuzz/artifacts/$$n- build/fuzz/corpus/$$n $$([ -d $$seeds ] && echo $$seeds) \
	    || exit 1; \
	done

clean:
	rm -rf build
