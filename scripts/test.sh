#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless, then each
# fuzz target briefly on its seed corpus.
#   scripts/test.sh              the normal suite (warnings are errors), in build/
#   scripts/test.sh --sanitize   the suite under ASan and UBSan, in build-asan/
#   scripts/test.sh --under-load [--sanitize]
#                                the same with a CPU hog on every core beside it,
#                                to show that no test depends on an idle machine
#   FUZZ_RUNS=N fuzzes each target N inputs from a fixed seed (default 2000);
#   FUZZ_RUNS=0 only replays the corpora and fixtures; FUZZ_SECONDS=0 skips the fuzz stage.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

underLoad=0
if [[ "${1:-}" == "--under-load" ]]; then
    underLoad=1
    shift
fi

# Every option is given each time, so that a folder configured otherwise
# (by hand, or by another script) still builds the whole suite.
build=build
options=(-DBREVIX_WERROR=ON -DBREVIX_BUILD_TESTS=ON -DBREVIX_FUZZ=OFF)
if [[ "${1:-}" == "--sanitize" ]]; then
    build=build-asan
    options+=(-DBREVIX_SANITIZE=ON -DBREVIX_BUILD_BENCH=OFF)
    # Chromium inside Qt WebEngine frees some objects with a mismatched size.
    export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:new_delete_type_mismatch=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
else
    # Line tables are enough for a failing test's backtrace, in a fifth less
    # compile time than full debug information.
    options+=(-DBREVIX_SANITIZE=OFF -DBREVIX_BUILD_BENCH=ON "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
fi
scripts/build.sh "$build" "${options[@]}"
# Real files from the installed packages, for the corpus sweeps.
scripts/gather-corpus.sh "$build/corpus"

if ((underLoad)); then
    if ! command -v stress-ng >/dev/null; then
        SUDO=""
        [[ $(id -u) -ne 0 ]] && SUDO="sudo"
        DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends stress-ng
    fi
    stress-ng --cpu "$(nproc)" --cpu-method matrixprod --quiet &
    hog=$!
    trap 'kill "$hog" 2>/dev/null || true; wait "$hog" 2>/dev/null || true' EXIT
    echo "test: running beside $(nproc) CPU hogs (stress-ng, pid $hog)"
fi

# The fuzz targets run first so that ctest's summary closes the output. Each
# fuzzes a fixed count of inputs from a fixed seed, so that the same commit
# gives the same answer whatever the machine and its load; time-bound fuzzing
# of changed targets is scripts/fuzz.sh --changed-since.
if [[ "${1:-}" != "--sanitize" && "${FUZZ_SECONDS:-}" != "0" ]]; then
    # Each target takes one core, so several run at once.
    scripts/fuzz.sh --jobs "$(( ($(nproc) + 1) / 2 ))" --runs "${FUZZ_RUNS:-2000}"
fi

export QT_QPA_PLATFORM=offscreen
export LC_ALL=C.UTF-8
# A private session bus for the tests that talk over D-Bus; a folder without
# tests is an error, not a pass.
dbus-run-session -- ctest --test-dir "$build" --no-tests=error --output-on-failure -j "$(nproc)" --timeout 600
