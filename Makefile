# Zelmora: `make run` builds and starts the program, `make test` runs every test.
# Both first install what a fresh Debian 12 or 13 machine lacks (scripts/packages.txt).

BUILD ?= build
JOBS ?= $(shell nproc)
# Extra CMake options, such as -DCMAKE_BUILD_TYPE=Debug. A build folder keeps those it was last
# configured with; giving different ones configures it again.
CMAKE_FLAGS ?=
export CMAKE_FLAGS
# Each step prints one line; what apt-get, locale-gen, CMake and Ninja print goes to this log,
# whose end is shown when a step fails.
LOG ?= $(BUILD)/setup.log
STEP = ./scripts/logged.sh $(LOG)
FLAGS_STAMP = $(BUILD)/cmake-flags

.PHONY: run test test-sanitizers test-on build setup configure package screenshots bench format clean fuzz \
	windows test-windows web serve-web test-web

setup:
	@ZELMORA_LOG=$(LOG) ./scripts/setup.sh

configure: setup
	@last=$$(cat $(FLAGS_STAMP) 2>/dev/null || true); \
	if [ -f $(BUILD)/build.ninja ] && { [ -z "$$CMAKE_FLAGS" ] || [ "$$CMAKE_FLAGS" = "$$last" ]; }; then \
		echo "configure: $(BUILD)/ is configured$${last:+ (with $$last)}"; \
	else \
		echo "configure: $(BUILD)/ with CMake and Ninja$${CMAKE_FLAGS:+ (with $$CMAKE_FLAGS)}"; \
		$(STEP) "configure: cmake" cmake -S . -B $(BUILD) -G Ninja -Wno-dev $(CMAKE_FLAGS) && \
		printf '%s\n' "$$CMAKE_FLAGS" >$(FLAGS_STAMP); \
	fi

build: configure
	@echo "build: $(BUILD)/ with Ninja, -j $(JOBS)"
	@$(STEP) "build: cmake --build" cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
		echo "make run: no display to show Zelmora on (DISPLAY is not set); try it under a virtual one: xvfb-run -a make run"; \
		exit 1; \
	fi
	@$(BUILD)/zelmora

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The whole suite again, built with AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer; a report of any of them fails the run.
test-sanitizers: setup
	@echo "configure: build-sanitize/ with the sanitizers"
	@$(STEP) "configure: cmake" cmake -S . -B build-sanitize -G Ninja -Wno-dev \
		-DZELMORA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug $(CMAKE_FLAGS)
	@echo "build: build-sanitize/ with Ninja, -j $(JOBS)"
	@$(STEP) "build: cmake --build" cmake --build build-sanitize -j $(JOBS)
	@cd build-sanitize && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j $(JOBS)

# The whole `make test` again, from a clean clone of HEAD, in a fresh minimal Debian system of the
# release DIST (trixie, bookworm) that debootstrap makes and that is removed afterwards; as root.
DIST ?= trixie
test-on:
	@./scripts/test-on.sh $(DIST)

# Speed and memory figures (see docs/performance.md).
bench: build
	@if [ -x $(BUILD)/zelmora-bench-numbers ]; then \
		$(BUILD)/zelmora-bench-numbers --benchmark_min_time=0.5; \
	else \
		echo "bench: no zelmora-bench-numbers (configured without Google Benchmark)"; \
	fi
	@$(BUILD)/zelmora-bench-windows open 50
	@$(BUILD)/zelmora-bench-windows idle 20 10
	@./bench/startup.py $(BUILD)/zelmora 9

# Zelmora for Windows, cross-built with MinGW-w64 against Qt's base module, which windows/qt.sh
# builds once from the release's own qt6-base source into ~/.cache/zelmora (ZELMORA_CACHE):
# build-windows/zelmora-<version>-x64.msi and the portable zip beside it. The manual's page and
# pictures and the icon come from the build machine's tools in build/. The build folder keeps the
# Qt it was configured with (qt-prefix) and is configured again when that Qt changes.
WINDOWS_BUILD ?= build-windows
WINDOWS_LOG = $(WINDOWS_BUILD)/setup.log
WINDOWS_STEP = ./scripts/logged.sh $(WINDOWS_LOG)
windows: configure
	@ZELMORA_LOG=$(WINDOWS_LOG) ./scripts/setup.sh windows/packages.txt
	@echo "build: the build machine's tools in $(BUILD)/"
	@$(STEP) "build: cmake --build (tools)" \
		cmake --build $(BUILD) -j $(JOBS) --target zelmora-render zelmora-manual zelmora-icon
	@qt=$$(ZELMORA_LOG=$(WINDOWS_BUILD)/qt.log ./windows/qt.sh) && \
	if [ -f $(WINDOWS_BUILD)/build.ninja ] && [ "$$qt" = "$$(cat $(WINDOWS_BUILD)/qt-prefix 2>/dev/null)" ]; then \
		echo "configure: $(WINDOWS_BUILD)/ is configured (with $$qt)"; \
	else \
		echo "configure: $(WINDOWS_BUILD)/ for Windows with $$qt"; \
		rm -f $(WINDOWS_BUILD)/CMakeCache.txt; \
		$(WINDOWS_STEP) "configure: qt-cmake" $$qt/bin/qt-cmake -S . -B $(WINDOWS_BUILD) -G Ninja \
			-Wno-dev -DCMAKE_BUILD_TYPE=Release -DZELMORA_HOST_TOOLS=$(CURDIR)/$(BUILD) && \
		printf '%s\n' "$$qt" >$(WINDOWS_BUILD)/qt-prefix; \
	fi
	@echo "build: $(WINDOWS_BUILD)/ the installer and the portable zip"
	@$(WINDOWS_STEP) "build: cmake --build" cmake --build $(WINDOWS_BUILD) -j $(JOBS) \
		--target windows_packages
	@cd $(WINDOWS_BUILD) && ls -l zelmora-*-x64.msi zelmora-*-x64-portable.zip | \
		awk '{ printf "windows: %s (%d KiB)\n", $$NF, $$5 / 1024 }'

# The Windows build's tests under Wine (windows/test.sh): the suites, the fuzz replays and the
# installer, which is installed, started and removed.
test-windows: windows
	@echo "build: $(WINDOWS_BUILD)/ the tests, -j $(JOBS)"
	@$(WINDOWS_STEP) "build: cmake --build" cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	@./windows/test.sh $(WINDOWS_BUILD) $(JOBS)

# Zelmora in the browser: build-web/zelmora-web-<version>/ and its zip, compiled by Debian 13's
# emscripten against Qt's base module, which web/qt.sh builds once from Debian 13's qt6-base
# source into ~/.cache/zelmora. Everything runs in a Debian 13 system (web/system.sh): this
# machine itself on Debian 13, a system kept in the cache on Debian 12. The manual's page and
# pictures come from the build machine's tools in build/.
WEB_BUILD ?= build-web
WEB_PORT ?= 8080
web: configure
	@echo "build: the build machine's tools in $(BUILD)/"
	@$(STEP) "build: cmake --build (tools)" \
		cmake --build $(BUILD) -j $(JOBS) --target zelmora-render zelmora-manual zelmora-icon
	@ZELMORA_LOG=$(WEB_BUILD)/system.log ./web/system.sh ./web/build.sh $(WEB_BUILD) \
		$(CURDIR)/$(BUILD) $(JOBS)
	@cd $(WEB_BUILD) && ls -l zelmora-web-*.zip zelmora-web-*/zelmora.wasm | \
		awk '{ printf "web: %s (%d KiB)\n", $$NF, $$5 / 1024 }'

# Serves the folder on 127.0.0.1 for a try: http://127.0.0.1:$(WEB_PORT)/
serve-web: web
	@set -- $(WEB_BUILD)/zelmora-web-*/ && /usr/bin/python3 web/serve.py --port $(WEB_PORT) --gzip "$$1"

# The browser build's tests: the core suite and the fuzz replays under node, then the real page
# in headless Chromium (web/test/), driven as a student would.
test-web: web
	@./web/test/prepare.sh
	@ZELMORA_LOG=$(WEB_BUILD)/system.log ./web/system.sh ./web/build.sh $(WEB_BUILD) \
		$(CURDIR)/$(BUILD) $(JOBS) all
	@ZELMORA_LOG=$(WEB_BUILD)/system.log ./web/system.sh sh -c \
		'cd $(WEB_BUILD) && ctest --output-on-failure -j $(JOBS)'

# The Debian package, build/zelmora_<version>_<architecture>.deb.
package: build
	@cmake --build $(BUILD) --target package

# Renders every window to PNG files in screenshots/ (at 100% and 200%).
screenshots: build
	@$(BUILD)/zelmora-render screenshots
	@$(BUILD)/zelmora-render screenshots/200 2

# Fuzzes one core target with libFuzzer and the sanitizers (clang, build-fuzz/) for SECONDS.
TARGET ?= fuzz_parse
SECONDS ?= 60
fuzz:
	@./fuzz/run.sh $(TARGET) $(SECONDS)

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	@rm -rf $(BUILD) build-sanitize build-fuzz $(WINDOWS_BUILD) $(WEB_BUILD)
