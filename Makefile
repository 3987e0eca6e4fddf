# The two set-up commands: `make run` and `make test`. Both install what is missing first.
BUILD := build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test bench clean

all: build

deps:
	@tools/install-deps

$(BUILD)/build.ninja: | deps
	cmake --preset release

configure: $(BUILD)/build.ninja

build: deps configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/mccabe-thiele

test: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --timeout 300

bench: build
	$(BUILD)/mccabe-thiele-bench

clean:
	rm -rf $(BUILD)
