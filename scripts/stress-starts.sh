#!/usr/bin/env bash
# Runs whole-program scenarios many times, several at once, to catch a start
# or a session that ends on its own now and then. Core dumps are kept (where
# the system lets this script say where they go) and each one is opened in
# gdb for its backtrace.
#
#   scripts/stress-starts.sh RUNDIR OUTDIR RUNS SLOTS SCENARIO...
#
# RUNDIR holds the built orbelune (build-ci/src/app, say), SCENARIO names a
# script of tests/e2e (first_start, keyboard...). OUTDIR/summary.txt counts
# the runs; a failed run keeps its whole output in OUTDIR/failed/.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
run=$1 out=$2 runs=$3 slots=$4
shift 4
mkdir -p "$out/failed" "$out/cores"
chmod 1777 "$out/cores"
ulimit -c unlimited
if [ -w /proc/sys/kernel/core_pattern ]; then
  old_pattern=$(cat /proc/sys/kernel/core_pattern)
  echo "$out/cores/core.%e.%p.%t" >/proc/sys/kernel/core_pattern
  trap 'echo "$old_pattern" >/proc/sys/kernel/core_pattern' EXIT
else
  echo "core_pattern is not writable: cores land where the system puts them" >&2
fi

one() { # scenario index
  local dir=$out/runs/$1-$2 start=$(date +%s%3N) status
  bash "$here/tests/e2e/$1.sh" "$run" "$dir" >"$dir.log" 2>&1
  status=$?
  printf '%s %s %d %d\n' "$1" "$2" "$status" "$(($(date +%s%3N) - start))" >>"$out/results.txt"
  if [ "$status" -eq 0 ]; then
    rm -rf "$dir" "$dir.log"
  else
    mv "$dir" "$dir.log" "$out/failed/" 2>/dev/null
  fi
}

mkdir -p "$out/runs"
: >"$out/results.txt"
for i in $(seq 1 "$runs"); do
  for scenario in "$@"; do
    while [ "$(jobs -rp | wc -l)" -ge "$slots" ]; do sleep 0.2; done
    one "$scenario" "$i" &
  done
done
wait

for core in "$out"/cores/core.*; do
  [ -e "$core" ] || continue
  gdb -batch -ex 'thread apply all bt' "$run/orbelune" "$core" >"$core.bt.txt" 2>&1
done
{
  for scenario in "$@"; do
    awk -v s="$scenario" '$1 == s { n++; if ($3 != 0) f++; t += $4 }
      END { printf "%s: %d runs, %d failed, mean %.1f s\n", s, n, f, n ? t / n / 1000 : 0 }' \
      "$out/results.txt"
  done
  echo "cores: $(find "$out/cores" -name 'core.*' ! -name '*.bt.txt' | wc -l)"
} | tee "$out/summary.txt"
