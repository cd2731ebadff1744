#!/usr/bin/env bash
# First start without Langue.dat: the background and the language chooser
# come up; OK stores "Français"; the splash runs its ten seconds; the main
# window comes up in French with the introduction in Texte.txt. Ends with
# the Quit item of the menu.
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
run=$1 out=$2

e2e_require
e2e_session "$out" "$run"
e2e_start

e2e_wait chooser 20
e2e_wait background 5
[ -z "$(e2e_find main)" ] || e2e_fail "a main window is shown before a language is chosen"
[ -z "$(e2e_find splash)" ] || e2e_fail "the splash stays on screen behind the chooser"
[ ! -e "$E2E_WORK/Langue.dat" ] || e2e_fail "Langue.dat exists before the choice"
e2e_shot 01-chooser

e2e_click_ok
printf 'Fran\xe7ais\r\n' >"$E2E_TMP/langue"
e2e_wait splash 10
e2e_same Langue.dat "$E2E_TMP/langue"
[ "$(stat -c %s "$E2E_WORK/Langue.dat")" -eq 10 ] || e2e_fail "Langue.dat is not 10 bytes"
[ -n "$(e2e_find background)" ] || e2e_fail "the background is gone during the splash"
[ -z "$(e2e_find main)" ] || e2e_fail "the main window is shown during the splash"

e2e_wait_splash_then_main 02-splash
if [ "$E2E_SPLASH_MS" -lt 8000 ] || [ "$E2E_SPLASH_MS" -gt 30000 ]; then
  e2e_fail "the splash lasted ${E2E_SPLASH_MS} ms, not about ten seconds"
fi
[ -z "$(e2e_find background)" ] || e2e_fail "the background stays beside the main window"
e2e_shot 03-main-french
e2e_with_crlf Sylve.tnx "$E2E_TMP/intro"
e2e_same Texte.txt "$E2E_TMP/intro"

e2e_menu 10 intro
e2e_wait_exit 10
[ "$E2E_APP_STATUS" -eq 0 ] || e2e_fail "Quit ended the program with status $E2E_APP_STATUS"
e2e_log "passed"
