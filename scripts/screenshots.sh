#!/usr/bin/env bash
# Takes the README's screenshots of the real program on a virtual display:
# the language chooser, the splash and the main window (with the portrait of
# 12/05) in French and in English, as small PNGs in docs/screenshots/.
# Needs a build (scripts/build.sh); takes about forty seconds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$root/tests/e2e/lib.sh"
run=${1:-$root/build/run}
shots=$root/docs/screenshots

e2e_require /usr/bin/convert
e2e_begin "$root/build/screenshots"
mkdir -p "$shots"
e2e_start_display

# French: a first start, through the chooser.
e2e_workdir "$run"
e2e_start
e2e_wait chooser 20
e2e_window_shot "$E2E_ID" "$shots/chooser.png"
e2e_click_ok
e2e_wait splash 10
sleep 3
e2e_window_shot "$E2E_ID" "$shots/splash-fr.png" 75
e2e_wait main 30
sleep 0.5
e2e_click_button 2 intro
e2e_type_date "12/05"
e2e_window_shot "$(e2e_find main)" "$shots/main-fr.png" 50

# English: from the Language command, then a start for its splash.
e2e_click_button 12 result
e2e_choose_language 2
e2e_wait main 10
sleep 0.5
e2e_click_button 2 intro
e2e_type_date "12/05"
e2e_window_shot "$(e2e_find main)" "$shots/main-en.png" 50
e2e_click_button 10 result
e2e_wait_exit 10
e2e_start
e2e_wait splash 20
sleep 3
e2e_window_shot "$E2E_ID" "$shots/splash-en.png" 75
e2e_wait main 30
e2e_click_button 10 intro
e2e_wait_exit 10

rm -rf "$root/build/screenshots"
echo "Screenshots in $shots:"
ls -1 "$shots"
