# The two commands of the README, plus the plain build.
#   make        build the game into build/scrubbo
#   make play   install what is missing, build, start the game
#   make test   install what is missing, build, run every test
#   make fuzz   build the fuzz targets with clang and run each for FUZZ_SECONDS (default 30)
PRESET ?= default
BUILD_DIR := build
JOBS ?= $(shell nproc)

FUZZ_SECONDS ?= 30
FUZZ_DIR := build-fuzz

.PHONY: all deps configure build play test asan bench fuzz clean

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

# Each target starts from its seeds in fuzz/corpus/<name> (left as they are) and keeps what it
# finds new in build-fuzz/corpus/<name>; an input that breaks it is written to build-fuzz/findings/.
fuzz: deps
	@./scripts/install-deps.sh scripts/fuzz-packages.txt
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@mkdir -p $(FUZZ_DIR)/findings
	@for b in $(FUZZ_DIR)/fuzz/*Fuzz; do n=$$(basename $$b); mkdir -p $(FUZZ_DIR)/corpus/$$n; \
	  echo "== $$n ($(FUZZ_SECONDS) s)"; \
	  $$b -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 -artifact_prefix=$(FUZZ_DIR)/findings/$$n- \
	    $(FUZZ_DIR)/corpus/$$n fuzz/corpus/$$n > $(FUZZ_DIR)/$$n.log 2>&1 || { tail -n 40 $(FUZZ_DIR)/$$n.log; exit 1; }; \
	  grep -E 'stat::number_of_executed_units' $(FUZZ_DIR)/$$n.log; done

clean:
	rm -rf build build-asan build-release build-fuzz
