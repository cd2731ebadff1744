# shellcheck shell=bash
# Drives the real Orbelune on a virtual display, as a person would: clicks at
# the on-screen places of its buttons and menu items, typing, Enter. Sourced
# by the end-to-end tests, scripts/demo.sh and scripts/screenshots.sh.
#
#   e2e_session OUTDIR RUNDIR [LANG]
#                              e2e_begin, e2e_start_display and e2e_workdir
#   e2e_begin OUTDIR           output folder (emptied), private temp folder,
#                              and an EXIT trap that stops everything started
#   e2e_start_display          Xvfb on a free display (E2E_SCREEN, 1024x768 unless
#                              set), openbox on it (or E2E_WM)
#   e2e_workdir RUNDIR [LANG]  a fresh copy of the delivered files, with
#                              Langue.dat holding LANG when given
#   e2e_start                  orbelune in that copy
#   e2e_wait_* / e2e_click_* / e2e_menu / e2e_type / e2e_shot ...
#
# Positions come from the window geometry and the program's layout, measured
# at 96 dpi with Qt's Fusion style under openbox (15 twips a pixel).

E2E_PIDS=()
E2E_CLEANUPS=()
E2E_OUT=
E2E_TMP=
E2E_WORK=
E2E_APP_PID=
E2E_APP_STATUS=
E2E_SERVER_PID=
E2E_WM_PID=
E2E_T0=$SECONDS

e2e_now_ms() { date +%s%3N; }
e2e_log() { printf '[e2e %3ds] %s\n' "$((SECONDS - E2E_T0))" "$*"; }

# Tools the driving needs; a missing one skips the test (exit 77).
e2e_require() {
  local tool missing=()
  for tool in Xvfb openbox xdotool xwininfo xprop /usr/bin/import python3 "$@"; do
    command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "SKIP: missing ${missing[*]} (scripts/setup.sh --tests installs them)"
    exit 77
  fi
}

e2e_begin() {
  E2E_OUT=$1
  rm -rf "$E2E_OUT"
  mkdir -p "$E2E_OUT"
  E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/orbelune-e2e.XXXXXX")
  mkdir -m 700 "$E2E_TMP/runtime"
  # The program and the window manager see a home of their own.
  mkdir -p "$E2E_TMP/home" "$E2E_TMP/bin"
  export HOME=$E2E_TMP/home XDG_RUNTIME_DIR=$E2E_TMP/runtime
  export XDG_CONFIG_HOME=$E2E_TMP/home/.config XDG_DATA_HOME=$E2E_TMP/home/.local/share
  export XDG_CACHE_HOME=$E2E_TMP/home/.cache
  export LANG=C.UTF-8
  unset LC_ALL LANGUAGE QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME WAYLAND_DISPLAY QT_SCALE_FACTOR \
    QT_SCREEN_SCALE_FACTORS QT_STYLE_OVERRIDE QT_FONT_DPI
  # No printer unless a test starts its own print server.
  export CUPS_SERVER=$E2E_TMP/no-print-server.sock
  trap e2e_end EXIT
  trap 'exit 130' INT TERM
}

# Registers a command run at the end, before the processes are stopped.
e2e_on_end() { E2E_CLEANUPS+=("$1"); }

e2e_stop() {
  local pid=$1 i
  kill -0 "$pid" 2>/dev/null || return 0
  kill -TERM "$pid" 2>/dev/null || true
  for i in $(seq 1 30); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  return 0
}

e2e_end() {
  local status=$? i
  trap - EXIT
  for ((i = ${#E2E_CLEANUPS[@]} - 1; i >= 0; i--)); do
    eval "${E2E_CLEANUPS[i]}" || true
  done
  # Last started first: the program (and any server of the test), then the
  # window manager, then the display.
  for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
    e2e_stop "${E2E_PIDS[i]}"
  done
  [ -n "$E2E_WM_PID" ] && e2e_stop "$E2E_WM_PID"
  [ -n "$E2E_SERVER_PID" ] && e2e_stop "$E2E_SERVER_PID"
  if [ -n "$E2E_TMP" ] && [ -d "$E2E_TMP" ]; then
    if [ -n "$E2E_OUT" ] && [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
      cp -r "$E2E_TMP/logs" "$E2E_OUT/" 2>/dev/null || true
    fi
    rm -rf "$E2E_TMP"
  fi
  exit "$status"
}

e2e_fail() {
  echo "FAIL: $*" >&2
  if [ -n "${DISPLAY:-}" ] && [ -n "$E2E_OUT" ]; then
    /usr/bin/import -window root "$E2E_OUT/failure.png" 2>/dev/null || true
  fi
  if [ -n "$E2E_TMP" ] && [ -f "$E2E_TMP/logs/orbelune.log" ]; then
    echo "--- program output:" >&2
    tail -20 "$E2E_TMP/logs/orbelune.log" >&2
  fi
  exit 1
}

# Starts Xvfb on display N; succeeds once that server (not another test's,
# which may have raced for the number) answers.
e2e_try_server() {
  local n=$1 i
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && return 1
  # -noreset: the probes connect and leave; a server resetting after its last
  # client can refuse the next one for a moment.
  Xvfb ":$n" -screen 0 "${E2E_SCREEN:-1024x768}x24" -nolisten tcp -noreset >"$E2E_TMP/logs/xvfb.log" 2>&1 &
  E2E_SERVER_PID=$!
  for i in $(seq 1 100); do
    kill -0 "$E2E_SERVER_PID" 2>/dev/null || break
    if xprop -display ":$n" -root _NET_SUPPORTED >/dev/null 2>&1 &&
      [ "$(tr -d ' \n' <"/tmp/.X$n-lock" 2>/dev/null)" = "$E2E_SERVER_PID" ]; then
      return 0
    fi
    sleep 0.1
  done
  e2e_stop "$E2E_SERVER_PID"
  return 1
}

# Starts the window manager (E2E_WM: openbox unless set; also metacity,
# xfwm4) on DISPLAY; succeeds once it manages the screen.
e2e_try_wm() {
  local i
  case ${E2E_WM:-openbox} in
    openbox) openbox --sm-disable ;;
    metacity) metacity --sm-disable ;;
    # Its settings come over a session bus.
    xfwm4) dbus-run-session xfwm4 --compositor=off --sm-client-disable ;;
    # Window managers with a taskbar of their own.
    icewm) icewm ;;
    fluxbox) fluxbox ;;
    *) e2e_fail "unknown window manager $E2E_WM" ;;
  esac >"$E2E_TMP/logs/wm.log" 2>&1 &
  E2E_WM_PID=$!
  for i in $(seq 1 100); do
    kill -0 "$E2E_WM_PID" 2>/dev/null || break
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  e2e_stop "$E2E_WM_PID"
  return 1
}

# GNOME's compositor without a screen: it runs XWayland for X programs, on
# an X display of its own choosing, reached with its own authority file.
# Now and then it ends at once, failing to reach its fresh session bus:
# tried again then, as the X servers are.
e2e_start_mutter() {
  local attempt
  for attempt in 1 2 3; do
    e2e_try_mutter && return 0
    e2e_log "mutter failed (attempt $attempt): $(grep -v '^libmutter-Message' "$E2E_TMP/logs/wm.log" | tail -n 2 | tr '\n' ' ')"
  done
  e2e_fail "mutter did not start: $(tr '\n' ' ' <"$E2E_TMP/logs/wm.log")"
}

e2e_try_mutter() {
  local rt=$E2E_TMP/mutter-runtime i n bus
  rm -rf "$rt" && mkdir -m 700 "$rt"
  # A session bus of its own, stopped with the test, and mutter's own pid.
  # Address and pid each to a file of its own: written by two processes
  # (the daemon forks), on one stream their order is not fixed.
  dbus-daemon --session --fork --print-address=3 --print-pid=4 \
    3>"$E2E_TMP/bus.address" 4>"$E2E_TMP/bus.pid" || e2e_fail "no session bus for mutter"
  bus=$(head -n 1 "$E2E_TMP/bus.pid")
  E2E_PIDS+=("$bus")
  XDG_RUNTIME_DIR=$rt DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_TMP/bus.address") mutter --headless \
    --wayland --virtual-monitor "${E2E_SCREEN:-1024x768}" >"$E2E_TMP/logs/wm.log" 2>&1 &
  E2E_WM_PID=$!
  for i in $(seq 1 300); do
    n=$(sed -n 's/.*Using public X11 display :\([0-9]*\).*/\1/p' "$E2E_TMP/logs/wm.log")
    if [ -n "$n" ]; then
      export DISPLAY=:$n XAUTHORITY
      XAUTHORITY=$(find "$rt" -maxdepth 1 -name '.mutter-Xwaylandauth*' | head -n 1)
      if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        e2e_log "display $DISPLAY with mutter"
        return 0
      fi
    fi
    kill -0 "$E2E_WM_PID" 2>/dev/null || break
    sleep 0.1
  done
  e2e_stop "$E2E_WM_PID"
  e2e_stop "$bus"
  return 1
}

e2e_start_display() {
  mkdir -p "$E2E_TMP/logs"
  local n attempt
  [ "${E2E_WM:-}" != mutter ] || {
    e2e_start_mutter
    return
  }
  # A display number of the test's own, from its process id; the next one
  # when it is taken or the start fails.
  n=$((100 + $$ % 400))
  for attempt in $(seq 1 20); do
    n=$((n + 1))
    e2e_try_server "$n" || continue
    export DISPLAY=:$n
    if e2e_try_wm; then
      e2e_log "display $DISPLAY with ${E2E_WM:-openbox}"
      return 0
    fi
    e2e_log "${E2E_WM:-openbox} failed on $DISPLAY (attempt $attempt): $(tr '\n' ' ' <"$E2E_TMP/logs/wm.log")"
    e2e_stop "$E2E_SERVER_PID"
    unset DISPLAY
  done
  e2e_fail "no display with a window manager could be started: $(cat "$E2E_TMP/logs/xvfb.log" "$E2E_TMP/logs/wm.log" 2>/dev/null)"
}

# The usual opening of a scenario: its folders, a display, a working copy.
e2e_session() {
  e2e_begin "$1"
  e2e_start_display
  e2e_workdir "$2" "${3:-}"
}

# The delivered files of every language of src/base/languages.txt: its
# texts database, introduction, compiled help and catalogue.
e2e_language_files() {
  grep -v '^#' "$E2E_LIB_DIR/../../src/base/languages.txt" | grep . |
    awk -F'|' '{ print $3; print $4; print $5; print "orbelune_" $1 ".qm" }'
}

# A fresh working folder holding the delivered files (the program included).
e2e_workdir() {
  local run=$1 langue=${2:-} f
  E2E_WORK=$E2E_TMP/work
  rm -rf "$E2E_WORK"
  mkdir -p "$E2E_WORK"
  for f in orbelune $(e2e_language_files); do
    [ -f "$run/$f" ] || e2e_fail "$run/$f is missing: build first"
    cp "$run/$f" "$E2E_WORK/"
  done
  if [ -n "$langue" ]; then
    printf '%s\r\n' "$langue" | iconv -f UTF-8 -t CP1252 >"$E2E_WORK/Langue.dat"
  fi
}

# Recording stand-ins for the help viewer and the browser, first on PATH.
e2e_record_launchers() {
  local name
  for name in xchm xdg-open; do
    cat >"$E2E_TMP/bin/$name" <<EOF
#!/bin/sh
printf '%s\n' "\$*" >>"$E2E_TMP/$name.args"
EOF
    chmod +x "$E2E_TMP/bin/$name"
  done
  export PATH=$E2E_TMP/bin:$PATH
}

e2e_launched() { cat "$E2E_TMP/$1.args" 2>/dev/null; }

# Starts the program of the working folder, or the command given (an
# installed program, say).
e2e_start() {
  if [ $# -gt 0 ]; then
    "$@" >"$E2E_TMP/logs/orbelune.log" 2>&1 &
  else
    (cd "$E2E_WORK" && exec ./orbelune) >"$E2E_TMP/logs/orbelune.log" 2>&1 &
  fi
  E2E_APP_PID=$!
  E2E_APP_STATUS=
  E2E_PIDS+=("$E2E_APP_PID")
  e2e_log "orbelune started (pid $E2E_APP_PID) in $E2E_WORK"
}

e2e_running() {
  [ -z "$E2E_APP_STATUS" ] || return 1
  kill -0 "$E2E_APP_PID" 2>/dev/null && return 0
  wait "$E2E_APP_PID" 2>/dev/null && E2E_APP_STATUS=0 || E2E_APP_STATUS=$?
  return 1
}

# Waits for the program to end; its exit status is in E2E_APP_STATUS.
e2e_wait_exit() {
  local timeout=${1:-10} i
  for i in $(seq 1 $((timeout * 10))); do
    e2e_running || return 0
    sleep 0.1
  done
  e2e_fail "the program is still running after ${timeout}s"
}

e2e_shot() {
  # A rootless XWayland has no picture of its root window.
  [ "${E2E_WM:-}" != mutter ] || return 0
  /usr/bin/import -window root "$E2E_OUT/$1.png" || e2e_fail "screenshot $1 failed"
}

# One window with its title bar, scaled by PERCENT, into FILE.
e2e_window_shot() { # id file [percent]
  /usr/bin/import -window "$1" -frame "$E2E_TMP/window.png" || e2e_fail "screenshot of window $1 failed"
  /usr/bin/convert "$E2E_TMP/window.png" -resize "${3:-100}%" -strip "$2" || e2e_fail "cannot write $2"
}

# Visible windows of the program, one a line: id x y width height frame-top name
e2e_windows() {
  local id info x y w h top name
  for id in $(xdotool search --onlyvisible --class '^orbelune$' 2>/dev/null || true); do
    info=$(xwininfo -id "$id" 2>/dev/null) || continue
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    w=$(sed -n 's/.*Width: *//p' <<<"$info")
    h=$(sed -n 's/.*Height: *//p' <<<"$info")
    top=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *[0-9]*, *[0-9]*, *\([0-9]*\),.*/\1/p')
    name=$(xdotool getwindowname "$id" 2>/dev/null) || continue
    echo "$id $x $y $w $h ${top:-0} $name"
  done
}

# The kinds of window, by their look: the main window is the wide one with a
# title bar, the background the wide one without; the splash is the blue
# frameless box; the chooser is titled "Language"; a message box is a small
# "Orbelune" window with a title bar; menus and drop-down lists are small
# frameless windows.
e2e_find() {
  local kind=$1 wide
  # Wide: most of the screen's width.
  wide=$(($(xdotool getdisplaygeometry | awk '{ print $1 }') * 85 / 100))
  e2e_windows | while read -r id x y w h top name; do
    if case $kind in
      main) [ "$w" -ge "$wide" ] && [ "$top" -gt 0 ] && [ "$name" = Orbelune ] ;;
      background) [ "$w" -ge "$wide" ] && [ "$top" -eq 0 ] ;;
      splash) [ "$top" -eq 0 ] && [ "$w" -ge 500 ] && [ "$w" -lt "$wide" ] ;;
      chooser) [ "$name" = Language ] ;;
      message) [ "$top" -gt 0 ] && [ "$w" -lt "$wide" ] && [ "$name" = Orbelune ] ;;
      popup) [ "$top" -eq 0 ] && [ "$w" -lt 500 ] ;;
      *) false ;;
    esac; then
      echo "$id"
      break
    fi
  done || true
}

# Waits until a window of that kind is shown, its id then in E2E_ID (or,
# with "gone", until there is none).
E2E_ID=
E2E_SPLASH_SEEN_MS=
e2e_wait() {
  local kind=$1 timeout=${2:-10} gone=${3:-} i id
  for i in $(seq 1 $((timeout * 5))); do
    e2e_running || e2e_fail "the program ended (status $E2E_APP_STATUS) while waiting for the $kind"
    id=$(e2e_find "$kind")
    if [ -z "$gone" ] && [ -n "$id" ]; then
      E2E_ID=$id
      # When the splash was first seen times the hand-over.
      if [ "$kind" = splash ] && [ -z "$E2E_SPLASH_SEEN_MS" ]; then
        E2E_SPLASH_SEEN_MS=$(e2e_now_ms)
      fi
      return 0
    fi
    if [ -n "$gone" ] && [ -z "$id" ]; then
      return 0
    fi
    sleep 0.2
  done
  if [ -n "$gone" ]; then
    e2e_fail "the $kind is still on screen after ${timeout}s"
  fi
  e2e_fail "no $kind on screen after ${timeout}s"
}

e2e_geometry() { # id -> "x y w h top"
  e2e_windows | awk -v id="$1" '$1 == id { print $2, $3, $4, $5, $6 }'
}

# A click at a place inside a window's client area.
e2e_click_at() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.3
}

# The main window's layout: the design screen is 12000 x 9000 twips, and the
# window's controls are scaled by (screen height in twips / 93) / 100. The
# menu bar is 19 pixels high; the toolbar below it lays out a separator of 6
# pixels and a button of 26 from 5 pixels in, skipping hidden buttons.
E2E_MENUBAR=19
e2e_scale() { # twips -> pixels on this screen
  local screen_h
  screen_h=$(xdotool getdisplaygeometry | awk '{ print $2 }')
  python3 -c "import sys; print(round($1 * ($screen_h * 15 / 93 / 100) / 15))"
}

# Clicks toolbar button INDEX (2, 4, ... 12). Button 8 is hidden in the
# entry face: FACE "entry" leaves it out of the layout.
e2e_click_button() {
  local index=$1 face=${2:-} main x=5 pos y
  main=$(e2e_find main)
  [ -n "$main" ] || e2e_fail "no main window to click button $index on"
  for ((pos = 1; pos < index; pos++)); do
    if ((pos % 2)); then
      x=$((x + 6))
    elif [ "$pos" -ne 8 ] || [ "$face" != entry ]; then
      x=$((x + 26))
    fi
  done
  x=$((x + 6 + 13))
  y=$((E2E_MENUBAR + $(e2e_scale 377) / 2))
  e2e_log "toolbar button $index"
  e2e_click_at "$main" "$x" "$y"
}

# Opens "Menu" and chooses an item by its position among the ten (1 Nom,
# 3 Lire, 4 Tavrel, 6 Imprime, 8 Languer, 10 Fin). Items are 22 pixels high,
# separators 2; the separator at 5 and the item at 6 are hidden outside the
# result face (FACE "intro" hides 5, "entry" hides 5 and 6).
e2e_menu_open() {
  local main
  main=$(e2e_find main)
  [ -n "$main" ] || e2e_fail "no main window for the menu"
  e2e_click_at "$main" 26 $((E2E_MENUBAR / 2))
  e2e_wait popup 5
}

e2e_menu() {
  local item=$1 face=${2:-} popup pos y=0 geometry h items=0 seps=0 ih
  e2e_menu_open
  popup=$E2E_ID
  local visible=()
  for pos in 1 2 3 4 5 6 7 8 9 10; do
    if [ "$pos" -eq 5 ] && { [ "$face" = intro ] || [ "$face" = entry ]; }; then continue; fi
    if [ "$pos" -eq 6 ] && [ "$face" = entry ]; then continue; fi
    visible+=("$pos")
    case $pos in 2 | 5 | 7 | 9) seps=$((seps + 1)) ;; *) items=$((items + 1)) ;; esac
  done
  geometry=$(e2e_geometry "$popup")
  h=$(awk '{ print $4 }' <<<"$geometry")
  ih=$(((h - 2 * seps) / items))
  for pos in "${visible[@]}"; do
    [ "$pos" -eq "$item" ] && break
    case $pos in 2 | 5 | 7 | 9) y=$((y + 2)) ;; *) y=$((y + ih)) ;; esac
  done
  e2e_log "menu item $item"
  e2e_click_at "$popup" 40 $((y + ih / 2))
}

# Clicks into the date entry (the new search gives it no focus) and types.
e2e_type_date() {
  local main x y
  main=$(e2e_find main)
  [ -n "$main" ] || e2e_fail "no main window to type in"
  x=$(e2e_scale $((5480 + 945 / 2)))
  y=$((E2E_MENUBAR + $(e2e_scale $((4130 + 405 / 2)))))
  e2e_click_at "$main" "$x" "$y"
  e2e_log "types '$1' and Enter"
  xdotool type --delay 60 "$1"
  xdotool key Return
  sleep 0.5
}

# In the chooser: picks an entry of the drop-down list, one a language in
# the order of src/base/languages.txt (1 Français, 2 English), then OK.
e2e_choose_language() {
  local entry=$1 chooser popup h entries
  entries=$(grep -v '^#' "$E2E_LIB_DIR/../../src/base/languages.txt" | grep -c .)
  e2e_wait chooser 10
  chooser=$E2E_ID
  e2e_click_at "$chooser" $(((300 + 2715) / 15 - 9)) $(((255 + 315 / 2) / 15))
  e2e_wait popup 5
  popup=$E2E_ID
  h=$(e2e_geometry "$popup" | awk '{ print $4 }')
  # The middle of the entry: the list's height shared out evenly.
  e2e_click_at "$popup" 40 $((h * (2 * entry - 1) / (2 * entries)))
  e2e_click_ok
}

e2e_click_ok() {
  local chooser
  e2e_wait chooser 10
  chooser=$E2E_ID
  e2e_log "chooser: OK"
  e2e_click_at "$chooser" $(((1013 + 1245 / 2) / 15)) $(((1065 + 525 / 2) / 15))
}

# Enter on the message box that is shown.
e2e_dismiss_message() {
  local box
  e2e_wait message 10
  box=$E2E_ID
  xdotool windowactivate --sync "$box" 2>/dev/null || e2e_click_at "$box" 20 20
  xdotool key Return
  e2e_wait message 5 gone
}

# The close box at the right end of the main window's title bar.
e2e_close_main() {
  local main geometry x y w top
  main=$(e2e_find main)
  [ -n "$main" ] || e2e_fail "no main window to close"
  geometry=$(e2e_geometry "$main")
  read -r x y w _ top <<<"$geometry"
  e2e_log "close box"
  xdotool mousemove $((x + w - 11)) $((y - top / 2)) click 1
}

# The splash hands over to the main window after 99 ticks of 100 ms.
e2e_wait_splash_then_main() {
  local main_ms
  # A scenario that saw the splash already and checked files meanwhile may
  # find it over on a loaded machine: then only the main window is awaited.
  if [ -z "$E2E_SPLASH_SEEN_MS" ]; then
    e2e_wait splash 15
    e2e_log "splash shown"
  fi
  sleep 2
  [ -z "$(e2e_find splash)" ] || e2e_shot "${1:-splash}"
  e2e_wait main 40
  main_ms=$(e2e_now_ms)
  E2E_SPLASH_MS=$((main_ms - E2E_SPLASH_SEEN_MS))
  e2e_log "main window after ${E2E_SPLASH_MS} ms of splash"
  [ -z "$(e2e_find splash)" ] || e2e_fail "the splash is still shown beside the main window"
  sleep 0.5
}

# Waits until the window manager has framed window ID and left it where it
# is: viewable, with its frame extents, the same box on two reads in a row
# (TIMEOUT seconds at most, 5 unless given). E2E_FIRST_BOX is the first box
# seen and E2E_BOX the last, "x y width height frame-top extents".
E2E_FIRST_BOX=
E2E_BOX=
e2e_settled() { # id [timeout]
  local id=$1 timeout=${2:-5} i extents box prev=
  E2E_FIRST_BOX= E2E_BOX=
  for i in $(seq 1 $((timeout * 5))); do
    if xwininfo -id "$id" 2>/dev/null | grep -q IsViewable; then
      extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
      if [ -n "$extents" ]; then
        box="$(e2e_geometry "$id") $extents"
        [ -n "$E2E_FIRST_BOX" ] || E2E_FIRST_BOX=$box
        E2E_BOX=$box
        [ "$box" = "$prev" ] && return 0
        prev=$box
      fi
    fi
    sleep 0.2
  done
  return 1
}

# Polls a command for up to TIMEOUT seconds.
e2e_until() {
  local timeout=$1 i
  shift
  for i in $(seq 1 $((timeout * 5))); do
    "$@" && return 0
    sleep 0.2
  done
  return 1
}

# Compares a file of the working folder with expected bytes (a file),
# giving the program a few seconds to finish writing it.
e2e_same() {
  local file=$E2E_WORK/$1 expected=$2
  e2e_until 5 cmp -s "$file" "$expected" || {
    [ -f "$file" ] || e2e_fail "$1 was not written"
    echo "--- $1:" >&2
    od -c "$file" | head -5 >&2
    echo "--- expected:" >&2
    od -c "$expected" | head -5 >&2
    e2e_fail "$1 is not as expected"
  }
}

# The text of a date as Texte.txt holds it after a search.
e2e_expected_row() { # db month day out
  python3 "$E2E_LIB_DIR/textsdb.py" row "$E2E_WORK/$1" "$2" "$3" "$4" || e2e_fail "no row for $3/$2 in $1"
}

# A file of the working folder plus CR LF, as Texte.txt holds an introduction.
e2e_with_crlf() { # name out
  { cat "$E2E_WORK/$1"; printf '\r\n'; } >"$2"
}

E2E_LIB_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
