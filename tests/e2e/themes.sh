#!/usr/bin/env bash
# The main window under a desktop theme (the third argument): its own
# colours stay (black "Menu" on the green, the light toolbar strip with its
# green gaps), while the menu, the date box and a message follow the theme;
# every text is measured on screenshots at 4.5:1 or more.
#
#   default      no theme: Qt's Fusion, light
#   gtk3         GNOME's light theme through Qt's GTK platform theme
#   gtk3-dark    the same with GTK_THEME=Adwaita:dark
#   breeze-dark  a Plasma session's Breeze Dark colours; Debian 12 has no
#                Breeze style for Qt 6, so Fusion draws with them
#   adwaita-dark the Adwaita-Dark style for Qt 6 (adwaita-qt6)
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
run=$1 out=$2 theme=$3
here=$(dirname "$0")

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
case $theme in
  gtk3 | gtk3-dark) installed qt6-gtk-platformtheme || { echo "SKIP: qt6-gtk-platformtheme"; exit 77; } ;;
  adwaita-dark) installed adwaita-qt6 || { echo "SKIP: adwaita-qt6"; exit 77; } ;;
esac
e2e_require
e2e_session "$out" "$run" "Français"
export QT_LOGGING_RULES="orbelune.program.debug=true"
case $theme in
  default) ;;
  gtk3) export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita ;;
  gtk3-dark) export XDG_CURRENT_DESKTOP=GNOME GTK_THEME=Adwaita:dark ;;
  breeze-dark)
    export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5
    mkdir -p "$XDG_CONFIG_HOME"
    # The colours of Plasma 5.27's BreezeDark.colors that Qt reads.
    cat >"$XDG_CONFIG_HOME/kdeglobals" <<'EOF'
[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=252,252,252
ForegroundInactive=161,169,177
[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252
[Colors:Tooltip]
BackgroundNormal=49,54,59
ForegroundNormal=252,252,252
[Colors:View]
BackgroundNormal=27,30,32
BackgroundAlternate=35,38,41
ForegroundNormal=252,252,252
ForegroundInactive=161,169,177
[Colors:Window]
BackgroundNormal=42,46,50
ForegroundNormal=252,252,252
ForegroundInactive=161,169,177
[General]
ColorScheme=BreezeDark
[KDE]
widgetStyle=Breeze
EOF
    ;;
  adwaita-dark) export QT_STYLE_OVERRIDE=Adwaita-Dark ;;
  *) e2e_fail "unknown theme $theme" ;;
esac

measure() { # what file [box...] -> the measures, logged and kept
  python3 "$here/contrast.py" "$@" | tee -a "$E2E_OUT/measures.txt"
}
# A window's inside, without the window manager's frame.
shot() { /usr/bin/import -window "$1" "$2" || e2e_fail "screenshot of window $1 failed"; }
value() { sed -n "s/^$1 //p" <<<"$2"; }
readable() { # ratio what
  python3 -c "import sys; sys.exit(0 if $1 >= 4.5 else 1)" ||
    e2e_fail "$2: contrast $1:1 under $theme, below 4.5:1"
  e2e_log "$2: $1:1"
}

e2e_start
e2e_wait main 40
main=$E2E_ID
# Settled: the splash's last tick gives the keyboard to the main window.
e2e_wait splash 10 gone
sleep 0.5
shot "$main" "$E2E_OUT/main.png"
echo "# main window" >>"$E2E_OUT/measures.txt"
m=$(measure main "$E2E_OUT/main.png")
readable "$(value menu_title "$m")" "\"Menu\" on the green"
readable "$(value strip_on_black "$m")" "the icons' dark strokes on the strip ($(value strip_colour "$m"))"
[ "$(value gaps "$m")" -ge 5 ] || e2e_fail "$(value gaps "$m") green gaps in the toolbar under $theme, not 6"
client_top=$(value client_top "$m")

# The menu, as the theme draws it.
e2e_menu_open
shot "$E2E_ID" "$E2E_OUT/menu.png"
echo "# menu" >>"$E2E_OUT/measures.txt"
readable "$(value text "$(measure text "$E2E_OUT/menu.png")")" "the menu's items"
xdotool key Escape
e2e_wait popup 5 gone

# A new search from the keyboard, a date typed in the box.
xdotool key ctrl+n
sleep 0.5
line=$(grep "window LireSylve control Text1 at" "$E2E_TMP/logs/orbelune.log" | tail -1)
read -r bx by bw bh <<<"$(sed 's/.* at \([0-9]*\) \([0-9]*\) size \([0-9]*\) \([0-9]*\) within.*/\1 \2 \3 \4/' <<<"$line")"
e2e_click_at "$main" $((bx + bw / 2)) $((client_top + by + bh / 2))
xdotool type --delay 60 "99/99"
sleep 0.5
shot "$main" "$E2E_OUT/entry.png"
echo "# date box" >>"$E2E_OUT/measures.txt"
# Inside the box's frame.
readable "$(value text "$(measure text "$E2E_OUT/entry.png" $((bx + 3)) $((client_top + by + 3)) $((bw - 6)) $((bh - 6)))")" "the date typed"

# No text for that date: a message, as the theme draws it.
xdotool key Return
e2e_wait message 10
shot "$E2E_ID" "$E2E_OUT/message.png"
echo "# message" >>"$E2E_OUT/measures.txt"
readable "$(value text "$(measure text "$E2E_OUT/message.png")")" "the message and its button"
xdotool key Return
e2e_wait message 5 gone
e2e_log "under $theme: $(tr '\n' ' ' <"$E2E_OUT/measures.txt")"
