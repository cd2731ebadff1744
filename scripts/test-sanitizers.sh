#!/usr/bin/env bash
# Builds everything a second time with AddressSanitizer (LeakSanitizer
# included) and UndefinedBehaviorSanitizer into build-asan/, then runs the
# tests there; the whole-program, install, fuzz and style tests are left to the
# main run. Extra arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --tests

bash scripts/build.sh --preset asan

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --preset asan "$@"
