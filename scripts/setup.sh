#!/usr/bin/env bash
# Installs what Orbelune needs to build and run on Debian 12; with --tests,
# also what the test suite needs. Skips apt-get entirely when every package
# is already present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-qpa-plugins libxcb1-dev
  fonts-liberation fonts-comic-neue fontconfig
  fp-utils
  xchm xdg-utils
  # The session played on a virtual display when there is no screen.
  xvfb xauth openbox xdotool x11-utils imagemagick
)
if [ "${1:-}" = "--tests" ]; then
  # A print server with a PDF queue, PDF readers, the desktop-file and
  # metadata checkers, and clang for the fuzzers. Not for a plain run: on a
  # desktop where CUPS runs, cups-pdf adds a "PDF" printer.
  packages+=(
    cups printer-driver-cups-pdf poppler-utils
    desktop-file-utils appstream
    clang clang-format
  )
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
