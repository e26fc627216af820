#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/, then runs each one in turn.
#
#   scripts/fuzz.sh               a short, fixed run of each target from its
#                                 committed corpus, for CI
#   scripts/fuzz.sh --long SECS   each target for SECS seconds, growing the
#                                 scratch corpus build-fuzz/corpus-work/<target>
#   scripts/fuzz.sh ... TARGET... only the named targets (fuzz_validate_input, ...)
#
# Every target runs; the script exits non-zero when any of them crashed, hit a
# sanitizer report, broke one of its properties or timed out on an input. The
# input that did it is saved as build-fuzz/artifacts/<target>-*.
# The committed corpora under fuzz/corpus are only read, never written.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz

long_seconds=
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --long)
      long_seconds=${2:-}
      if ! [[ "$long_seconds" =~ ^[1-9][0-9]*$ ]]; then
        echo "fuzz.sh: --long needs a number of seconds" >&2
        exit 2
      fi
      shift 2 ;;
    -h|--help)
      sed -n '2,14p' "$0" | sed 's/^# \{0,1\}//'
      exit 0 ;;
    -*)
      echo "fuzz.sh: unknown option $1" >&2
      exit 2 ;;
    *)
      targets+=("$1"); shift ;;
  esac
done

RUNGLE_FUZZ=1 bash "$root/scripts/setup.sh"

build_targets=("${targets[@]}")
if [ ${#targets[@]} -eq 0 ]; then
  build_targets=(fuzzers)
  for source in "$root"/fuzz/fuzz_*.cpp; do
    targets+=("$(basename "$source" .cpp)")
  done
fi

echo "== building the fuzz targets in build-fuzz/"
bash "$root/scripts/build.sh" build-fuzz \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DRUNGLE_FUZZ=ON -DRUNGLE_BUILD_GUI=OFF -DRUNGLE_BUILD_TESTS=OFF -DRUNGLE_BUILD_BENCH=OFF \
  -- "${build_targets[@]}"

# The C library's conversions and case mappings follow LC_CTYPE, which the
# game takes from the environment, so the fuzzers switch between locales.
# Those the system has not generated are built here once and found through
# LOCPATH (C and C.UTF-8 are always there).
locales=$build/locales
mkdir -p "$locales"
if command -v localedef >/dev/null 2>&1; then
  for spec in en_US:ISO-8859-1 tr_TR:UTF-8 tr_TR:ISO-8859-9; do
    name=${spec%%:*}.${spec#*:}
    [ -d "$locales/$name" ] && continue
    if ! localedef -i "${spec%%:*}" -f "${spec#*:}" "$locales/$name" >/dev/null 2>&1; then
      rm -rf "${locales:?}/$name"
      echo "fuzz.sh: could not build the locale $name; fuzzing without it" >&2
    fi
  done
fi

# The dictionary target writes a file for every input: on a RAM-backed
# folder that costs nothing, on disk it is most of the run time.
scratch_parent=$build
if [ -d /dev/shm ] && [ -w /dev/shm ]; then scratch_parent=/dev/shm; fi
scratch=$(mktemp -d "$scratch_parent/rungle-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# Per-target input size limits: the search target stays short so that each
# input takes milliseconds, not seconds.
max_len_for() {
  case "$1" in
    fuzz_shortest_path) echo 64 ;;
    fuzz_load_dictionary) echo 4096 ;;
    # A statistics file is over a kilobyte as the game writes it.
    fuzz_statistics_file) echo 4096 ;;
    fuzz_saved_game|fuzz_settings_file) echo 1024 ;;
    *) echo 256 ;;
  esac
}

mkdir -p "$build/artifacts"
failed=()
for target in "${targets[@]}"; do
  binary=$build/bin/$target
  seeds=$root/fuzz/corpus/$target
  if [ ! -x "$binary" ]; then
    echo "fuzz.sh: no fuzz target $target" >&2
    exit 2
  fi
  options=(-timeout=10 -max_len="$(max_len_for "$target")" -print_final_stats=1
           -artifact_prefix="$build/artifacts/$target-")
  if [ -n "$long_seconds" ]; then
    # New inputs go to the first folder: the scratch corpus, kept between runs.
    work=$build/corpus-work/$target
    mkdir -p "$work"
    options+=(-max_total_time="$long_seconds" "$work")
    echo "== $target: $long_seconds seconds into build-fuzz/corpus-work/$target"
  else
    # A fresh folder for what this run finds, so the committed seeds stay as they are.
    work=$scratch/corpus-$target
    mkdir -p "$work"
    options+=(-runs=20000 -max_total_time=40 -seed=1 "$work")
    echo "== $target: 20000 runs from fuzz/corpus/$target"
  fi
  if [ -d "$seeds" ]; then options+=("$seeds"); fi

  log=$scratch/$target.log
  status=0
  TMPDIR=$scratch LOCPATH=$locales \
  ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}" \
  UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}" \
    "$binary" "${options[@]}" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+[[:space:]]+(INITED|DONE)|Done [0-9]+ runs|stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb))' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "!! $target failed (exit $status):" >&2
    grep -vE '^(#[0-9]+|INFO:|MS:|base unit:|0x)' "$log" | tail -n 60 >&2
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "== fuzzing failed: ${failed[*]} (inputs in build-fuzz/artifacts/)" >&2
  exit 1
fi
echo "== all fuzz targets ran clean: ${targets[*]}"
