#!/usr/bin/env bash
# Sets up, builds and starts the game from the build folder, where its data files sit.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" build -- rungle rungle_data
cd "$root/build/bin"
exec ./rungle
