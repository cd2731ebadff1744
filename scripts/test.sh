#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors in build-ci/ (the
# "ci" preset, so build/ keeps its own settings), and runs every test.
# Extra arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --tests
bash scripts/build.sh --preset ci
ctest --preset ci "$@"
