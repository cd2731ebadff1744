#!/usr/bin/env bash
# The windows' outer size, frame included, under a window manager: the main
# window takes the screen's width and 90/93 of its height from the top-left
# corner, on its first load and again after a change of language, and fits
# the screen, its controls within its inside whatever the frame takes; the
# chooser is centred on its outer box in the work area from its first open,
# and cannot be left minimised. The screen size is the third argument
# (1024x768 unless given), the window manager the fourth (openbox unless
# given; metacity and xfwm4 draw thicker frames).
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
run=$1 out=$2
export E2E_SCREEN=${3:-1024x768} E2E_WM=${4:-openbox}
screen_w=${E2E_SCREEN%x*} screen_h=${E2E_SCREEN#*x}

e2e_require "$E2E_WM"
e2e_session "$out" "$run"
# The program tells where it put each control of the main window.
export QT_LOGGING_RULES="orbelune.program.debug=true"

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
# the screen's width, and past it too while the height is in range; within
# 9000 to 17000 twips 90/93 of its height.
want_w=$(python3 -c "w, h = $screen_w * 15, $screen_h * 15; print(w // 15 if 12000 <= w <= 21000 or (w > 21000 and 9000 <= h <= 17000) else 800)")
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
  check_inside "$id" "$1"
}

# Each control of the main window ends within the area below the menu bar,
# as wide as the window's inside and as high as it less the menu bar.
check_inside() { # id when
  local iw ih line name cx cy cw ch aw ah
  read -r _ _ iw ih _ <<<"$(e2e_geometry "$1")"
  for name in Label1 Label2 Text1 Texte; do
    line=$(grep "window LireSylve control $name at" "$E2E_TMP/logs/orbelune.log" | tail -1)
    [ -n "$line" ] || e2e_fail "the program did not tell where $name is ($2)"
    read -r cx cy cw ch aw ah <<<"$(sed 's/.* at \([0-9]*\) \([0-9]*\) size \([0-9]*\) \([0-9]*\) within \([0-9]*\) \([0-9]*\)$/\1 \2 \3 \4 \5 \6/' <<<"$line")"
    [ "$aw" -eq "$iw" ] && [ "$ah" -le "$ih" ] && [ "$ah" -ge $((ih - 40)) ] ||
      e2e_fail "the controls' area ${aw}x${ah} does not match the inside ${iw}x${ih} ($2)"
    [ $((cx + cw)) -le "$aw" ] && [ $((cy + ch)) -le "$ah" ] ||
      e2e_fail "$name (${cw}x${ch} at $cx,$cy) reaches past the inside ${aw}x${ah} ($2)"
  done
  e2e_log "controls within the inside ($2): $(sed 's/.*control //' <<<"$line")"
}

check_centred() { # id when
  local x y w h ax ay aw ah
  read -r x y w h <<<"$(outer "$1")"
  IFS=, read -r ax ay aw ah <<<"$(xprop -root _NET_WORKAREA | sed -n 's/.*= *//p' | tr -d ' ' | cut -d, -f1-4)"
  e2e_log "chooser ($2): outer ${w}x${h} at $x,$y in the work area ${aw}x${ah} at $ax,$ay"
  near "$x" $((ax + (aw - w) / 2)) && near "$y" $((ay + (ah - h) / 2)) ||
    e2e_fail "the chooser is not centred ($2): ${w}x${h} at $x,$y on $E2E_SCREEN"
}

# Minimised all the same (openbox draws the buttons whatever the hints say),
# the chooser comes straight back: behind it there is nothing to click.
check_comes_back() { # id
  local actions
  actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
  if [ "$E2E_WM" != openbox ] && grep -qE 'MINIMIZE|MAXIMIZE' <<<"$actions"; then
    e2e_fail "the chooser can be minimised or maximised: $actions"
  fi
  xdotool windowminimize "$1"
  sleep 0.5
  e2e_until 3 bash -c "xwininfo -id $1 | grep -q IsViewable" ||
    e2e_fail "the chooser stays minimised"
}

# Waits until the window manager has framed the window and left it in place;
# tells whether it moved once seen.
settled() { # id what
  e2e_settled "$1" 10 || e2e_fail "the $2 is still moving or unframed after 10s: $E2E_BOX"
  if [ "$E2E_FIRST_BOX" != "$E2E_BOX" ]; then
    e2e_log "the $2 moved once on screen: $E2E_FIRST_BOX, then $E2E_BOX"
    echo "moved $E2E_WM $E2E_SCREEN $2" >>"$E2E_OUT/moves.txt"
  fi
}

e2e_start
e2e_wait chooser 20
settled "$E2E_ID" "chooser (first start)"
check_centred "$E2E_ID" "first start"
check_comes_back "$E2E_ID"
e2e_click_ok
e2e_wait_splash_then_main
settled "$(e2e_find main)" "main window (first load)"
check_main "first load"
e2e_shot main

# A change of language loads the main window afresh: sized right from the
# moment it appears.
e2e_menu 8 intro
e2e_wait chooser 10
settled "$E2E_ID" "chooser (language command)"
check_centred "$E2E_ID" "language command"
e2e_click_ok
e2e_wait main 20
check_main "second load, as it appears"
settled "$(e2e_find main)" "main window (second load)"
check_main "second load"

# What the program saw: the frames announced before each first show, and
# the windows it had to fit again once shown.
e2e_log "frames announced: $(grep -c 'frame announced' "$E2E_TMP/logs/orbelune.log" || true)," \
  "not announced in time: $(grep -c 'frame not announced' "$E2E_TMP/logs/orbelune.log" || true)," \
  "fitted again once shown: $(grep -c 'fitted again' "$E2E_TMP/logs/orbelune.log" || true)"
e2e_menu 10 intro
e2e_wait_exit 10
[ "$E2E_APP_STATUS" -eq 0 ] || e2e_fail "Quit ended the program with status $E2E_APP_STATUS"
e2e_log "passed"
