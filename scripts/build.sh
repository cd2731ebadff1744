#!/usr/bin/env bash
# Configures and builds one of the CMake presets (CMakePresets.json): "run"
# by default, the program and its delivered files in build/ (which land in
# build/run/). Extra arguments go to the configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=run
if [ "${1:-}" = "--preset" ]; then
  preset=$2
  shift 2
fi
cmake --preset "$preset" "$@" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)"
