# The two commands of the README: `make run` and `make test`. Each first installs
# whatever Debian packages are missing, then configures and builds.
PRESET ?= default
JOBS   ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test asan build deps configure screenshots bench format tidy clean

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

# Start-up time, memory and idle cost against a bare Qt window, measured in the same run.
# The probes are built only here (ZELMORA_BUILD_BENCH, which then stays on in that build folder).
RUNS ?= 41
bench: deps
	@cmake --preset $(PRESET) -DZELMORA_BUILD_BENCH=ON >/dev/null
	@cmake --build --preset $(PRESET) --target bench_baseline bench_zelmora -j $(JOBS)
	python3 bench/run.py build/$(PRESET) $(RUNS)

# Formats every C++ source and header under src/, tests/ and bench/ in place, as .clang-format says;
# scripts/check-format checks the same files without changing them.
format: deps
	find src tests bench \( -name '*.cpp' -o -name '*.h' \) -exec clang-format -i {} +

# clang-tidy over src/ with the checks in .clang-tidy; any finding fails. Not part of `make test`.
tidy:
	@ZELMORA_EXTRA_PACKAGES=clang-tidy scripts/install-deps
	@cmake --preset $(PRESET) >/dev/null
	run-clang-tidy -p build/$(PRESET) -quiet -j $(JOBS) '$(CURDIR)/src/'

clean:
	rm -rf build

# The Debian package: build/$(PRESET)/zelmora_<version>-1_<arch>.deb. Packing also needs
# dpkg-shlibdeps (dpkg-dev) and file, which work out the package's library dependencies.
# Only what the package holds is built: the program, its manual page and changelog.
.PHONY: package
package:
	@ZELMORA_EXTRA_PACKAGES="dpkg-dev file" scripts/install-deps
	@cmake --preset $(PRESET) >/dev/null
	@cmake --build --preset $(PRESET) --target zelmora zelmora_docs -j $(JOBS)
	@cd build/$(PRESET) && cpack -G DEB
