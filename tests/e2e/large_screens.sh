#!/usr/bin/env bash
# Screens past the scaling range (the third argument, at Qt's scale given as
# the fourth, 1 unless given): where the height is out of range, the
# background and the main window keep the design's 12000 x 9000 twips, so
# the picture keeps its proportions, and the splash lies on the picture,
# never across its edge. Within the range (1920 x 1080 logical pixels, as
# 3840 x 2160 at scale 2 gives) the main window takes the screen's width.
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
run=$1 out=$2
export E2E_SCREEN=${3:-2560x1440}
scale=${4:-1}
screen_w=${E2E_SCREEN%x*} screen_h=${E2E_SCREEN#*x}

e2e_require
e2e_session "$out" "$run" "Français"
export QT_SCALE_FACTOR=$scale

# What the scaling gives, in the screen's pixels: from the logical screen
# in twips (15 a pixel), the width of a screen in the range, or past it
# when the height is in range; 90/93 of a height in the range; the design
# size otherwise.
want() { # outer width and height
  python3 - "$screen_w" "$screen_h" "$scale" <<'EOF'
import sys
w, h, s = int(sys.argv[1]), int(sys.argv[2]), float(sys.argv[3])
tw, th = w / s * 15, h / s * 15
height_in = 9000 <= th <= 17000
ow = tw if 12000 <= tw <= 21000 or (tw > 21000 and height_in) else 12000
oh = th / 93 * 90 if height_in else 9000
print(round(ow / 15 * s), round(oh / 15 * s))
EOF
}
read -r want_w want_h <<<"$(want)"
near() { [ $(($1 - $2)) -le "$3" ] && [ $(($2 - $1)) -le "$3" ]; }
# A pixel either way for each rounding, at the scale's size.
slack=$((2 * ${scale%.*}))

# Frameless windows of the program, largest first: id x y w h.
frameless() {
  e2e_windows | awk '$6 == 0 { print $1, $2, $3, $4, $5, $4 * $5 }' | sort -k6 -n -r | cut -d' ' -f1-5
}
frameless_count() { [ "$(frameless | wc -l)" -eq "$1" ]; }

e2e_start
# The background and the splash over it.
e2e_until 20 frameless_count 2 || e2e_fail "no background and splash on screen"
sleep 0.5
read -r _ bx by bw bh <<<"$(frameless | sed -n 1p)"
read -r _ sx sy sw sh <<<"$(frameless | sed -n 2p)"
e2e_log "background ${bw}x${bh} at $bx,$by; splash ${sw}x${sh} at $sx,$sy on $E2E_SCREEN at scale $scale; the rule gives ${want_w}x${want_h}"
echo "$E2E_SCREEN scale $scale background ${bw}x${bh} splash ${sw}x${sh}+$sx+$sy" >>"$E2E_OUT/sizes.txt"
/usr/bin/import -window root -resize 1280x -depth 8 "$E2E_OUT/splash.png" || e2e_fail "no screenshot"
near "$bw" "$want_w" "$slack" && near "$bh" "$want_h" "$slack" ||
  e2e_fail "the background is ${bw}x${bh}, not ${want_w}x${want_h}"
[ "$sx" -ge "$bx" ] && [ "$sy" -ge "$by" ] && [ $((sx + sw)) -le $((bx + bw)) ] &&
  [ $((sy + sh)) -le $((by + bh)) ] || e2e_fail "the splash (${sw}x${sh} at $sx,$sy) is not on the picture"

e2e_until 20 frameless_count 0 || e2e_fail "the splash and the background stay"
# The main window: titled, and as wide as the rule says rather than most
# of the screen, as the other scenarios find it.
titled() { e2e_windows | awk '$6 > 0 && $7 == "Orbelune" { print $1; exit }'; }
main=
for _ in $(seq 1 50); do
  main=$(titled)
  [ -n "$main" ] && break
  sleep 0.2
done
[ -n "$main" ] || e2e_fail "no main window on screen"
sleep 0.5
read -r x y w h _ <<<"$(e2e_geometry "$main")"
IFS=, read -r l r t b <<<"$(xprop -id "$main" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')"
ow=$((w + l + r)) oh=$((h + t + b))
e2e_log "main window: outer ${ow}x${oh} at $((x - l)),$((y - t))"
echo "$E2E_SCREEN scale $scale main ${ow}x${oh}" >>"$E2E_OUT/sizes.txt"
/usr/bin/import -window root -resize 1280x -depth 8 "$E2E_OUT/main.png" || e2e_fail "no screenshot"
near "$ow" "$want_w" "$slack" && near "$oh" "$want_h" "$slack" ||
  e2e_fail "the main window is ${ow}x${oh} outside, not ${want_w}x${want_h}"
e2e_log "passed"
