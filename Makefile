# SPDX-License-Identifier: MIT
# The two commands: `make run` and `make test`.
PREFIX ?= /usr/local
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# The tests are built when GoogleTest is there; `make test` needs them.
TESTS ?= AUTO
# What install-deps installs: only what the build needs, or the test tools too.
DEPS ?= --build
# Where `make install` builds the program alone.
INSTALL_BUILD ?= build-install

.PHONY: all deps build build-asan build-fuzz run test install uninstall deb soak bench demo clean

all: build

test build-asan build-fuzz soak bench demo: DEPS =
deb: DEPS = --deb
test demo: TESTS = ON

deps:
	@scripts/install-deps $(DEPS)

build: deps
	@cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTENPIN_TESTS=$(TESTS) $(CMAKE_FLAGS) >/dev/null
	@cmake --build build -j $(JOBS)

build-asan: deps
	@cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTENPIN_SANITIZE=ON -DTENPIN_TESTS=ON >/dev/null
	@cmake --build build-asan -j $(JOBS)

# The first run gets the demo league, its weeks in the order they were bowled.
run: build
	@if [ ! -d leagues ]; then \
	    mkdir -p leagues && \
	    for f in START JAN05 JAN12 JAN19; do cp examples/demo/$$f.LGD leagues/; done && \
	    cp examples/demo/*.sheets.json leagues/ && \
	    touch -d '22 days ago' leagues/START.LGD && \
	    touch -d '15 days ago' leagues/JAN05.LGD && \
	    touch -d '8 days ago' leagues/JAN12.LGD && \
	    touch -d '1 day ago' leagues/JAN19.LGD; \
	fi
	@cd leagues && ../build/tenpin

# Makes the demo league again by typing it into the program.
demo: build
	@rm -f examples/demo/*.LGD examples/demo/*.sheets.json
	@mkdir -p examples/demo
	@build/tenpin_make_demo examples/demo

test: build build-asan build-fuzz
	@cd build && ctest --output-on-failure -j $(JOBS)
	@cd build-asan && ctest --output-on-failure -j $(JOBS) -L unit
	@# The fuzzers side by side; any one failing fails the test.
	@fuzz/run.sh build-fuzz/league_file_fuzz 30 fuzz/seeds & files=$$!; \
	    fuzz/run.sh build-fuzz/keys_fuzz 30 fuzz/keys & keys=$$!; \
	    fuzz/run.sh build-fuzz/lane_scores_fuzz 30 fuzz/lanes & lanes=$$!; \
	    fuzz/run.sh build-fuzz/reports_fuzz 20 fuzz/seeds & reports=$$!; \
	    fuzz/run.sh build-fuzz/season_fuzz 20 fuzz/seeds & season=$$!; \
	    fuzz/run.sh build-fuzz/league_json_fuzz 20 fuzz/seeds fuzz/json & json=$$!; \
	    fuzz/run.sh build-fuzz/sheets_fuzz 20 fuzz/sheets & sheets=$$!; \
	    status=0; wait $$files || status=1; wait $$keys || status=1; wait $$lanes || status=1; \
	    wait $$reports || status=1; wait $$season || status=1; wait $$json || status=1; \
	    wait $$sheets || status=1; exit $$status

# The league file reader under libFuzzer (clang).
build-fuzz: deps
	@cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DTENPIN_FUZZ=ON -DTENPIN_TESTS=ON >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target league_file_fuzz keys_fuzz lane_scores_fuzz reports_fuzz season_fuzz league_json_fuzz sheets_fuzz

soak: build-asan
	@build-asan/tenpin_soak 5000000 $${SEED:-$$RANDOM} examples/demo

# Benchmarks in a Release build of their own: one table, also in bench/RESULTS.md.
bench: deps
	@cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTENPIN_BENCH=ON -DTENPIN_TESTS=ON >/dev/null
	@cmake --build build-bench -j $(JOBS) --target tenpin tenpin_benchmarks tenpin_season tenpin_make_league tenpin_frames tenpin_ncurses_reference tenpin_season_files
	@python3 bench/run.py build-bench bench/RESULTS.md

# The stripped program, its man page, the README and the licence, the demo
# league and the desktop entry, under $(DESTDIR)$(PREFIX): built on their own
# in $(INSTALL_BUILD), with the Debian package's flags.
install: deps
	@scripts/build-install "$(INSTALL_BUILD)" "$(PREFIX)" $(JOBS)
	@DESTDIR="$(DESTDIR)" cmake --install "$(INSTALL_BUILD)" --prefix "$(PREFIX)" --strip

# Removes exactly the files `make install` puts there (and the folders only
# tenpin has).
uninstall: deps
	@scripts/build-install "$(INSTALL_BUILD)" "$(PREFIX)" $(JOBS)
	@scripts/uninstall "$(INSTALL_BUILD)" "$(DESTDIR)" "$(PREFIX)"

# The Debian package, built with debhelper into build-deb/ and checked by
# lintian: `dpkg -i build-deb/tenpin_*.deb` installs it.
deb: deps
	@scripts/build-deb build-deb $(JOBS)

clean:
	rm -rf build build-asan build-bench build-fuzz build-deb $(INSTALL_BUILD)
