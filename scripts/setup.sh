#!/usr/bin/env bash
# Installs what Orbelune needs to build and run on Debian 12; with --tests,
# also what the test suite needs. Skips apt-get install when every package
# is already present.
set -euo pipefail
here=$(dirname "$0")

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libsqlite3-dev qt6-qpa-plugins libxcb1-dev
  # The scalable icon and the manual page; lrelease for the catalogues.
  qt6-svg-dev scdoc qt6-l10n-tools
  fonts-liberation fonts-comic-neue fonts-dejavu-core fontconfig
  # The compiled help; without it the help is built as web pages only.
  fp-utils
  xchm xdg-utils
  # The Debian package (README, Installing).
  debhelper
  # The session played on a virtual display when there is no screen.
  xvfb xauth openbox xdotool x11-utils imagemagick
)
tests=
if [ "${1:-}" = "--tests" ]; then
  tests=yes
  # A print server (its PDF back end is unpacked apart, below), PDF readers,
  # the desktop-file and metadata checkers, the package and licence checkers,
  # and clang for the fuzzers.
  packages+=(
    cups poppler-utils
    desktop-file-utils appstream lintian reuse
    clang clang-format
    # Qt's own texts in French, which the window tests read back.
    qt6-translations-l10n
    # A Wayland compositor and Qt's Wayland platform, for the desktop tests.
    weston qt6-wayland
    # Window managers with thicker frames than openbox's, for the window sizes.
    metacity xfwm4 dbus-daemon mutter xwayland
    # Window managers with a taskbar, for the program's one entry.
    icewm fluxbox
    # The accessibility bus and its Python client, for what a screen reader reads.
    at-spi2-core python3-pyatspi
    # Debian's desktop themes for Qt 6: GNOME's through GTK, Adwaita's style.
    qt6-gtk-platformtheme adwaita-qt6
    # Every core kept busy, to run the whole-program tests on a loaded machine.
    stress-ng
    # A compiler cache, which the presets use when it is there.
    ccache
  )
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The cups-pdf back end for the printing tests' own print server, unpacked
# into the user's cache folder: installed, it would add a "PDF" printer to
# this machine's print server. Fetched as the user who runs the tests.
if [ -n "$tests" ] && [ -z "$(bash "$here/cups-pdf.sh")" ]; then
  echo "Fetching the cups-pdf back end for the printing tests"
  bash "$here/cups-pdf.sh" --fetch >/dev/null ||
    { $SUDO apt-get update -qq && bash "$here/cups-pdf.sh" --fetch >/dev/null; }
fi
