#!/usr/bin/env bash
# Extracts the texts of the code into every language's catalogue:
#   scripts/update-translations.sh [FOLDER]
# FOLDER (default translations/) holds orbelune_CODE.ts for each language of
# src/base/languages.txt. A text new in the code comes in unfinished, to be
# translated (Qt Linguist, or the <translation> by hand); one gone from the
# code goes. The catalogues test runs this on a copy and fails on any change.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/translations}
lupdate=$(command -v lupdate || true)
[ -n "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || { echo "lupdate is missing: install qt6-l10n-tools" >&2; exit 1; }
codes=$(grep -v '^#' "$root/src/base/languages.txt" | grep . | cut -d'|' -f1)
for code in $codes; do
  # No line numbers: a catalogue changes with its texts, not with the code around them.
  "$lupdate" -silent -locations none -no-obsolete -source-language en -target-language "$code" \
    "$root/src" -ts "$out/orbelune_$code.ts"
done
