#!/usr/bin/env bash
# The installed program (in bin/, its files in share/orbelune/, the user's
# own in $XDG_DATA_HOME/orbelune, a folder they never look into) with no
# printer: the print lands in the
# user's documents folder as user-dirs.dirs names it, under a name of its
# own that replaces no file of the user's; the message's Open button shows it
# with xdg-open.
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
run=$1 out=$2

e2e_require pdfinfo
e2e_session "$out" "$run" "Français"
prefix=$E2E_TMP/prefix
program=$prefix/bin/orbelune
mkdir -p "$prefix/bin" "$prefix/share/orbelune" "$XDG_DATA_HOME/orbelune"
mv "$E2E_WORK/orbelune" "$program"
mv "$E2E_WORK/Langue.dat" "$XDG_DATA_HOME/orbelune/"
mv "$E2E_WORK"/* "$prefix/share/orbelune/"
rmdir "$E2E_WORK"
E2E_WORK=$XDG_DATA_HOME/orbelune
docs="$HOME/Mes documents"
mkdir -p "$docs" "$XDG_CONFIG_HOME"
# shellcheck disable=SC2016 # $HOME is for the reader of the file
printf 'XDG_DOCUMENTS_DIR="$HOME/Mes documents"\n' >"$XDG_CONFIG_HOME/user-dirs.dirs"
# Files of the user's, one under the name the print would take first.
echo 'a file of mine' >"$docs/Texte.pdf"
echo 'my introduction' >"$docs/Orbelune - Introduction.pdf"
pdf="$docs/Orbelune - Introduction (2).pdf"
e2e_record_launchers
e2e_start env -C / "$program"
e2e_wait_splash_then_main

e2e_menu 6 intro
e2e_wait message 20
box=$E2E_ID
e2e_shot 01-message
pdfinfo "$pdf" | grep -E '^Pages:' || e2e_fail "the documents folder holds no new $pdf"
[ "$(cat "$docs/Texte.pdf")" = 'a file of mine' ] || e2e_fail "the user's Texte.pdf was replaced"
[ "$(cat "$docs/Orbelune - Introduction.pdf")" = 'my introduction' ] ||
  e2e_fail "the user's Orbelune - Introduction.pdf was replaced"
[ ! -e "$E2E_WORK/Texte.pdf" ] || e2e_fail "Texte.pdf was written in the working folder"
[ -z "$(find "$docs" "$E2E_WORK" -name '*.part')" ] || e2e_fail "a part file was left behind"
cp "$pdf" "$E2E_OUT/Texte.pdf"

e2e_log "message: Open (alt+o)"
xdotool windowactivate --sync "$box" 2>/dev/null || e2e_click_at "$box" 20 20
xdotool key alt+o
e2e_wait message 5 gone
e2e_until 5 test -s "$E2E_TMP/xdg-open.args" || true
[ "$(e2e_launched xdg-open)" = "$pdf" ] ||
  e2e_fail "Open started xdg-open with '$(e2e_launched xdg-open)'"

e2e_click_button 10 intro
e2e_wait_exit 10
[ "$E2E_APP_STATUS" -eq 0 ] || e2e_fail "Quit ended the program with status $E2E_APP_STATUS"
e2e_log "passed"
