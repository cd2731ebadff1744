#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --tests
bash scripts/build.sh -DORBELUNE_WERROR=ON -DBUILD_TESTING=ON
cd build
ctest --output-on-failure -j2 "$@"
