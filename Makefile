# Two entry points: `make run` builds the program alone and starts it, `make test` builds everything and runs
# every test.
# `make sanitize` runs the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer;
# `make longrun` runs the long random session under them. `make test` also cross-builds the Windows program
# and runs its tests under Wine (scripts/build-windows.sh).
PRESET ?= default
BUILD_DIR = $(if $(filter default,$(PRESET)),build,build-$(PRESET))
JOBS ?= $(shell nproc)

.PHONY: run test sanitize longrun build build-program clean

build:
	cmake --preset $(PRESET) >/dev/null
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The program and what it links, no test, benchmark or fuzz target.
build-program:
	cmake --preset $(PRESET) >/dev/null
	cmake --build $(BUILD_DIR) -j $(JOBS) --target Setup

run:
	./scripts/install-deps.sh run
	$(MAKE) --no-print-directory build-program
	./$(BUILD_DIR)/app/Setup

test:
	./scripts/install-deps.sh test
	$(MAKE) --no-print-directory build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS) -LE long || ./scripts/rerun-failed-e2e.sh $(BUILD_DIR)
	JOBS=$(JOBS) ./scripts/build-windows.sh test

sanitize:
	$(MAKE) --no-print-directory test PRESET=sanitize

# The long random session, under the sanitizers; not part of `make test`.
longrun:
	./scripts/install-deps.sh test
	$(MAKE) --no-print-directory build PRESET=sanitize
	ctest --test-dir build-sanitize --output-on-failure -L long

clean:
	rm -rf build build-sanitize build-release build-windows
