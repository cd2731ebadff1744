#!/usr/bin/env bash
# Printing to a real default printer: a print server of the test's own
# (cupsd on a private socket and configuration) with a cups-pdf queue as the
# default destination. The job must come out of the queue as a PDF with the
# page count the print rules give, and no Texte.pdf is written. The cups-pdf
# back end comes unpacked from its package (scripts/cups-pdf.sh), not
# installed. Skipped when the print server cannot run here.
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
run=$1 out=$2

e2e_require pdfinfo python3
for tool in /usr/sbin/cupsd lpadmin lpstat; do
  command -v "$tool" >/dev/null 2>&1 || {
    echo "SKIP: $tool is missing (package cups)"
    exit 77
  }
done
# Before e2e_begin, which gives the test a home of its own.
cups_pdf=$(bash "$E2E_LIB_DIR/../../scripts/cups-pdf.sh")
if [ -z "$cups_pdf" ]; then
  echo "SKIP: no unpacked cups-pdf back end (scripts/setup.sh --tests fetches it)"
  exit 77
fi
ppd=$cups_pdf/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
if [ "$(id -u)" -ne 0 ]; then
  # The server runs cups-pdf as root only, and cups-pdf writes as the
  # printing user only when it runs as root.
  echo "SKIP: a print server with the cups-pdf backend needs root here"
  exit 77
fi
e2e_begin "$out"

# The private print server: every file it needs under the test's folder.
cups=$E2E_TMP/cups
mkdir -p "$cups/etc" "$cups/spool" "$cups/cache" "$cups/state" "$cups/tmp" "$cups/log"
# The filters run as lp: they must reach the spool and write their temp files.
chmod 711 "$E2E_TMP"
chgrp lp "$cups/tmp" 2>/dev/null || true
chmod 1777 "$cups/tmp"
# The machine's programs, but the back ends of this test only; the server
# runs a back end as root when only root may run it.
mkdir -p "$cups/bin/backend"
for part in /usr/lib/cups/*; do
  [ "${part##*/}" = backend ] || ln -s "$part" "$cups/bin/${part##*/}"
done
install -m 700 "$cups_pdf/usr/lib/cups/backend/cups-pdf" "$cups/bin/backend/cups-pdf"
cat >"$cups/cupsd.conf" <<CONF
LogLevel warn
Listen $cups/cups.sock
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$cups/cups-files.conf" <<CONF
ServerRoot $cups/etc
ServerBin $cups/bin
RequestRoot $cups/spool
CacheDir $cups/cache
StateDir $cups/state
TempDir $cups/tmp
ErrorLog $cups/log/error_log
AccessLog $cups/log/access_log
PageLog $cups/log/page_log
Printcap $cups/printcap
SystemGroup root
CONF

# cups-pdf reads its settings from /etc/cups/cups-pdf.conf and nowhere else.
# In a mount namespace of the server's own, the server's folder stands in for
# /etc/cups, and the back end writes its PDF, spool and log in the test's
# folder. Where no namespace can be made, it takes the machine's settings,
# or its own defaults.
cat >"$cups/etc/cups-pdf.conf" <<CONF
Out $cups/pdf
AnonDirName $cups/pdf
Spool $cups/pdf-spool
Log $cups/log
Grp lp
CONF
# Where cups-pdf leaves its files by the machine's settings: its Out
# setting, for the user who prints.
cups_pdf_out() {
  local out user home
  user=$(id -un)
  home=$(getent passwd "$user" | cut -d: -f6)
  out=$(sed -n 's/^[[:space:]]*Out[[:space:]]\+//p' /etc/cups/cups-pdf.conf 2>/dev/null | tail -1)
  out=${out:-/var/spool/cups-pdf/\$\{USER\}}
  out=${out//\$\{HOME\}/$home}
  echo "${out//\$\{USER\}/$user}"
}
if unshare --mount --propagation private true 2>/dev/null; then
  # shellcheck disable=SC2016 # expanded by that shell, from its arguments
  server=(unshare --mount --propagation private
    sh -c 'mount --bind "$0" /etc/cups && exec "$@"' "$cups/etc")
  pdf_dir=$cups/pdf
else
  server=()
  pdf_dir=$(cups_pdf_out)
fi
"${server[@]}" /usr/sbin/cupsd -f -c "$cups/cupsd.conf" -s "$cups/cups-files.conf" \
  >"$cups/log/cupsd.out" 2>&1 &
E2E_PIDS+=($!)
if ! e2e_until 10 test -S "$cups/cups.sock"; then
  echo "SKIP: cupsd cannot run here: $(cat "$cups/log/cupsd.out" "$cups/log/error_log" 2>/dev/null | tail -3)"
  exit 77
fi
export CUPS_SERVER=$cups/cups.sock
if ! lpadmin -p OrbeluneTest -v cups-pdf:/ -P "$ppd" -E 2>"$cups/log/lpadmin" ||
  ! lpadmin -d OrbeluneTest 2>>"$cups/log/lpadmin"; then
  echo "SKIP: no cups-pdf queue could be made: $(cat "$cups/log/lpadmin")"
  exit 77
fi
lpstat -d
echo "cups-pdf writes to $pdf_dir"
[ -d "$pdf_dir" ] && had_pdf_dir=yes || had_pdf_dir=
(cd "$pdf_dir" 2>/dev/null && ls -1) >"$E2E_TMP/pdfs-before" || true
new_pdfs() {
  local f
  for f in "$pdf_dir"/*.pdf "$pdf_dir"/*.PDF; do
    [ -f "$f" ] && ! grep -qxF "${f##*/}" "$E2E_TMP/pdfs-before" && echo "$f"
  done
  return 0
}
# What the queue printed is the test's: it is kept in the output folder only.
remove_new_pdfs() {
  local f
  for f in $(new_pdfs); do rm -f "$f"; done
  [ -n "$had_pdf_dir" ] || rmdir "$pdf_dir" 2>/dev/null || true
}
e2e_on_end remove_new_pdfs
job_done() { [ -n "$(new_pdfs)" ] && [ -z "$(lpstat -o OrbeluneTest 2>/dev/null)" ]; }

e2e_start_display
e2e_workdir "$run" English
# Lines too short to be broken: the page count does not hang on the paper.
python3 "$E2E_LIB_DIR/textsdb.py" fixture "$E2E_WORK/OrbeEng.mdq" 02 29 --pieces 120 --short
e2e_start
e2e_wait_splash_then_main
e2e_click_button 2 intro
e2e_type_date "29/02"
e2e_expected_row OrbeEng.mdq 02 29 "$E2E_TMP/long"
e2e_same Texte.txt "$E2E_TMP/long"
e2e_click_button 8 result

e2e_until 90 job_done || {
  lpstat -W all -o >&2 || true
  tail -20 "$cups/log/error_log" >&2 || true
  e2e_fail "no PDF came out of the cups-pdf queue"
}
if grep -q 'Job stopped' "$cups/log/error_log"; then
  tail -20 "$cups/log/error_log" >&2
  e2e_fail "the print server stopped the job"
fi
[ -n "$(lpstat -W completed -o OrbeluneTest 2>/dev/null)" ] || e2e_fail "the job did not complete"
pdf=$(new_pdfs | head -1)
e2e_log "printed: $pdf"
cp "$pdf" "$E2E_OUT/printed.pdf"
e2e_shot 01-after-print
[ ! -e "$E2E_WORK/Texte.pdf" ] || e2e_fail "Texte.pdf was written although a printer is installed"
[ -z "$(e2e_find message)" ] || e2e_fail "a message came with a print on a printer"
pages=$(pdfinfo "$E2E_OUT/printed.pdf" | awk '/^Pages:/ { print $2 }')
python3 "$E2E_LIB_DIR/printrules.py" check --texte "$E2E_WORK/Texte.txt" \
  --log "$E2E_WORK/Texte2.txt" --pages "$pages" || e2e_fail "the printed job breaks the rules"

e2e_menu 10 result
e2e_wait_exit 10
[ "$E2E_APP_STATUS" -eq 0 ] || e2e_fail "Quit ended the program with status $E2E_APP_STATUS"
e2e_log "passed"
