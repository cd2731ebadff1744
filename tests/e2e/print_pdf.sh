#!/usr/bin/env bash
# Printing with no printer: each print lands in Texte.pdf, a message says so,
# and the pages follow the print rules for Texte.txt; Texte2.txt logs every
# printed piece. First the introduction (its last line with tabs) from the
# menu, then a text of 112 pieces (two full pages and the empty third one
# that follows them) from the toolbar. Ends with the Quit button.
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
run=$1 out=$2

e2e_require pdftotext pdfinfo
e2e_session "$out" "$run" "Français"
# Run in place, the program keeps its print beside itself, not here.
mkdir -p "$HOME/Documents"
# A longer text for 29/02 than any tree's, to fill pages.
python3 "$E2E_LIB_DIR/textsdb.py" fixture "$E2E_WORK/Orbe.mdq" 02 29 --pieces 112
# A last line of the introduction with tabs, each one character of the font.
python3 - "$E2E_WORK/Sylve.tnx" <<'EOF'
import sys
data = open(sys.argv[1], "rb").read()
if data and not data.endswith(b"\r\n"):
    data += b"\r\n"
data += (b"Le gui\tet le houx, le if et le buis ont ici un an de plus, et le bouleau\taussi,"
         b" au premier jour de l'an.")
open(sys.argv[1], "wb").write(data)
EOF
e2e_start
e2e_wait_splash_then_main

check_print() { # name
  e2e_wait message 20
  e2e_shot "$1-message"
  [ -f "$E2E_WORK/Texte.pdf" ] || e2e_fail "no Texte.pdf after printing"
  pdfinfo "$E2E_WORK/Texte.pdf" | grep -E '^(Pages|Page size):'
  python3 "$E2E_LIB_DIR/printrules.py" check --texte "$E2E_WORK/Texte.txt" \
    --log "$E2E_WORK/Texte2.txt" --pdf "$E2E_WORK/Texte.pdf" || e2e_fail "the $1 print breaks the rules"
  mv "$E2E_WORK/Texte.pdf" "$E2E_OUT/$1.pdf"
  cp "$E2E_WORK/Texte2.txt" "$E2E_OUT/$1-Texte2.txt"
  e2e_dismiss_message
}

e2e_menu 6 intro
check_print 01-intro
[ "$(pdfinfo "$E2E_OUT/01-intro.pdf" | awk '/^Pages:/ { print $2 }')" -eq 1 ] ||
  e2e_fail "the introduction does not print on one page"

e2e_click_button 2 intro
e2e_type_date "29/02"
e2e_expected_row Orbe.mdq 02 29 "$E2E_TMP/long"
e2e_same Texte.txt "$E2E_TMP/long"
e2e_click_button 8 result
check_print 02-long
[ "$(pdfinfo "$E2E_OUT/02-long.pdf" | awk '/^Pages:/ { print $2 }')" -eq 3 ] ||
  e2e_fail "112 pieces do not print on three pages"

[ -z "$(ls -A "$HOME/Documents")" ] || e2e_fail "the print went into the documents folder"
e2e_click_button 10 result
e2e_wait_exit 10
[ "$E2E_APP_STATUS" -eq 0 ] || e2e_fail "Quit ended the program with status $E2E_APP_STATUS"
e2e_log "passed"
