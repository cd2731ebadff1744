#!/usr/bin/env bash
# The other commands of the main window: Language round trip to English (no
# splash, no background), Read Me and Tavrel Site with the help viewer and
# the browser replaced by recorders, then the Quit button.
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
run=$1 out=$2 site=$3

e2e_require
e2e_session "$out" "$run" "Français"
e2e_record_launchers
e2e_start
e2e_wait_splash_then_main
e2e_shot 01-main-french

e2e_click_button 12 intro
e2e_wait chooser 5
e2e_wait main 5 gone
[ -z "$(e2e_find background)" ] || e2e_fail "the background came back with the chooser"
e2e_shot 02-chooser
e2e_choose_language 2
e2e_wait main 10
[ -z "$(e2e_find splash)$(e2e_find background)" ] || e2e_fail "the splash or the background came back"
[ -z "$(e2e_find chooser)" ] || e2e_fail "the chooser stays after OK"
printf 'English\r\n' >"$E2E_TMP/langue"
e2e_same Langue.dat "$E2E_TMP/langue"
e2e_with_crlf SylveEng.tnx "$E2E_TMP/intro"
e2e_same Texte.txt "$E2E_TMP/intro"
e2e_shot 03-main-english
e2e_menu_open
e2e_shot 04-menu-english
xdotool key Escape
sleep 0.3

e2e_click_button 4 intro
e2e_until 5 test -s "$E2E_TMP/xchm.args" || true
[ "$(e2e_launched xchm)" = "$E2E_WORK/SylveEng.Chm" ] ||
  e2e_fail "Read Me started xchm with '$(e2e_launched xchm)'"
e2e_menu 4 intro
e2e_until 5 test -s "$E2E_TMP/xdg-open.args" || true
[ "$(e2e_launched xdg-open)" = "$site" ] ||
  e2e_fail "Tavrel Site started xdg-open with '$(e2e_launched xdg-open)'"
e2e_running || e2e_fail "the program ended after the help and web commands"
e2e_shot 05-after-help-and-web

e2e_click_button 10 intro
e2e_wait_exit 10
[ "$E2E_APP_STATUS" -eq 0 ] || e2e_fail "Quit ended the program with status $E2E_APP_STATUS"
e2e_log "passed"
