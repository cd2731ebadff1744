#!/usr/bin/env bash
# The keyboard alone: after the splash the main window has the keyboard; in
# the chooser Return in the text field does nothing, Tab then Return (or
# Space) on OK confirms, and the main window comes back with the keyboard;
# after a new search Tab reaches the date box; Ctrl+N and Ctrl+Q work as
# their menu items.
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
run=$1 out=$2

e2e_require
e2e_session "$out" "$run" "English"
e2e_start
e2e_wait_splash_then_main

e2e_expect_active() { # kind
  local id active
  id=$(e2e_find "$1")
  [ -n "$id" ] || e2e_fail "no $1 on screen"
  e2e_until 5 test "$(xdotool getactivewindow 2>/dev/null)" = "$id" || {
    active=$(xdotool getactivewindow 2>/dev/null || echo none)
    e2e_fail "the $1 ($id) does not have the keyboard: the active window is $active"
  }
  e2e_log "the $1 has the keyboard"
}
e2e_expect_active main

# Language by the keyboard: Return in the field, then Tab and Return on OK.
e2e_click_button 12 intro
e2e_wait chooser 5
e2e_expect_active chooser
xdotool key Return
sleep 1
[ -n "$(e2e_find chooser)" ] || e2e_fail "Return in the text field confirmed the chooser"
printf 'English\r\n' >"$E2E_TMP/english"
e2e_same Langue.dat "$E2E_TMP/english"
xdotool key Tab Return
e2e_wait chooser 10 gone
printf 'Fran\xe7ais\r\n' >"$E2E_TMP/french"
e2e_same Langue.dat "$E2E_TMP/french"
e2e_wait main 10
e2e_expect_active main
e2e_shot 01-back-from-chooser

# The same with Space.
e2e_click_button 12 intro
e2e_wait chooser 5
e2e_expect_active chooser
xdotool key Tab space
e2e_wait chooser 10 gone
e2e_wait main 10
e2e_expect_active main

# A new search, then Tab to the date box and a date typed there.
e2e_click_button 2 intro
sleep 0.5
xdotool key Tab
xdotool type --delay 60 "12/05"
xdotool key Return
e2e_expected_row Orbe.mdq 05 12 "$E2E_TMP/row"
e2e_same Texte.txt "$E2E_TMP/row"
e2e_shot 02-result

# The menu's keys: Ctrl+N is a new search, its box takes the next date.
xdotool key ctrl+n
sleep 0.5
xdotool type --delay 60 "01/01"
xdotool key Return
e2e_expected_row Orbe.mdq 01 01 "$E2E_TMP/row"
e2e_until 5 cmp -s "$E2E_WORK/Texte.txt" "$E2E_TMP/row" || e2e_fail "Ctrl+N then 01/01 did not show that date"
e2e_log "Ctrl+N started a new search"

# Ctrl+Q quits, as the menu's Quit does.
xdotool key ctrl+q
e2e_wait_exit 10
[ "$E2E_APP_STATUS" -eq 0 ] || e2e_fail "Ctrl+Q ended the program with status $E2E_APP_STATUS"
e2e_log "passed"
