# make run  : set up, build and open the picker (picks are kept in ./bad_skins.txt)
# make test : set up (with the test tools), build and run the whole suite
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: run test build setup setup-test clean

run: setup
	@$(MAKE) --no-print-directory build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "make run: no display (DISPLAY is not set) -- run it from a desktop session"; exit 1; fi
	./$(BUILD)/skin_picker

test: setup-test
	@$(MAKE) --no-print-directory build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

build:
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

setup:
	@bash scripts/setup.sh

setup-test:
	@bash scripts/setup.sh --test

clean:
	rm -rf $(BUILD)
