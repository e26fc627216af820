#!/usr/bin/env bash
# Configures and builds one build folder: build.sh <folder> [cmake options...] [-- targets...]
# Warnings are errors when CI=true.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
options=()
targets=()
while [ $# -gt 0 ]; do
  if [ "$1" = "--" ]; then shift; targets=("$@"); break; fi
  options+=("$1"); shift
done
if [ "${CI:-}" = true ]; then options+=(-DRUNGLE_WERROR=ON); fi
cmake -S "$root" -B "$root/$dir" "${options[@]}" >/dev/null
if [ ${#targets[@]} -eq 0 ]; then
  cmake --build "$root/$dir" -j"$(nproc)"
else
  cmake --build "$root/$dir" -j"$(nproc)" --target "${targets[@]}"
fi
