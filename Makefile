# A thin wrapper around the CMake presets; `make run` and `make test` are the README's two commands.
# Each target but clean first installs the Debian packages it needs that are missing
# (scripts/install-deps, which asks for root only then), then configures and builds what it runs.
#
# Targets:
#   run          builds the program alone (not the tests) and starts the wizard; without a display
#                it says how to start it under a virtual one (xvfb-run)
#   test         builds and runs every test (CTest)
#   asan         `make test` in the asan-ubsan preset: AddressSanitizer (leaks checked) and
#                UndefinedBehaviorSanitizer
#   screenshots  renders every screen in its telling states to PNG files in OUT, and again in
#                OUT/<desktop>/ on laptop and monitor screens, at zoom 150 % and 200 %, and
#                under a dark desktop palette (scripts/screenshots)
#   reference-pictures
#                rewrites the reference pictures in tests/ui/reference/ from the current build:
#                every scene at zoom 1 on the offscreen platform's own screen, which tst_reference
#                compares the program's drawing with. Run it after a deliberate change to the look,
#                look at the pictures, and commit them with the change
#   bench        builds the program and the benchmark probes and measures start-up (seen from outside
#                on X servers of its own, with and without openbox and a session bus), memory and
#                idle cost against a bare Qt window, RUNS alternating runs (bench/run.py; the probes'
#                option, ZELMORA_BUILD_BENCH, then stays on in that build folder). Fails when the
#                start-up is above its target
#   a11y         the screen reader walk: the wizard with Orca and the keyboard only, Arabic typed through
#                an Arabic keyboard layout, for codes B, ABC and AC, under Xvfb and openbox. What Orca
#                says after each key is written to OUT/a11y/walk-<code>.txt, and every phrase expected
#                but not heard is listed; it fails if one is missing (scripts/a11y, tests/a11y/). Takes
#                about four minutes a code, so it is not part of `make test`
#   speech       read aloud with the real speech service: a private speech-dispatcher (espeak-ng) whose
#                sound goes to a file, the real program under Xvfb, the read-aloud key on test A; then
#                again with no sound device. Fails unless the sound reaches past the first statement,
#                the notice shows without a sound device, and the screen in front redraws within a
#                second of every request all along; the report goes to OUT/speech/speech.txt
#                (scripts/speech, tests/speech/). About a minute, so not part of `make test`
#   face-survey  measures which installed Arabic face, in bold, keeps the screens' texts whole at their
#                stated sizes and natural widths, and prints a table (tests/ui/face_survey.cpp). The
#                faces it compares are not among the program's dependencies: install them with
#                apt-get install fonts-noto-core fonts-kacst fonts-kacst-one fonts-hosny-amiri
#                fonts-sil-scheherazade fonts-sil-lateef fonts-sil-harmattan; any missing is skipped
#   package      the Debian package build/PRESET/zelmora_<version>-1_<arch>.deb
#   windows-check
#                cross-builds the rules, the texts and the core tests for 64-bit Windows with
#                MinGW-w64 (preset windows-core, build/windows-core; no Qt) and runs the tests under
#                Wine, in a Wine prefix of its own in that folder. Installs only what it needs
#                (scripts/install-deps --windows), not what the other targets do
#   format       formats every C++ source and header under src/, tests/ and bench/ in place as
#                .clang-format says (scripts/check-format checks without changing anything)
#   tidy         clang-tidy over src/ with the checks in .clang-tidy (scripts/tidy); prints the
#                findings only, and any finding fails
#   deps         only installs what is missing
#   configure    deps, then configures PRESET
#   build        configure, then builds everything in PRESET
#   clean        removes build/, every preset's build folder
#
# Variables:
#   PRESET  the CMake preset (CMakePresets.json): default, debug or asan-ubsan; default: default
#   JOBS    parallel build and test jobs; default: the number of processors
#   RUNS    alternating runs of each program that `make bench` takes medians of; default: 41
#   OUT     the folder `make screenshots` writes to; default: screenshots
PRESET ?= default
JOBS   ?= $(shell nproc 2>/dev/null || echo 2)
RUNS   ?= 41
OUT    ?= screenshots

.PHONY: run test asan screenshots reference-pictures a11y speech face-survey bench package windows-check format tidy deps configure
.PHONY: build clean

deps:
	@scripts/install-deps

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

run: configure
	@cmake --build --preset $(PRESET) --target zelmora -j $(JOBS)
	./build/$(PRESET)/zelmora

test: build
	ctest --preset $(PRESET) -j $(JOBS)

asan:
	@$(MAKE) --no-print-directory test PRESET=asan-ubsan

screenshots: build
	scripts/screenshots build/$(PRESET) $(OUT)

# Old pictures go first: a scene removed or renamed leaves no reference behind.
reference-pictures: build
	rm -f tests/ui/reference/*.png
	QT_QPA_PLATFORM=offscreen build/$(PRESET)/tests/zelmora_screenshots tests/ui/reference --reference >/dev/null
	@echo "reference-pictures: $$(ls tests/ui/reference/*.png | wc -l) pictures in tests/ui/reference/"

a11y: build
	@scripts/install-deps --a11y
	scripts/a11y build/$(PRESET) $(OUT)/a11y

speech: build
	@scripts/install-deps --speech
	scripts/speech build/$(PRESET) $(OUT)/speech

face-survey: build
	build/$(PRESET)/tests/zelmora_face_survey

# Builds the program and the two probes alone; openbox is the window manager it measures under.
bench:
	@ZELMORA_EXTRA_PACKAGES=openbox scripts/install-deps
	@cmake --preset $(PRESET) -DZELMORA_BUILD_BENCH=ON >/dev/null
	@cmake --build --preset $(PRESET) --target zelmora bench_baseline bench_zelmora -j $(JOBS)
	python3 bench/run.py build/$(PRESET) $(RUNS)

# Packing also needs dpkg-shlibdeps (dpkg-dev) and file, which work out the package's library
# dependencies. Only what the package holds is built: the program, its manual page and changelog.
package:
	@ZELMORA_EXTRA_PACKAGES="dpkg-dev file" scripts/install-deps
	@cmake --preset $(PRESET) >/dev/null
	@cmake --build --preset $(PRESET) --target zelmora zelmora_docs -j $(JOBS)
	@cd build/$(PRESET) && cpack -G DEB

# The preset's own folder and settings: PRESET plays no part.
windows-check:
	@scripts/install-deps --windows
	@cmake --preset windows-core >/dev/null
	@cmake --build --preset windows-core -j $(JOBS)
	ctest --preset windows-core

format: deps
	find src tests bench \( -name '*.cpp' -o -name '*.h' \) -exec clang-format -i {} +

# Needs only the compilation database: configuring is enough.
tidy:
	@ZELMORA_EXTRA_PACKAGES=clang-tidy scripts/install-deps
	@cmake --preset $(PRESET) >/dev/null
	@scripts/tidy build/$(PRESET) $(JOBS)

clean:
	rm -rf build
