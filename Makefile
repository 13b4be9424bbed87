# Two commands for a fresh machine: `make run` and `make test`.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: setup build run test bench clean

setup:
	@bash tools/setup.sh

build: setup
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

run: build
	./build/release/app/game-client $(ARGS)

test: setup
	cmake --preset test
	cmake --build --preset test -j $(JOBS)
	ctest --preset test -j $(JOBS)

bench: build
	@for b in build/release/bench/bench_*; do $$b; done

clean:
	rm -rf build
