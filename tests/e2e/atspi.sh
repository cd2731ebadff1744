#!/usr/bin/env bash
# What a screen reader reads, through at-spi, on a first start in a
# language (the third argument: fr or en): the chooser over the background,
# the splash and the background once the language is chosen, the main
# window, and a message. Each window's tree lands in OUT/atspi-STAGE.txt.
set -euo pipefail
# A session bus of its own, where the accessibility bus starts.
if [ -z "${ORBELUNE_E2E_BUS:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "SKIP: missing dbus-run-session"; exit 77; }
  exec dbus-run-session -- env ORBELUNE_E2E_BUS=1 bash "$0" "$@"
fi
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
run=$1 out=$2 language=${3:-fr}
tree=$(dirname "$0")/atspi_tree.py

/usr/bin/python3 -c "import pyatspi" 2>/dev/null ||
  { echo "SKIP: python3-pyatspi (scripts/setup.sh --tests installs it)"; exit 77; }
e2e_require
e2e_session "$out" "$run"
# Qt answers screen readers without asking the desktop whether one runs.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The accessibility bus up before the program, which looks for it once.
/usr/bin/python3 -c "import pyatspi; pyatspi.Registry.getDesktop(0).childCount" >/dev/null 2>&1 || true

if [ "$language" = fr ]; then
  fond="Fond d’Orbelune" splash="Orbelune, démarrage"
  main="Le portrait de l’arbre de votre jour de naissance, et les commandes."
  scroll="Défilement du texte" message="Un message d’Orbelune." ok="Ferme le message."
else
  fond="Orbelune background" splash="Orbelune, starting"
  main="The portrait of the tree for your date of birth, and the commands."
  scroll="Text scrolling" message="A message from Orbelune." ok="Closes the message."
fi

# The tree now, checked, kept as STAGE; tried again while windows settle.
check() { # stage expected...
  local stage=$1 i
  shift
  for i in $(seq 1 10); do
    /usr/bin/python3 "$tree" "$stage" "$language" "$@" >"$E2E_OUT/atspi-$stage.txt" 2>&1 && {
      e2e_log "$stage: $(grep -c . "$E2E_OUT/atspi-$stage.txt") nodes read, every check met"
      return 0
    }
    sleep 0.5
  done
  grep FAULT "$E2E_OUT/atspi-$stage.txt" >&2 || tail -5 "$E2E_OUT/atspi-$stage.txt" >&2
  e2e_fail "at-spi, $stage: see $E2E_OUT/atspi-$stage.txt"
}

e2e_start
e2e_wait chooser 20
# Nothing chosen yet: the program speaks English.
check chooser "Language" "Orbelune background" "Program language"
if [ "$language" = fr ]; then e2e_click_ok; else e2e_choose_language 2; fi
e2e_wait splash 10
check splash "$fond" "$splash"
e2e_wait main 30
e2e_wait splash 10 gone
check main "$main" "$scroll"

# A date that has no text: the message and its button.
xdotool key ctrl+n
sleep 0.5
xdotool key Tab
xdotool type --delay 60 "99/99"
xdotool key Return
e2e_wait message 10
check message "$message" "$ok"
e2e_log "passed"
