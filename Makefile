# make run  : set up, build and open the picker (picks are kept in ./bad_skins.txt)
# make test : set up (with the test tools), build every target (the timing programs too, not run) and run the
#             suite, several tests at a time, then again under the sanitizers (docs/tests.md)
# make bench: build the timing programs (build-bench/) and run them under a private Xvfb
# make live : set up, build the live build (build-live/: Ninja, each family a module) and open the picker with
#             --live: a family's drawings are rebuilt and swapped in when their code is saved (Linux)
# make windows     : cross-build skin_picker.exe and pack dist/skin_picker-<version>-windows-x86_64.zip
# make test-windows: cross-build the tests too and run them under Wine (the program in a window under Xvfb)
# make web         : build the page into dist/web/ and pack dist/skin_picker-<version>-web.zip
# make test-web    : build the page and run its tests in headless Chromium
# make install     : build the program and install it into PREFIX/bin (PREFIX=~/.local by default), the names file
#                    into PREFIX/share/skin_picker, where the program reads it when the working directory has none
BUILD ?= build
WINBUILD ?= build-win
LIVEBUILD ?= build-live
JOBS  ?= $(shell nproc)
# Tests at a time: twice the cores, as most end-to-end tests wait on their window.
CTEST_JOBS ?= $(shell echo $$(( $$(nproc) * 2 )))
WEBBUILD ?= build-web
WINCONF = -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release

PREFIX ?= $(HOME)/.local

.PHONY: install run test test-sanitized test-ci-rest fuzz-targets bench build setup setup-test clean windows test-windows web test-web live

run: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target skin_picker
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "make run: no display (DISPLAY is not set) -- run it from a desktop session"; exit 1; fi
	./$(BUILD)/skin_picker

# The picker reads skin_data.txt and keeps bad_skins.txt here, in the project's root, and watches src/ from here.
live:
	@bash scripts/setup.sh --live
	@cmake -S . -B $(LIVEBUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPICKER_LIVE=ON \
	  -DPICKER_BUILD_TESTS=OFF >/dev/null
	@cmake --build $(LIVEBUILD) -j $(JOBS)
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "make live: no display (DISPLAY is not set) -- run it from a desktop session"; exit 1; fi
	./$(LIVEBUILD)/skin_picker --live

# Every target of the plain build is built before anything runs, so one that no longer builds stops the suite at
# once (the timing programs too: the suite only checks that bench_frame records every drawing call). Then
# tests/run.sh runs its tests several at a time while the sanitized build compiles beside them, and the sanitized
# build's tests after (all but those labelled ci_sanitized, which .ci/run adds). The live build's modules are built
# by the live designs' end-to-end test, into this build tree, once.
test: setup-test
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPICKER_BUILD_BENCH=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)
	@cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=Debug -DPICKER_SANITIZE=ON >/dev/null
	@bash tests/run.sh $(BUILD) $(BUILD)-asan

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer, every test. raylib and the GL driver
# are not instrumented: the end-to-end tests switch leak checks off for the driver's own allocations.
test-sanitized:
	@cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=Debug -DPICKER_SANITIZE=ON >/dev/null
	@cmake --build $(BUILD)-asan -j $(JOBS)
	cd $(BUILD)-asan && ASAN_OPTIONS=abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest -j $(CTEST_JOBS) --output-on-failure

# What .ci/run checks after `make test`: the scripts labelled ci_sanitized under the sanitizers, the fuzz targets
# built.
test-ci-rest: setup-test
	cd $(BUILD)-asan && ASAN_OPTIONS=abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest -j $(CTEST_JOBS) --output-on-failure -L ci_sanitized
	@$(MAKE) --no-print-directory fuzz-targets

# The fuzz targets as libFuzzer programs (clang, with the sanitizers), built but not run.
fuzz-targets:
	@CC=clang CXX=clang++ cmake -S . -B $(BUILD)-fuzz -DPICKER_FUZZ=ON >/dev/null
	@cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzz_targets

# Timing runs under a private Xvfb: each drawing's own cost, the frame against its replayed floor, start-up.
bench: setup-test
	bash bench/run.sh

windows:
	@bash scripts/setup.sh --windows
	@cmake -S . -B $(WINBUILD) $(WINCONF) -DPICKER_BUILD_TESTS=OFF >/dev/null
	@cmake --build $(WINBUILD) -j $(JOBS) --target package_zip

# Wine's server is kept up through the run (the test programs start faster) and stopped after it.
test-windows:
	@bash scripts/setup.sh --windows --test
	@cmake -S . -B $(WINBUILD) $(WINCONF) -DPICKER_BUILD_TESTS=ON >/dev/null
	@cmake --build $(WINBUILD) -j $(JOBS)
	@cmake --build $(WINBUILD) -j $(JOBS) --target package_zip
	cd $(WINBUILD) && { ctest -j $(JOBS) --output-on-failure; status=$$?; \
	  WINEPREFIX=$$PWD/wine-unit wineserver -k 2>/dev/null; exit $$status; }

# Debian's emcc loads Debian's node modules, which a node from elsewhere finds only through NODE_PATH.
EMENV = NODE_PATH=/usr/share/nodejs$${NODE_PATH:+:$$NODE_PATH}
web:
	@bash scripts/setup.sh --web
	@$(EMENV) emcmake cmake -S . -B $(WEBBUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@$(EMENV) cmake --build $(WEBBUILD) -j $(JOBS)

test-web:
	@bash scripts/setup.sh --web --test
	@$(MAKE) --no-print-directory web
	bash tests/web/run.sh

install: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target skin_picker
	@cmake --install $(BUILD) --prefix "$(PREFIX)"
	@case ":$$PATH:" in *":$(PREFIX)/bin:"*) ;; *) echo "make install: $(PREFIX)/bin is not on your PATH; add it:" \
	  "export PATH=\"$(PREFIX)/bin:\$$PATH\"";; esac

build:
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

setup:
	@bash scripts/setup.sh

setup-test:
	@bash scripts/setup.sh --test

clean:
	rm -rf $(BUILD) $(BUILD)-asan $(BUILD)-fuzz build-bench $(WINBUILD) $(WEBBUILD) $(LIVEBUILD)
