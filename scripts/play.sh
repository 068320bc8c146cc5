#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec ./build/release/src/gallows "$@"
