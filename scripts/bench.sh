#!/usr/bin/env bash
# Measures Orbelune against its floor and its peers: builds the benchmarks in
# Release into build-bench/, then prints one Markdown table. Extra arguments
# go to the runner (--runs N, --only startup,search,print).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --tests

# The peers of the print job: enscript and Ghostscript's ps2pdf.
if ! command -v enscript >/dev/null 2>&1 || ! command -v ps2pdf >/dev/null 2>&1; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
  fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends enscript ghostscript
fi

cmake --preset bench >/dev/null
cmake --build --preset bench -j"$(nproc)"

runtime="$(mktemp -d)"
trap 'rm -rf "$runtime"' EXIT
echo
echo "Machine: $(nproc) cores, $(lscpu | sed -n 's/^Model name: *//p' | head -1)"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" build-bench/bench/orbelune_bench "$@"
