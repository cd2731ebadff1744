#!/usr/bin/env bash
# Shows Orbelune on a machine without a screen: plays a short session of the
# real program on a virtual display (Xvfb with openbox) in a fresh copy of
# build/run/ - first start in French, a search for 12/05, a print, a change
# to English - and leaves a screenshot of each step and the printed page in
# build/demo/. The print goes to build/demo/Texte.pdf, printer or not.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$root/tests/e2e/lib.sh"
run=${1:-$root/build/run}
demo=$root/build/demo

e2e_require
e2e_session "$demo" "$run"
e2e_log "first start, without Langue.dat"
e2e_start
e2e_wait chooser 20
e2e_shot 1-chooser
e2e_click_ok
e2e_wait_splash_then_main 2-splash
e2e_shot 3-main-french
e2e_click_button 2 intro
e2e_type_date "12/05"
e2e_until 5 grep -q Peuplier "$E2E_WORK/Texte.txt" || e2e_fail "the search for 12/05 showed nothing"
e2e_shot 4-result-12-05
e2e_click_button 8 result
e2e_wait message 20
e2e_shot 5-printed
cp "$E2E_WORK/Texte.pdf" "$demo/Texte.pdf"
e2e_dismiss_message
e2e_click_button 12 result
e2e_choose_language 2
e2e_wait main 10
sleep 0.5
e2e_shot 6-main-english
e2e_click_button 10 intro
e2e_wait_exit 10
[ "$E2E_APP_STATUS" -eq 0 ] || e2e_fail "the program ended with status $E2E_APP_STATUS"

cat <<TEXT

Orbelune ran on a virtual display (no screen here). In $demo:
  1-chooser.png        the language chooser of a first start
  2-splash.png         the splash, about ten seconds of loading
  3-main-french.png    the main window in French, with its introduction
  4-result-12-05.png   the portrait of 12/05, the Poplar
  5-printed.png        the print, and the message saying where it went
  6-main-english.png   the main window after switching to English
  Texte.pdf            the printed page
On a machine with a screen, scripts/run.sh starts the program itself.
TEXT
