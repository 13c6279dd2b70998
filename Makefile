# The two commands of the README, plus the plain build.
#   make        build the game into build/scrubbo
#   make play   install what is missing, build, start the game
#   make test   install what is missing, build, run every test
PRESET ?= default
BUILD_DIR := build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build play test asan bench clean

all: build

deps:
	@./scripts/install-deps.sh

configure:
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

play: deps build
	@./scripts/play.sh

test: deps build
	@ctest --preset $(PRESET) -j $(JOBS)

asan: deps
	@$(MAKE) --no-print-directory test PRESET=asan

bench: deps build
	@for b in $(BUILD_DIR)/bench/*Bench; do echo "== $$b"; $$b; done

clean:
	rm -rf build build-asan build-release
