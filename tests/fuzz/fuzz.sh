#!/usr/bin/env bash
# The fuzz tests' driver.
#   fuzz.sh build [CLANGXX]     configures build-fuzz/ (the fuzz preset, once) and
#                               builds the fuzz targets there
#   fuzz.sh run TARGET SECONDS  runs TARGET from the seed corpus for SECONDS
# Inputs found along the way are kept in build-fuzz/corpus/, and an input
# that fails in build-fuzz/artifacts/, named after its target.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$root/build-fuzz"
targets=(fuzz_workingfiles fuzz_lineoutput fuzz_cp1252)

case "${1:-}" in
build)
  clangxx="${2:-clang++}"
  if [ ! -f "$build/CMakeCache.txt" ]; then
    (cd "$root" && cmake --preset fuzz -DCMAKE_CXX_COMPILER="$clangxx")
  fi
  cmake --build "$build" -j2 --target "${targets[@]}"
  ;;
run)
  target="$2"
  seconds="$3"
  corpus="$build/corpus/$target"
  artifacts="$build/artifacts"
  mkdir -p "$corpus" "$artifacts"
  export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
  # The working-files target writes and syncs a file for every input.
  if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
  fi
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  # New inputs go to the first folder; the committed seeds are only read.
  exec "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/$target-" \
    "$corpus" "$root/tests/fuzz/corpus/$target"
  ;;
*)
  echo "usage: $0 build [CLANGXX] | run TARGET SECONDS" >&2
  exit 2
  ;;
esac
