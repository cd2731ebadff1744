#!/usr/bin/env bash
# Plays one whole session of the real program on a virtual display and keeps
# what it wrote after each step, to compare two builds byte for byte:
#   scripts/record-session.sh OUTDIR [RUNDIR]
#   diff -r OUT-BEFORE/files OUT-AFTER/files
# First start choosing French, a search, a date without a text, a print,
# a change to English, a search and a print there, Quit.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$root/tests/e2e/lib.sh"
out=$(realpath -m "$1")
run=${2:-$root/build/run}
keep=$out.files
rm -rf "$keep"
mkdir -p "$keep"

step=0
keep_files() {
  local f
  step=$((step + 1))
  mkdir -p "$keep/$step-$1"
  for f in Langue.dat Texte.txt Texte2.txt; do
    [ -f "$E2E_WORK/$f" ] && cp "$E2E_WORK/$f" "$keep/$step-$1/"
  done
  if [ -f "$E2E_WORK/Texte.pdf" ]; then
    pdftotext -layout "$E2E_WORK/Texte.pdf" "$keep/$step-$1/Texte.pdf.txt"
    pdfinfo "$E2E_WORK/Texte.pdf" | grep -E '^(Pages|Page size):' >"$keep/$step-$1/Texte.pdf.info"
    rm -f "$E2E_WORK/Texte.pdf"
  fi
  return 0
}

e2e_require pdftotext
e2e_session "$out" "$run"
e2e_start
e2e_click_ok
e2e_wait_splash_then_main
keep_files first-start
e2e_click_button 2 intro
e2e_type_date "12/05"
e2e_until 5 grep -q Peuplier "$E2E_WORK/Texte.txt" || e2e_fail "no portrait for 12/05"
keep_files search-fr
e2e_click_button 2 result
e2e_type_date "31/02"
e2e_wait message 5
e2e_dismiss_message
keep_files no-text
e2e_type_date "21/03"
sleep 0.5
e2e_click_button 8 result
e2e_wait message 20
e2e_dismiss_message
keep_files print-fr
e2e_click_button 12 result
e2e_choose_language 2
e2e_wait main 10
sleep 0.5
keep_files english
e2e_click_button 2 intro
e2e_type_date "24/12"
sleep 0.5
e2e_click_button 8 result
e2e_wait message 20
e2e_dismiss_message
keep_files print-en
e2e_click_button 10 result
e2e_wait_exit 10
keep_files quit
echo "status $E2E_APP_STATUS" >"$keep/status"
echo "kept in $keep"
