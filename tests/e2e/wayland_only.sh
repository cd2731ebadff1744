#!/usr/bin/env bash
# A Wayland session without any X display: Orbelune runs on Wayland as well
# as it allows. It starts without a crash; the chooser and the background of
# a first start, then the background, the splash and the main window of a
# normal start are shown (screenshots of the compositor show the splash and
# the main window drawn), and the program keeps running until it is stopped.
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=tests/e2e/weston.sh
source "$(dirname "$0")/weston.sh"
run=$1 out=$2

e2e_require_wayland
e2e_require python3
e2e_begin "$out"
mkdir -p "$E2E_TMP/logs"
unset DISPLAY
e2e_start_weston
export QT_LOGGING_RULES="qt.qpa.plugin=true;orbelune.program.debug=true"

# Windows the program has shown, from its own log.
e2e_shown() { grep -q "window $1 show" "$E2E_TMP/logs/orbelune.log"; }
# The share of the screenshot's pixels near a colour.
e2e_share() { # file r g b
  python3 - "$@" <<'PY'
import sys, subprocess
f, r, g, b = sys.argv[1], *map(int, sys.argv[2:5])
raw = subprocess.run(["/usr/bin/convert", f, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
n = len(raw) // 3
near = sum(1 for i in range(0, len(raw), 3)
           if abs(raw[i] - r) < 40 and abs(raw[i + 1] - g) < 40 and abs(raw[i + 2] - b) < 40)
print(round(100 * near / n, 1))
PY
}

# A first start: the chooser over the background. Nothing can click on a
# headless compositor, so the program is stopped there.
e2e_workdir "$run"
e2e_start
for window in Fond Language; do
  e2e_until 20 e2e_shown "$window" || e2e_fail "the $window window was never shown"
done
sleep 2
e2e_running || e2e_fail "the program ended (status $E2E_APP_STATUS)"
e2e_weston_shot "$E2E_OUT/00-chooser.png"
kill -TERM "$E2E_APP_PID"
e2e_wait_exit 10

# A normal start: splash, then the main window.
e2e_workdir "$run" "Français"
e2e_start
for window in Fond Copyright; do
  e2e_until 20 e2e_shown "$window" || e2e_fail "the $window window was never shown"
  e2e_running || e2e_fail "the program ended (status $E2E_APP_STATUS)"
done
sleep 2
e2e_weston_shot "$E2E_OUT/01-splash.png"
blue=$(e2e_share "$E2E_OUT/01-splash.png" 0 0 255)
e2e_log "splash blue on ${blue}% of the screen"
python3 -c "import sys; sys.exit(0 if $blue >= 2 else 1)" || e2e_fail "the splash is not drawn"

e2e_until 40 e2e_shown LireSylve || e2e_fail "the main window was never shown"
e2e_until 20 grep -q "window Copyright unload" "$E2E_TMP/logs/orbelune.log" ||
  e2e_fail "the splash did not hand over"
sleep 2
e2e_running || e2e_fail "the program ended (status $E2E_APP_STATUS)"
e2e_weston_shot "$E2E_OUT/02-main.png"
green=$(e2e_share "$E2E_OUT/02-main.png" 0 255 0)
e2e_log "main window green on ${green}% of the screen"
python3 -c "import sys; sys.exit(0 if $green >= 5 else 1)" || e2e_fail "the main window is not drawn"
grep -q 'Successfully loaded Qt platform plugin "wayland' "$E2E_TMP/logs/orbelune.log" || e2e_fail "the program did not run on wayland"
if grep -Eiq 'segmentation|aborted|core dumped' "$E2E_TMP/logs/orbelune.log"; then
  e2e_fail "the program crashed"
fi

kill -TERM "$E2E_APP_PID"
e2e_wait_exit 10
e2e_log "passed"
