#!/usr/bin/env bash
# Fails when a test label is neither run by the package build (debian/rules'
# test_labels) nor named below as one it cannot run: a new label would
# otherwise drop its tests from every package build without a word.
#   scripts/check-package-labels.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: check-package-labels.sh BUILD_DIR}
# e2e needs a display and a window manager, install builds the package
# itself, fuzz needs clang, soak takes minutes, style needs the git tree.
cannot="e2e install fuzz soak style"
run=$(sed -n 's/^test_labels = \^(\(.*\))\$\$$/\1/p' debian/rules | tr '|' ' ')
if [[ -z $run ]]; then
  echo "debian/rules: no test_labels line found" >&2
  exit 1
fi
missing=0
while read -r label; do
  [[ -z $label ]] && continue
  if [[ " $run $cannot " != *" $label "* ]]; then
    echo "label '$label' is neither in debian/rules' test_labels nor excluded here" >&2
    missing=1
  fi
done < <(ctest --test-dir "$build" --print-labels | sed -n 's/^  //p')
exit $missing
