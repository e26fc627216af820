#!/usr/bin/env bash
# Sets up, builds and runs every test: the whole suite in a normal build; the
# engine, play and window tests under AddressSanitizer with
# UndefinedBehaviorSanitizer; the thread tests under ThreadSanitizer; and a
# short run of every fuzzer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# One set-up for the whole run, the fuzzers' clang included.
RUNGLE_FUZZ=1 bash "$root/scripts/setup.sh"

echo "== normal build: every test"
bash "$root/scripts/build.sh" build
(cd "$root/build" && ctest --output-on-failure)

echo "== AddressSanitizer and UndefinedBehaviorSanitizer: engine, play and window tests"
bash "$root/scripts/build.sh" build-asan -DRUNGLE_ASAN=ON -DRUNGLE_BUILD_BENCH=OFF \
  -- engine_tests play_tests gui_tests accessibility_probe board_pieces rungle rungle_data
(cd "$root/build-asan" && LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0 ${LSAN_OPTIONS:-}" \
  ctest --output-on-failure -L 'engine|play')
# GTK and its libraries keep memory until the process ends, by design: the
# window tests are checked for every other fault, but not for leaks.
(cd "$root/build-asan" && ASAN_OPTIONS="detect_leaks=0 ${ASAN_OPTIONS:-}" ctest --output-on-failure -L gui)

echo "== ThreadSanitizer: thread tests"
bash "$root/scripts/build.sh" build-tsan -DRUNGLE_TSAN=ON -DRUNGLE_BUILD_GUI=OFF -DRUNGLE_BUILD_BENCH=OFF \
  -- thread_tests rungle_data
# ThreadSanitizer cannot map its shadow memory under this kernel's address
# randomisation, so the run goes without it.
(cd "$root/build-tsan" && TSAN_OPTIONS="halt_on_error=1 ${TSAN_OPTIONS:-}" \
  setarch "$(uname -m)" -R ctest --output-on-failure -L threads)
echo "== libFuzzer: a fixed number of runs of each fuzzer from its corpus"
bash "$root/scripts/fuzz.sh"
echo "== all tests passed"
