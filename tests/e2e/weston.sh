# shellcheck shell=bash
# A Wayland compositor for the end-to-end tests: weston on its headless
# backend, 1024 x 768, rendering with pixman so that screenshots show what
# the clients drew. Sourced after lib.sh.
#
#   e2e_start_weston           weston with a socket of its own; exports
#                              WAYLAND_DISPLAY and XDG_SESSION_TYPE=wayland
#   e2e_weston_shot FILE       a screenshot of the compositor's output

E2E_WESTON_SOCKET=

e2e_require_wayland() {
  local plugin
  e2e_require weston weston-screenshooter
  plugin=$(find /usr/lib/*/qt6/plugins/platforms -name 'libqwayland-generic.so' 2>/dev/null | head -1)
  if [ -z "$plugin" ]; then
    echo "SKIP: Qt's wayland platform is missing (scripts/setup.sh --tests installs qt6-wayland)"
    exit 77
  fi
}

e2e_start_weston() {
  local _
  mkdir -p "$E2E_TMP/logs"
  E2E_WESTON_SOCKET=orbelune-$$
  # Its own runtime folder (XDG_RUNTIME_DIR, mode 0700) holds the socket.
  weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 \
    --socket="$E2E_WESTON_SOCKET" --idle-time=0 --debug \
    >"$E2E_TMP/logs/weston.log" 2>&1 &
  E2E_PIDS+=($!)
  for _ in $(seq 1 100); do
    [ -S "$XDG_RUNTIME_DIR/$E2E_WESTON_SOCKET" ] && break
    sleep 0.1
  done
  [ -S "$XDG_RUNTIME_DIR/$E2E_WESTON_SOCKET" ] ||
    e2e_fail "weston did not start: $(tail -5 "$E2E_TMP/logs/weston.log")"
  export WAYLAND_DISPLAY=$E2E_WESTON_SOCKET XDG_SESSION_TYPE=wayland
  e2e_log "weston on $WAYLAND_DISPLAY"
}

e2e_weston_shot() {
  local shot
  rm -f "$E2E_TMP"/wayland-screenshot-*.png
  (cd "$E2E_TMP" && weston-screenshooter >>"$E2E_TMP/logs/weston.log" 2>&1) ||
    e2e_fail "weston-screenshooter failed"
  shot=$(find "$E2E_TMP" -maxdepth 1 -name 'wayland-screenshot-*.png' | head -1)
  [ -n "$shot" ] || e2e_fail "no weston screenshot"
  mv "$shot" "$1"
}
