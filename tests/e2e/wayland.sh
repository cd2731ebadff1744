#!/usr/bin/env bash
# A Wayland session with XWayland: weston runs beside the X display, and
# WAYLAND_DISPLAY and XDG_SESSION_TYPE say Wayland. Orbelune still runs on
# X11 (Qt's plugin log says so) and its windows are where they belong:
# background over the screen, chooser and splash centred, main window in the
# top-left corner over the whole width, kept above. The browser it starts
# inherits no platform choice.
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=tests/e2e/weston.sh
source "$(dirname "$0")/weston.sh"
run=$1 out=$2

e2e_require
e2e_require_wayland
e2e_session "$out" "$run"
e2e_start_weston
export QT_LOGGING_RULES="qt.qpa.plugin=true"
# The stand-in browser notes the platform it was given, "-" for none.
cat >"$E2E_TMP/bin/xdg-open" <<SH
#!/bin/sh
printf '%s\n' "\${QT_QPA_PLATFORM:--}" >>"$E2E_TMP/xdg-open.platform"
SH
chmod +x "$E2E_TMP/bin/xdg-open"
export PATH=$E2E_TMP/bin:$PATH
e2e_start

# The client area's centre within a few pixels of the screen's; the title
# bar, if any, moves it down by its height.
e2e_centred() { # kind id
  local x y w h top cx cy
  read -r x y w h top <<<"$(e2e_geometry "$2")"
  cx=$((x + w / 2)) cy=$((y + h / 2))
  e2e_log "$1 at $x,$y ${w}x$h, title bar $top, centre $cx,$cy"
  [ $((cx > 512 ? cx - 512 : 512 - cx)) -le 3 ] || e2e_fail "the $1 is not centred across ($cx)"
  [ $((cy > 384 ? cy - 384 : 384 - cy)) -le $((top + 3)) ] || e2e_fail "the $1 is not centred down ($cy)"
}

e2e_wait chooser 20
e2e_centred chooser "$E2E_ID"
e2e_wait background 5
read -r x y w h _ <<<"$(e2e_geometry "$E2E_ID")"
[ "$x" -eq 0 ] && [ "$y" -eq 0 ] && [ "$w" -eq 1024 ] ||
  e2e_fail "the background is at $x,$y ${w}x$h, not over the screen from its corner"
e2e_shot 01-chooser

e2e_click_ok
e2e_wait splash 10
e2e_centred splash "$E2E_ID"
e2e_shot 02-splash
e2e_wait_splash_then_main 03-splash-late
main=$(e2e_find main)
read -r x y w h top <<<"$(e2e_geometry "$main")"
e2e_log "main window at $x,$y ${w}x$h, title bar $top"
[ "$x" -le 5 ] && [ $((y - top)) -le 5 ] || e2e_fail "the main window is not in the top-left corner"
[ "$w" -ge 1000 ] && [ $((y + h)) -le 768 ] || e2e_fail "the main window does not fit the screen's width"
xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || e2e_fail "the main window is not kept above"
e2e_shot 04-main

grep -q 'qt.qpa.plugin' "$E2E_TMP/logs/orbelune.log" || e2e_fail "Qt's plugin log is missing"
grep -q 'Successfully loaded Qt platform plugin "xcb"' "$E2E_TMP/logs/orbelune.log" || e2e_fail "the program did not load xcb"
grep -q 'Successfully loaded Qt platform plugin "wayland' "$E2E_TMP/logs/orbelune.log" && e2e_fail "the program loaded wayland"

e2e_click_button 6 intro
e2e_until 5 test -s "$E2E_TMP/xdg-open.platform" || e2e_fail "Tavrel Site started no browser"
[ "$(cat "$E2E_TMP/xdg-open.platform")" = "-" ] ||
  e2e_fail "the browser inherited QT_QPA_PLATFORM=$(cat "$E2E_TMP/xdg-open.platform")"

e2e_menu 10 intro
e2e_wait_exit 10
[ "$E2E_APP_STATUS" -eq 0 ] || e2e_fail "Quit ended the program with status $E2E_APP_STATUS"
e2e_log "passed"
