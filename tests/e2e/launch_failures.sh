#!/usr/bin/env bash
# A help viewer and a browser that start and fail at once (xchm on a file it
# cannot read, xdg-open with nothing to open the address): each failure is
# told in a message window and the program keeps running. Without the
# compiled help, Read Me opens the HTML help in the browser. A browser that
# keeps running is not reported, and outlives the program.
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
run=$1 out=$2 site=$3

e2e_require
e2e_session "$out" "$run" "English"

# Stand-ins first on PATH: each records its arguments and its process id,
# then does what its .does file says.
for name in xchm xdg-open; do
  cat >"$E2E_TMP/bin/$name" <<EOF
#!/bin/sh
printf '%s\n' "\$*" >>"$E2E_TMP/$name.args"
echo \$\$ >"$E2E_TMP/$name.pid"
. "$E2E_TMP/$name.does"
EOF
  chmod +x "$E2E_TMP/bin/$name"
done
export PATH=$E2E_TMP/bin:$PATH
echo 'exit 2' >"$E2E_TMP/xchm.does"
echo 'exit 3' >"$E2E_TMP/xdg-open.does"
last_args() { tail -n 1 "$E2E_TMP/$1.args" 2>/dev/null; }
calls() { wc -l <"$E2E_TMP/$1.args" 2>/dev/null || echo 0; }

e2e_start
e2e_wait_splash_then_main

# Told, and the program goes on: a message over the main window, which stays.
told() { # what
  e2e_wait message 15
  e2e_shot "$1"
  e2e_dismiss_message
  e2e_running || e2e_fail "the program ended after $1"
  [ -n "$(e2e_find main)" ] || e2e_fail "the main window is gone after $1"
}

e2e_click_button 4 intro
told 01-help-viewer-failed
[ "$(last_args xchm)" = "$E2E_WORK/SylveEng.Chm" ] || e2e_fail "Read Me started xchm with '$(last_args xchm)'"
grep -q 'xchm failed with status 2' "$E2E_TMP/logs/orbelune.log" ||
  e2e_fail "the log does not say that xchm failed"

e2e_menu 4 intro
told 02-browser-failed
[ "$(last_args xdg-open)" = "$site" ] || e2e_fail "Tavrel Site started xdg-open with '$(last_args xdg-open)'"

# The compiled help gone, the HTML help is shown in the browser.
rm "$E2E_WORK/SylveEng.Chm"
mkdir "$E2E_WORK/SylveEng"
echo '<html><body>Help</body></html>' >"$E2E_WORK/SylveEng/index.html"
e2e_click_button 4 intro
told 03-html-help-failed
[ "$(last_args xdg-open)" = "file://$E2E_WORK/SylveEng/index.html" ] ||
  e2e_fail "Read Me without the compiled help started xdg-open with '$(last_args xdg-open)'"
[ "$(calls xchm)" -eq 1 ] || e2e_fail "xchm was started without a compiled help"

# A browser that stays open: nothing to tell, and Quit leaves it running.
echo 'exec sleep 120' >"$E2E_TMP/xdg-open.does"
e2e_menu 4 intro
e2e_until 5 test "$(calls xdg-open)" -eq 3 || e2e_fail "Tavrel Site did not start xdg-open again"
browser=$(cat "$E2E_TMP/xdg-open.pid")
e2e_on_end "kill $browser 2>/dev/null"
sleep 3
[ -z "$(e2e_find message)" ] || e2e_fail "a message came for a browser that is running"
e2e_click_button 10 intro
e2e_wait_exit 10
[ "$E2E_APP_STATUS" -eq 0 ] || e2e_fail "Quit ended the program with status $E2E_APP_STATUS"
kill -0 "$browser" 2>/dev/null || e2e_fail "the browser ended with the program"
e2e_log "passed"
