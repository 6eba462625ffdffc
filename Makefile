# The whole set-up on a fresh Debian machine:
#   make demo   the substitute logbook and Tovaro under Wine, on a generated log
#   make test   build the three trees and run every test
SHELL := /bin/bash
JOBS ?= $(shell nproc)
# The Wine tests spend most of their time waiting for windows and processes,
# and the ones that show windows run in prefixes of their own: twice as many
# at once as there are cores.
WINE_JOBS ?= $(shell echo $$(( $(JOBS) * 2 )))
# The screen every window test draws on (scripts/wine-run gives some their own).
XVFB := xvfb-run -a -s "-screen 0 $(shell cat scripts/test-screen)"

# Compiles go through ccache when the machine has it and its cache can be
# written. Paths inside the tree are hashed relative to it and the working
# folder not at all, so a fresh clone at another path reuses what earlier
# builds compiled. The tests' precompiled header is hashed by its contents,
# which needs ccache to overlook its defines, the time macros and how new the
# header file is (it is made right before the tests compile).
CCACHE_USABLE := $(shell command -v ccache >/dev/null 2>&1 && dir=$$(ccache -k cache_dir 2>/dev/null) && \
                   mkdir -p "$$dir" 2>/dev/null && [ -w "$$dir" ] && echo yes)
ifeq ($(CCACHE_USABLE),yes)
export CMAKE_CXX_COMPILER_LAUNCHER ?= ccache
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= 1
export CCACHE_SLOPPINESS ?= pch_defines,time_macros,include_file_mtime,include_file_ctime
endif

.PHONY: all deps native win64 win32 test test-native test-win64 check-win32 \
        demo bench dist fuzz clean

all: native win64 win32

deps:
	@scripts/deps

build/%/CMakeCache.txt: | deps
	cmake --preset $* >/dev/null

native: build/native/CMakeCache.txt
	cmake --build build/native -j $(JOBS)
win64: build/win64/CMakeCache.txt
	cmake --build build/win64 -j $(JOBS)
# Only what ships and what check-win32 checks: nothing else runs as 32-bit.
# WIN32_PRIORITY: a command the build runs under (make test lowers its
# priority).
win32: build/win32/CMakeCache.txt
	$(WIN32_PRIORITY) cmake --build --preset win32 -j $(JOBS)

test-native: native
	ctest --test-dir build/native --output-on-failure -j $(JOBS)

test-win64: win64
	scripts/wine-prefix $(CURDIR)/build/win64/wineprefix
	$(XVFB) ctest --test-dir build/win64 --output-on-failure -j $(WINE_JOBS)

check-win32: win32
	scripts/check-win32 build/win32/bin

# The three trees are configured side by side: each configure takes a core
# at most. The native tests keep the cores busy while
# the Wine tests mostly wait: the two suites run side by side, each one's
# output shown once it is done. The 32-bit tree, which no test runs, compiles
# beside them at the lowest priority, in the time the tests leave idle.
test: deps
	scripts/check-layers
	$(MAKE) -j3 build/native/CMakeCache.txt build/win64/CMakeCache.txt build/win32/CMakeCache.txt
	$(MAKE) native win64
	$(MAKE) -j3 --output-sync=target test-native test-win64 check-win32 WIN32_PRIORITY="nice -n 19"
	@echo "make test: all passed"

demo: deps
	@scripts/deps "import imagemagick"
	$(MAKE) native win64
	scripts/wine-prefix $(CURDIR)/build/win64/wineprefix
	scripts/demo
# Each bench/<subsystem>/run and fuzz/<subsystem>/run is handed the tree it needs.
bench: build/bench/CMakeCache.txt
	cmake --build build/bench -j $(JOBS)
	@set -e; ran=0; for r in bench/*/run; do [ -x "$$r" ] || continue; ran=1; \
	  echo "== $$r"; "$$r" $(CURDIR)/build/bench; done; \
	  [ $$ran = 1 ] || echo "make bench: no benchmark yet"

fuzz: build/fuzz/CMakeCache.txt
	cmake --build build/fuzz -j $(JOBS)
	@set -e; ran=0; for r in fuzz/*/run; do [ -x "$$r" ] || continue; ran=1; \
	  echo "== $$r"; "$$r" $(CURDIR)/build/fuzz $${FUZZ_SECONDS:-60}; done; \
	  [ $$ran = 1 ] || echo "make fuzz: no fuzz target yet"

dist: win32 check-win32
	@scripts/deps "zip zip" "unzip unzip"
	scripts/dist

clean:
	rm -rf build
