#!/usr/bin/env bash
# Builds everything a second time with AddressSanitizer (LeakSanitizer
# included) and UndefinedBehaviorSanitizer into build-asan/, then runs the
# tests there; the whole-program, install, fuzz and style tests are left to the
# main run. Extra arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --tests

generator=()
if command -v ninja >/dev/null 2>&1; then
  generator=(-G Ninja)
fi
if [ ! -f build-asan/CMakeCache.txt ]; then
  cmake -S . -B build-asan "${generator[@]}" -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer"
fi
cmake --build build-asan -j"$(nproc)"

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cd build-asan
ctest --output-on-failure -j2 -LE 'e2e|install|fuzz|style' "$@"
