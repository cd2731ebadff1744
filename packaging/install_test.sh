#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts the installed
# program the way a user's desktop does, offscreen: it must read the
# delivered files where they are installed, keep the user's own files in
# $XDG_DATA_HOME/orbelune, and still run once the installation is moved.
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
with_chm=
case "$chm" in ON | on | TRUE | true | 1) with_chm=chm ;; esac
mapfile -t delivered < <(language_files $with_chm)

[ -x "$prefix/bin/orbelune" ] || fail "no program in bin/"
head -c 4 "$prefix/bin/orbelune" | grep -q ELF || fail "bin/orbelune is not the program itself"
[ ! -e "$prefix/libexec" ] || fail "something is installed in libexec/"
for f in "${delivered[@]}"; do
  [ -e "$share/$f" ] || fail "$f is not installed"
done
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
echo "installed: program, ${#delivered[@]} files, desktop entry, metainfo, icons, manual pages"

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

# Answered at once, in the locale's language, and nothing is made.
out=$(HOME="$tmp/home" "$prefix/bin/orbelune" --version) || fail "--version failed"
grep -q "^orbelune [0-9]" <<<"$out" || fail "--version says: $out"
out=$(LANG=fr_FR.UTF-8 HOME="$tmp/home" "$prefix/bin/orbelune" --help) || fail "--help failed"
grep -q "^Utilisation.*: orbelune" <<<"$out" || fail "--help in French says: $out"
status=0
HOME="$tmp/home" "$prefix/bin/orbelune" --bogus 2>/dev/null || status=$?
[ "$status" = 2 ] || fail "an unknown option ends with $status, not 2"
[ ! -e "$tmp/home" ] || fail "answering the command line made $tmp/home"
echo "--help, --version: answered"

# A first start: the folder does not exist yet (the language chooser waits).
work=$tmp/data/orbelune
run_installed 3 HOME="$tmp/home" XDG_DATA_HOME="$tmp/data"
[ -d "$work" ] || fail "the program made no folder in \$XDG_DATA_HOME"
# Only its lock, which a stopped program leaves for the next start to take.
left=$(ls -A "$work" | grep -vx '.orbelune.lock' || true)
[ -z "$left" ] || fail "a first start left files in $work: $left"
echo "first start: $work made, nothing in it but the lock"

# Without XDG_DATA_HOME, and with a language chosen: the program starts its
# main window, which writes the introduction to Texte.txt.
work=$tmp/home/.local/share/orbelune
mkdir -p "$work"
printf 'English\r\n' >"$work/Langue.dat"
run_installed 4 HOME="$tmp/home"
[ -f "$work/Texte.txt" ] || fail "the installed program wrote no Texte.txt in $work"
{ cat "$share/SylveEng.tnx"; printf '\r\n'; } | cmp -s - "$work/Texte.txt" ||
  fail "Texte.txt does not hold the English introduction"
for f in "${delivered[@]}"; do
  [ ! -e "$work/$f" ] && [ ! -L "$work/$f" ] || fail "$f was linked or copied into $work"
done
echo "second start: $work/Texte.txt written, nothing linked"

# A folder an earlier version prepared: links to the delivered files (one of
# them dangling, its installation gone) and the user's own files moved aside.
# The program reads the installed files, and touches neither.
old=$tmp/old/orbelune
mkdir -p "$old"
printf 'Fran\xe7ais\r\n' >"$old/Langue.dat"
ln -s "$share/Orbe.mdq" "$old/Orbe.mdq"
ln -s "/nowhere/share/orbelune/Sylve.tnx" "$old/Sylve.tnx"
printf 'mine\r\n' >"$old/Sylve.tnx.user-copy"
before=$(cd "$old" && find . -printf '%p %y %l %s\n' | sort)
run_installed 4 HOME="$tmp/home" XDG_DATA_HOME="$tmp/old"
{ cat "$share/Sylve.tnx"; printf '\r\n'; } | cmp -s - "$old/Texte.txt" ||
  fail "in an earlier version's folder, Texte.txt does not hold the French introduction"
after=$(cd "$old" && find . ! -name Texte.txt ! -name .orbelune.lock -printf '%p %y %l %s\n' | sort)
[ "$before" = "$after" ] || fail "the earlier version's folder changed: $before / $after"
echo "an earlier version's folder: used, its links and copies untouched"

# Where the user's files would go is unknown: said, and nothing made.
run_installed 3 HOME=relative/home
grep -q "HOME" "$tmp/run.log" || fail "a relative HOME is not reported: $(cat "$tmp/run.log")"
[ ! -e "/relative" ] && [ ! -e "$tmp/relative" ] || fail "a relative HOME made a folder"
echo "relative HOME: reported"

# Moved elsewhere, the installation still finds its own files.
mv "$prefix" "$tmp/moved"
prefix=$tmp/moved
rm -f "$work/Texte.txt"
run_installed 4 HOME="$tmp/home"
[ -f "$work/Texte.txt" ] || fail "the moved installation wrote no Texte.txt"
echo "moved installation: runs"
echo "passed"
