#!/usr/bin/env bash
# Sets up the machine, builds the program into build/ (or the folder given as $1; further
# arguments go to CMake), then builds the demo gallery with lumivo-cli and prints the path of its
# index page as the last line.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
dir=${1:-build}
shift || true
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$dir"
LUMIVO_BUILD_DIR=$dir bash examples/build-demo.sh
