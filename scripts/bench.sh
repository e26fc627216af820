#!/usr/bin/env bash
# Builds the engine benchmarks in Release (in build-bench/) and runs them from
# the folder holding word_list.txt. Extra arguments go to the benchmark, e.g.
#   scripts/bench.sh --benchmark_filter=NextWords --benchmark_repetitions=5
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-bench"
jobs="${JOBS:-2}"

configure_log="$(cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DRUNGLE_BUILD_GUI=OFF -DRUNGLE_BUILD_TESTS=OFF -DRUNGLE_BUILD_BENCH=ON)"
if grep -q "rungle_bench will not be built" <<<"$configure_log"; then
  echo "Google Benchmark is missing (libbenchmark-dev): nothing to run." >&2
  exit 1
fi
cmake --build "$build" -j "$jobs" --target rungle_bench rungle_shutdown_bench rungle_pair_bench rungle_meanings_bench rungle_clue_ladder_bench rungle_data

cd "$build/bin"
./rungle_bench "$@"
./rungle_shutdown_bench
./rungle_pair_bench
./rungle_meanings_bench
./rungle_clue_ladder_bench
