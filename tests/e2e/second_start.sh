#!/usr/bin/env bash
# A second start in the same folder, during the splash and while the main
# window is minimised: it touches no file, opens no window, ends with status
# 0 and brings the running program's window back. After the first one is
# killed with -9, its lock does not block the next start.
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
run=$1 out=$2

e2e_require
e2e_session "$out" "$run" "Français"
e2e_start
first=$E2E_APP_PID
e2e_wait splash 15
e2e_until 5 test -s "$E2E_WORK/Texte.txt" || e2e_fail "the first start wrote no Texte.txt"

# Starts a second program in the folder and checks that it changes nothing
# and shows no window of its own.
e2e_second_start() {
  local pid i before after
  before=$(ls -l --time-style=full-iso "$E2E_WORK" | md5sum)
  cp "$E2E_WORK/Texte.txt" "$E2E_TMP/texte-before"
  (cd "$E2E_WORK" && exec ./orbelune) >"$E2E_TMP/logs/second.log" 2>&1 &
  pid=$!
  for i in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    [ -z "$(xdotool search --pid "$pid" 2>/dev/null)" ] || e2e_fail "the second start opened a window"
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && e2e_fail "the second start is still running after 10 s"
  wait "$pid" && status=0 || status=$?
  [ "$status" -eq 0 ] || e2e_fail "the second start ended with status $status: $(cat "$E2E_TMP/logs/second.log")"
  cmp -s "$E2E_WORK/Texte.txt" "$E2E_TMP/texte-before" || e2e_fail "the second start changed Texte.txt"
  after=$(ls -l --time-style=full-iso "$E2E_WORK" | md5sum)
  [ "$before" = "$after" ] || e2e_fail "the second start changed the working folder"
  e2e_running || e2e_fail "the first program ended after the second start"
  e2e_log "second start ended at once, status 0, nothing touched"
}

e2e_second_start
[ -n "$(e2e_find splash)" ] || e2e_fail "the splash is gone after the second start"

e2e_wait main 40
main=$E2E_ID
xdotool windowminimize --sync "$main" 2>/dev/null || xdotool windowminimize "$main"
e2e_wait main 5 gone
e2e_second_start
e2e_wait main 5
[ "$E2E_ID" = "$main" ] || e2e_fail "another main window came up"
e2e_until 5 test "$(xdotool getactivewindow 2>/dev/null)" = "$main" ||
  e2e_fail "the main window came back without the keyboard"
e2e_shot 01-brought-back

kill -KILL "$first"
e2e_wait_exit 5
[ -e "$E2E_WORK/.orbelune.lock" ] || e2e_fail "the killed program left no lock to test"
E2E_SPLASH_SEEN_MS=
e2e_start
e2e_wait_splash_then_main 02-after-kill
e2e_menu 10 intro
e2e_wait_exit 10
[ "$E2E_APP_STATUS" -eq 0 ] || e2e_fail "Quit ended the program with status $E2E_APP_STATUS"
[ ! -e "$E2E_WORK/.orbelune.lock" ] || e2e_fail "the lock stays after Quit"
e2e_log "passed"
