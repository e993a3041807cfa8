# The two commands of the README: `make run` and `make test`. Each first installs
# whatever Debian packages are missing, then configures and builds.
PRESET ?= default
JOBS   ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test asan build deps configure screenshots clean

deps:
	@scripts/install-deps

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	./build/$(PRESET)/zelmora

test: build
	ctest --preset $(PRESET) -j $(JOBS)

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer.
asan:
	@$(MAKE) --no-print-directory test PRESET=asan-ubsan

# Renders every screen to PNG files in ./screenshots (or OUT=dir).
OUT ?= screenshots
screenshots: build
	QT_QPA_PLATFORM=offscreen ./build/$(PRESET)/tests/zelmora_screenshots $(OUT)

clean:
	rm -rf build
