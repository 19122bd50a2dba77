#!/usr/bin/env bash
# Sets up, builds and starts Skyduel. Extra arguments go to the game
# (for example --windowed, or --room StageVesk1).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target skyduel
exec ./build/skyduel "$@"
