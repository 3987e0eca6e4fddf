# The two set-up commands: `make run` and `make test`. Both install what is missing first.
# `make test` runs the suite in the optimised build that users run, then again under the address
# and undefined-behaviour sanitizers, then clang-tidy. Under CI, warnings are errors.
BUILD := build
SANITIZE_BUILD := build-sanitize
FUZZ_BUILD := build-fuzz
# Seconds for each fuzz target: `make fuzz`, and the burst that `make test` runs.
FUZZ_SECONDS ?= 300
CI_FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)
WERROR := $(if $(CI),ON,OFF)

.PHONY: all deps build run test test-release test-sanitize test-fuzz lint fuzz bench clean

all: build

deps:
	@tools/install-deps

$(BUILD)/build.ninja: | deps
	cmake --preset release -DMT_WERROR=$(WERROR)

$(SANITIZE_BUILD)/build.ninja: | deps
	cmake --preset sanitize

$(FUZZ_BUILD)/build.ninja: | deps
	cmake -S fuzz -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/mccabe-thiele

test: test-release test-sanitize lint test-fuzz

test-release: build
	ctest --preset release -j $(JOBS)

test-sanitize: deps $(SANITIZE_BUILD)/build.ninja
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

# The check set is in .clang-tidy; any finding fails.
lint: build
	run-clang-tidy -quiet -p $(BUILD) -j $(JOBS) '$(CURDIR)/src/' > $(BUILD)/clang-tidy.log 2>&1 \
	  || { grep -E 'warning:|error:' $(BUILD)/clang-tidy.log; exit 1; }
	@echo "clang-tidy: no findings"

fuzz: deps $(FUZZ_BUILD)/build.ninja
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	fuzz/run $(FUZZ_BUILD) $(FUZZ_SECONDS)

test-fuzz: deps $(FUZZ_BUILD)/build.ninja
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	fuzz/run $(FUZZ_BUILD) $(CI_FUZZ_SECONDS)

bench: build
	$(BUILD)/mccabe-thiele-bench

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
