#!/usr/bin/env bash
# The taskbar and the window buttons under a window manager (the third
# argument, openbox unless given): one entry for the program at a time,
# the chooser's on a first start and the main window's afterwards, none for
# the background or the splash; the chooser offers neither minimising nor
# maximising where the window manager says what it offers (openbox still
# offers minimising).
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
run=$1 out=$2
export E2E_WM=${3:-openbox}

e2e_require "$E2E_WM"
e2e_session "$out" "$run"

# The program's windows the window manager manages, and those of them
# with a taskbar entry: ids and names.
managed() {
  local id
  for id in $(xprop -root _NET_CLIENT_LIST | sed -n 's/.*# //p' | tr -d ','); do
    xprop -id "$id" WM_CLASS 2>/dev/null | grep -q '"orbelune"' || continue
    echo "$id $(xprop -id "$id" _NET_WM_STATE | sed -n 's/.*= //p' | tr -d ' ') $(xdotool getwindowname "$id")"
  done
}
entries() { managed | awk '$2 !~ /_NET_WM_STATE_SKIP_TASKBAR/ { print $3 }' | sort | tr '\n' ' '; }
expect_entries() { # stage names...
  local stage=$1 want got i
  shift
  want="$* "
  [ $# -gt 0 ] || want=
  for i in $(seq 1 25); do
    got=$(entries)
    [ "$got" = "$want" ] && break
    sleep 0.2
  done
  echo "$E2E_WM $stage: taskbar entries: ${got:-none}" >>"$E2E_OUT/taskbar.txt"
  managed | sed "s/^/  /" >>"$E2E_OUT/taskbar.txt"
  [ "$got" = "$want" ] || e2e_fail "$stage: taskbar entries '${got}', not '${want}' under $E2E_WM"
  e2e_log "$stage: taskbar entries: ${got:-none}"
}

e2e_start
e2e_wait chooser 20
chooser=$E2E_ID
expect_entries chooser Language
actions=$(xprop -id "$chooser" _NET_WM_ALLOWED_ACTIONS 2>/dev/null | sed -n 's/.*= //p')
echo "$E2E_WM chooser: allowed actions: ${actions:-not said}" >>"$E2E_OUT/taskbar.txt"
e2e_log "chooser: allowed actions: ${actions:-not said}"
if [ -n "$actions" ] && grep -q 'MAXIMIZE' <<<"$actions"; then
  e2e_fail "the chooser may be maximised under $E2E_WM: $actions"
fi
# openbox offers minimising to every window, whatever the hints: the
# program brings the chooser back at once (outer_size.sh checks that).
if grep -q 'MINIMIZE' <<<"$actions" && [ "$E2E_WM" != openbox ]; then
  e2e_fail "the chooser may be minimised under $E2E_WM: $actions"
fi
e2e_click_ok
e2e_wait splash 10
expect_entries splash
e2e_wait main 30
e2e_wait splash 10 gone
expect_entries main Orbelune
e2e_log "passed"
