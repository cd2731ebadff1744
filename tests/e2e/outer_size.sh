#!/usr/bin/env bash
# The windows' outer size, frame included, under a window manager: the main
# window takes the screen's width and 90/93 of its height from the top-left
# corner, on its first load and again after a change of language, and fits
# the screen; the chooser is centred on its outer box. The screen size is
# the third argument (1024x768 unless given).
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
run=$1 out=$2
export E2E_SCREEN=${3:-1024x768}
screen_w=${E2E_SCREEN%x*} screen_h=${E2E_SCREEN#*x}

e2e_require
e2e_session "$out" "$run"

# Outer box of a window: x y width height, from its client area and the
# frame extents the window manager set on it.
outer() {
  local x y w h top extents l r t b
  read -r x y w h top <<<"$(e2e_geometry "$1")"
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
  [ -n "$extents" ] || e2e_fail "window $1 has no frame extents"
  IFS=, read -r l r t b <<<"$extents"
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

near() { [ $(($1 - $2)) -le 1 ] && [ $(($2 - $1)) -le 1 ]; }

# What the scaling gives at 15 twips a pixel: within 12000 to 21000 twips
# the screen's width, within 9000 to 17000 twips 90/93 of its height.
want_w=$(python3 -c "w = $screen_w; print(w if 12000 <= w * 15 <= 21000 else 800)")
want_h=$(python3 -c "h = $screen_h; print(round(h * 15 / 93 * 90 / 15) if 9000 <= h * 15 <= 17000 else 600)")

check_main() { # when
  local id x y w h
  id=$(e2e_find main)
  [ -n "$id" ] || e2e_fail "no main window ($1)"
  read -r x y w h <<<"$(outer "$id")"
  e2e_log "main window ($1): outer ${w}x${h} at $x,$y on $E2E_SCREEN; the rule gives ${want_w}x${want_h}"
  echo "outer $E2E_SCREEN $1: ${w}x${h}" >>"$E2E_OUT/sizes.txt"
  near "$w" "$want_w" && near "$h" "$want_h" ||
    e2e_fail "the main window is ${w}x${h} outside ($1), not ${want_w}x${want_h}"
  [ "$x" -eq 0 ] && [ "$y" -eq 0 ] || e2e_fail "the main window's frame is at $x,$y ($1)"
  [ $((x + w)) -le "$screen_w" ] && [ $((y + h)) -le "$screen_h" ] ||
    e2e_fail "the main window runs off the screen ($1)"
}

check_centred() { # id when
  local x y w h
  read -r x y w h <<<"$(outer "$1")"
  e2e_log "chooser ($2): outer ${w}x${h} at $x,$y"
  near "$x" $(((screen_w - w) / 2)) && near "$y" $(((screen_h - h) / 2)) ||
    e2e_fail "the chooser is not centred ($2): ${w}x${h} at $x,$y on $E2E_SCREEN"
}

e2e_start
e2e_wait chooser 20
sleep 0.5
check_centred "$E2E_ID" "first start"
e2e_click_ok
e2e_wait_splash_then_main
check_main "first load"
e2e_shot main

# A change of language loads the main window afresh: sized right from the
# moment it appears.
e2e_menu 8 intro
e2e_wait chooser 10
sleep 0.5
check_centred "$E2E_ID" "language command"
e2e_click_ok
e2e_wait main 20
check_main "second load, as it appears"
sleep 1
check_main "second load"

e2e_menu 10 intro
e2e_wait_exit 10
[ "$E2E_APP_STATUS" -eq 0 ] || e2e_fail "Quit ended the program with status $E2E_APP_STATUS"
e2e_log "passed"
