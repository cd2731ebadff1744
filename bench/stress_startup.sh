#!/usr/bin/env bash
# Starts the program up to its splash again and again while every core is
# kept busy, and counts the starts that fail. Not part of the test suite: a
# thousand starts take ten minutes or more.
#
#   bench/stress_startup.sh [STARTS] [PROGRAM...]
#
# PROGRAM is the benchmarks' start-up child (build-bench/bench/
# bench_startup_orbelune unless given; scripts/bench.sh builds it): the
# program's own start, offscreen, in a copy of the delivered files, which
# exits once the splash is up, or with status 1 and the failure's message.
# Several programs (two builds, say) take turns, each STARTS times.
set -euo pipefail
cd "$(dirname "$0")/.."
starts=${1:-1000}
shift || true
programs=("$@")
[ ${#programs[@]} -gt 0 ] || programs=(build-bench/bench/bench_startup_orbelune)
run=build-bench/run
for p in "${programs[@]}"; do
  [ -x "$p" ] || { echo "no $p: build it with scripts/bench.sh" >&2; exit 2; }
done
declare -A path
for p in "${programs[@]}"; do path[$p]=$(realpath "$p"); done
[ -f "$run/Orbe.mdq" ] || { echo "no $run/Orbe.mdq: build it with scripts/bench.sh" >&2; exit 2; }

work=$(mktemp -d)
load=()
cleanup() {
  local pid
  for pid in "${load[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime"
mkdir "$work/files"
cp "$run"/Orbe.mdq "$run"/OrbeEng.mdq "$run"/Sylve.tnx "$run"/SylveEng.tnx "$work/files/"
printf 'Fran\xe7ais\r\n' >"$work/files/Langue.dat"

# The load: one busy loop a core.
for _ in $(seq "$(nproc)"); do
  (while :; do :; done) &
  load+=($!)
done

declare -A failed
for p in "${programs[@]}"; do failed[$p]=0; done
: >"$work/messages"
t0=$SECONDS
for ((i = 1; i <= starts; i++)); do
  for p in "${programs[@]}"; do
    t=$EPOCHREALTIME
    if ! (cd "$work/files" && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" \
      "${path[$p]}") >/dev/null 2>"$work/err"; then
      failed[$p]=$((failed[$p] + 1))
      printf '%s: %s\n' "$p" "$(tr '\n' ' ' <"$work/err" | cut -c1-300)" >>"$work/messages"
    fi
    # Wall time of the whole process, start to exit, in milliseconds.
    echo "$(((${EPOCHREALTIME/./} - ${t/./}) / 1000))" >>"$work/times-${path[$p]//\//_}"
  done
  if ((i % 100 == 0)); then
    echo "$i starts each ($((SECONDS - t0)) s)" >&2
  fi
done

echo "Starts to the splash under load ($(nproc) busy loops), $starts each:"
for p in "${programs[@]}"; do
  echo "  $p: ${failed[$p]} failed, process $(sort -n "$work/times-${path[$p]//\//_}" |
    awk '{ t[NR] = $1 } END { printf "median %d ms, 90th percentile %d ms", t[int((NR + 1) / 2)], t[int(NR * 0.9)] }')"
done
if [ -s "$work/messages" ]; then
  echo "Failures:"
  sort "$work/messages" | uniq -c | sort -rn | head -20
fi
