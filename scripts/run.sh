#!/usr/bin/env bash
# Installs what is missing, builds the program (no tests), and starts Orbelune
# in its working folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh --preset run
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -x scripts/demo.sh ]; then
  # No screen here: play a short session on a virtual one and keep the pictures.
  exec bash scripts/demo.sh
fi
cd build/run
exec ./orbelune
