#!/usr/bin/env bash
# The cups-pdf back end for the printing tests' private print server, taken
# from its Debian package unpacked into a cache folder rather than installed:
# installed, it adds a "PDF" printer to a desktop whose print server runs.
#
#   scripts/cups-pdf.sh          prints the folder (empty when not fetched yet)
#   scripts/cups-pdf.sh --fetch  downloads and unpacks the package first when
#                                the folder lacks it (needs apt's package lists)
#
# The folder is $ORBELUNE_CUPS_PDF, or orbelune-tests/cups-pdf in the user's
# cache folder.
set -euo pipefail
dir=${ORBELUNE_CUPS_PDF:-${XDG_CACHE_HOME:-$HOME/.cache}/orbelune-tests/cups-pdf}
backend=usr/lib/cups/backend/cups-pdf
model=usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

present() { [ -f "$dir/$backend" ] && [ -f "$dir/$model" ]; }

if [ "${1:-}" = "--fetch" ] && ! present; then
  download=$(mktemp -d)
  trap 'rm -rf "$download"' EXIT
  # apt's download sandbox user must be able to write there.
  if [ "$(id -u)" -eq 0 ] && id _apt >/dev/null 2>&1; then
    chown _apt "$download"
  fi
  (cd "$download" && apt-get download -qq printer-driver-cups-pdf)
  rm -rf "$dir"
  mkdir -p "$dir"
  dpkg-deb -x "$download"/printer-driver-cups-pdf_*.deb "$dir"
fi
if present; then
  echo "$dir"
fi
