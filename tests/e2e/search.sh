#!/usr/bin/env bash
# A normal start in English, then searches: a date without a text and an
# entry with an apostrophe each bring a message and leave Texte.txt alone;
# 12/05 gives the Poplar portrait. Ends with the window's close box.
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
run=$1 out=$2

e2e_require
e2e_session "$out" "$run" English
e2e_start
e2e_wait_splash_then_main 01-splash-english
e2e_shot 02-main-english
e2e_with_crlf SylveEng.tnx "$E2E_TMP/intro"
e2e_same Texte.txt "$E2E_TMP/intro"

e2e_click_button 2 intro
e2e_shot 03-entry

for entry in "31/02" "12/0'"; do
  e2e_type_date "$entry"
  e2e_wait message 5
  e2e_shot "04-no-text-$([ "$entry" = 31/02 ] && echo date || echo apostrophe)"
  e2e_running || e2e_fail "the program ended after '$entry'"
  e2e_same Texte.txt "$E2E_TMP/intro"
  e2e_dismiss_message
  [ -n "$(e2e_find main)" ] || e2e_fail "the main window is gone after '$entry'"
done

e2e_expected_row OrbeEng.mdq 05 12 "$E2E_TMP/poplar"
head -1 "$E2E_TMP/poplar" | grep -q '^Poplar' || e2e_fail "the 12/05 row of OrbeEng.mdq is not the Poplar"
e2e_type_date "12/05"
e2e_same Texte.txt "$E2E_TMP/poplar"
[ -z "$(e2e_find message)" ] || e2e_fail "a message came with the Poplar portrait"
e2e_shot 05-result-poplar

e2e_close_main
e2e_wait_exit 10
[ "$E2E_APP_STATUS" -eq 0 ] || e2e_fail "the close box ended the program with status $E2E_APP_STATUS"
e2e_log "passed"
