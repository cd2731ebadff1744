#!/usr/bin/env bash
# A second start in the same folder, during the splash and while the main
# window is minimised: it touches no file, opens no window, ends with status
# 0 and brings the running program's window back. When the first one does
# not answer, a message says so. After the first one is killed with -9, its
# lock does not block the next start.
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
# and shows no window of its own (none but its message, with "message"),
# and its status.
e2e_second_start() { # [message]
  local mode=${1:-} pid i before after status expected=0 windows
  before=$(ls -l --time-style=full-iso "$E2E_WORK" | md5sum)
  cp "$E2E_WORK/Texte.txt" "$E2E_TMP/texte-before"
  (cd "$E2E_WORK" && exec ./orbelune) >"$E2E_TMP/logs/second.log" 2>&1 &
  pid=$!
  for i in $(seq 1 150); do
    kill -0 "$pid" 2>/dev/null || break
    windows=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true)
    if [ -n "$windows" ]; then
      [ "$mode" = message ] || e2e_fail "the second start opened a window"
      e2e_shot 02-no-answer
      e2e_dismiss_message
      expected=1
    fi
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && e2e_fail "the second start is still running after 15 s"
  wait "$pid" && status=0 || status=$?
  [ "$mode" != message ] || [ "$expected" -eq 1 ] || e2e_fail "no message said the first one does not answer"
  [ "$status" -eq "$expected" ] ||
    e2e_fail "the second start ended with status $status: $(cat "$E2E_TMP/logs/second.log")"
  cmp -s "$E2E_WORK/Texte.txt" "$E2E_TMP/texte-before" || e2e_fail "the second start changed Texte.txt"
  after=$(ls -l --time-style=full-iso "$E2E_WORK" | md5sum)
  [ "$before" = "$after" ] || e2e_fail "the second start changed the working folder"
  e2e_running || e2e_fail "the first program ended after the second start"
  e2e_log "second start ended, status $status, nothing touched"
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

# A first program that does not answer (stopped): the second one says so.
kill -STOP "$first"
e2e_second_start message
kill -CONT "$first"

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
