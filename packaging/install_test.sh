#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts the installed
# program the way a user's desktop does, offscreen: the launcher must give
# the user a working folder with the delivered files, and the program must
# start there from read-only installed files and write its current text.
#   install_test.sh CMAKE BUILD_DIR APP_ID CHM(ON|OFF)
set -euo pipefail
cmake=$1 build=$2 app_id=$3 chm=$4

. "$(dirname "$0")/testlib.sh" install

prefix=$tmp/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" || {
  cat "$tmp/install.log"
  fail "cmake --install failed"
}
share=$prefix/share/orbelune
delivered=(Orbe.mdq OrbeEng.mdq Sylve.tnx SylveEng.tnx Sylve SylveEng)
case "$chm" in ON | on | TRUE | true | 1) delivered+=(Sylve.Chm SylveEng.Chm) ;; esac

[ -x "$prefix/bin/orbelune" ] || fail "no launcher in bin/"
[ -x "$prefix/libexec/orbelune/orbelune" ] || fail "no program in libexec/orbelune/"
head -c 4 "$prefix/libexec/orbelune/orbelune" | grep -q ELF || fail "libexec/orbelune/orbelune is not the program"
for f in "${delivered[@]}"; do
  [ -e "$share/$f" ] || fail "$f is not installed"
done
[ -f "$share/Sylve/index.html" ] && [ -f "$share/SylveEng/index.html" ] || fail "the help pages are not installed"
wrong=$(find "$share" \( -type f ! -perm 644 \) -o \( -type d ! -perm 755 \))
[ -z "$wrong" ] || fail "delivered files without the modes 644 and 755: $wrong"
desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
[ -f "$desktop" ] || fail "no .desktop entry"
[ -f "$metainfo" ] || fail "no metainfo"
for size in 16 24 32 48 64 128 256 512; do
  [ -f "$prefix/share/icons/hicolor/${size}x$size/apps/$app_id.png" ] || fail "no $size px icon"
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg" ] || fail "no scalable icon"
for page in man/man1/orbelune.1 man/fr/man1/orbelune.1; do
  grep -q '^\.TH' "$prefix/share/$page" || fail "no manual page $page"
done
echo "installed: launcher, program, ${#delivered[@]} files, desktop entry, metainfo, icons, manual pages"

if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $app_id.desktop"
  echo "desktop-file-validate: ok"
else
  echo "desktop-file-validate not found: entry not validated"
fi
if command -v appstreamcli >/dev/null 2>&1; then
  appstreamcli validate --pedantic --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"
fi

# Runs the installed command for a few seconds, offscreen, and stops it.
run_installed() { # seconds, then environment assignments
  local seconds=$1
  shift
  (cd / && exec env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen \
    XDG_RUNTIME_DIR="$tmp/runtime" "$@" "$prefix/bin/orbelune") >"$tmp/run.log" 2>&1 &
  pid=$!
  for _ in $(seq 1 $((seconds * 10))); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  stop_running "$tmp/run.log" "the installed program"
}
mkdir -m 700 "$tmp/runtime"

# A first start: the folder does not exist yet (the language chooser waits).
work=$tmp/data/orbelune
run_installed 3 HOME="$tmp/home" XDG_DATA_HOME="$tmp/data"
[ -d "$work" ] || fail "the launcher made no working folder in \$XDG_DATA_HOME"
for f in "${delivered[@]}"; do
  if [ ! -L "$work/$f" ] || [ "$(readlink -f "$work/$f")" != "$(readlink -f "$share/$f")" ]; then
    fail "$f is not linked into the working folder"
  fi
done
echo "first start: $work prepared"

# Without XDG_DATA_HOME, and with a language chosen: the program starts its
# main window, which writes the introduction to Texte.txt.
work=$tmp/home/.local/share/orbelune
mkdir -p "$work"
printf 'English\r\n' >"$work/Langue.dat"
run_installed 4 HOME="$tmp/home"
[ -f "$work/Texte.txt" ] || fail "the installed program wrote no Texte.txt in $work"
{ cat "$share/SylveEng.tnx"; printf '\r\n'; } | cmp -s - "$work/Texte.txt" ||
  fail "Texte.txt does not hold the English introduction"
[ -L "$work/OrbeEng.mdq" ] || fail "the delivered files are not linked into ~/.local/share/orbelune"
echo "second start: $work/Texte.txt written"
echo "passed"
