#!/usr/bin/env bash
# Fails when a C++ file differs from what .clang-format makes of it.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null 2>&1; then
  echo "SKIP: clang-format is missing (scripts/setup.sh --tests installs it)"
  exit 77
fi
files=()
while IFS= read -r -d '' f; do files+=("$f"); done < <(
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then git ls-files -z -- '*.cpp' '*.h'
  else find src tests tools bench -name '*.cpp' -print0 -o -name '*.h' -print0; fi)
clang-format --dry-run -Werror "${files[@]}"
echo "${#files[@]} files formatted as .clang-format says"
