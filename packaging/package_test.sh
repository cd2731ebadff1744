#!/usr/bin/env bash
# Builds the Debian source and binary packages as the README says, from an
# upstream tarball of a copy of the sources, and checks them the way a
# distribution would: the tests that need no display run in the build,
# lintian on both without an error or a warning (nor the hardening tags),
# the desktop entry and AppStream validators, reuse lint. Then unpacks it
# into a scratch root and runs the program through a table of arguments and
# environments, and starts it once to its main window.
#   package_test.sh SOURCE_DIR VERSION RELEASE_DATE APP_ID
set -euo pipefail
src=$1 version=$2 release_date=$3 app_id=$4

for tool in dpkg-buildpackage lintian desktop-file-validate appstreamcli reuse; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is missing (scripts/setup.sh --tests installs it)"
    exit 77
  fi
done

. "$(dirname "$0")/testlib.sh" package

# The release is named the same in CMake, the changelog and the metadata.
changelog_version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
[ "${changelog_version%-*}" = "$version" ] ||
  fail "debian/changelog is at $changelog_version, the sources at $version"
changelog_date=$(date -u -d "$(dpkg-parsechangelog -l "$src/debian/changelog" -S Date)" +%F)
[ "$changelog_date" = "$release_date" ] ||
  fail "debian/changelog dates the release $changelog_date, the sources $release_date"

(cd "$src" && reuse lint >"$tmp/reuse.log" 2>&1) || {
  cat "$tmp/reuse.log"
  fail "reuse lint"
}
echo "reuse lint: compliant"

# A copy of what git would commit, so that no build folder comes along.
copy=$tmp/orbelune
mkdir "$copy"
if git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$src" ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do
      if [ -e "$src/$f" ] || [ -L "$src/$f" ]; then printf '%s\0' "$f"; fi
    done | tar -C "$src" --null -T - -cf - | tar -C "$copy" -xf -
else
  tar -C "$src" --exclude='./build*' -cf - . | tar -C "$copy" -xf -
fi

sh "$copy/packaging/orig-tarball.sh" "$tmp" >/dev/null || fail "packaging/orig-tarball.sh"
[ -f "$tmp/orbelune_$version.orig.tar.xz" ] || fail "no orbelune_$version.orig.tar.xz"

# The package compiles everything again: with Debian's hardening flags,
# from its tarball alone, as a distribution builds it. Through ccache, when
# the machine has it, a build of sources packaged before takes the objects
# from the cache: the package's flags map the copy's path away, and the
# base folder makes the rest relative. The cache is the user's own, named,
# since debhelper gives the build a home folder of its own.
compiler_cache=()
if command -v ccache >/dev/null 2>&1; then
  compiler_cache=(CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
    CCACHE_BASEDIR="$copy" CCACHE_DIR="$(ccache --get-config cache_dir)")
fi

echo "building the package (a few minutes)"
(cd "$copy" && env -u MAKEFLAGS -u DEB_BUILD_PROFILES "${compiler_cache[@]}" \
  DEB_BUILD_OPTIONS=parallel=2 dpkg-buildpackage -us -uc) >"$tmp/build.log" 2>&1 || {
  tail -n 60 "$tmp/build.log"
  fail "dpkg-buildpackage -us -uc"
}
arch=$(dpkg --print-architecture)
deb=$tmp/orbelune_${changelog_version}_$arch.deb
changes=$tmp/orbelune_${changelog_version}_$arch.changes
[ -f "$deb" ] || fail "no $(basename "$deb")"
[ -f "$tmp/orbelune_${changelog_version}.dsc" ] || fail "no source package"
# The build ran the tests that need no display, and none of those that need
# a display server, this package or clang.
grep -Eq '^100% tests passed, 0 tests failed out of [1-9]' "$tmp/build.log" ||
  fail "the package build did not pass its tests: $(grep -E 'tests passed|Failed|Not Run' "$tmp/build.log" | head -n 5)"
for t in tst_textsdatabase tst_printjob tst_pdfprint tst_liresylve pictures; do
  grep -Eq "Test +#[0-9]+: $t \.+ +Passed" "$tmp/build.log" || fail "the package build did not run $t"
done
if grep -E 'Test +#[0-9]+: (e2e_|install_|fuzz_|tst_soak)' "$tmp/build.log" >/dev/null; then
  fail "the package build ran tests it cannot: $(grep -E 'e2e_|install_|fuzz_|tst_soak' "$tmp/build.log" | head -n 3)"
fi
echo "built $(basename "$deb") and the source package; $(grep -E '^100% tests passed' "$tmp/build.log")"

lintian --display-info --no-tag-display-limit "$changes" >"$tmp/lintian.log" 2>&1 || true
cat "$tmp/lintian.log"
if grep -E '^[EW]: ' "$tmp/lintian.log" >/dev/null; then
  fail "lintian reports errors or warnings"
fi
for tag in hardening-no-fortify-functions hardening-no-bindnow binary-has-unneeded-section; do
  if grep -q " $tag" "$tmp/lintian.log"; then fail "lintian: $tag"; fi
done
grep -q " orbelune_${changelog_version}.dsc\$" "$changes" ||
  fail "the changes file names no source package for lintian"
echo "lintian (source and binary): no error, no warning, hardened"

root=$tmp/root
dpkg -x "$deb" "$root"
usr=$root/usr
share=$usr/share/orbelune
desktop-file-validate "$usr/share/applications/$app_id.desktop" || fail "desktop-file-validate"
appstreamcli validate --pedantic --no-net "$usr/share/metainfo/$app_id.metainfo.xml" ||
  fail "appstreamcli validate"
grep -q "<release version=\"$version\" date=\"$release_date\"" "$usr/share/metainfo/$app_id.metainfo.xml" ||
  fail "the metadata names another release"

program=usr/bin/orbelune
head -c 4 "$root/$program" | grep -q ELF || fail "$program is not the program itself"
[ ! -e "$usr/libexec" ] || fail "the package installs into /usr/libexec"
readelf -d "$root/$program" | grep -q 'BIND_NOW\|FLAGS.*NOW' || fail "the program is not bound now"
if readelf -S "$root/$program" | grep -q '\.comment'; then fail "the program keeps .comment"; fi
for f in $(language_files); do
  [ -f "$share/$f" ] || fail "$f is not in the package"
done
wrong=$(find "$share" \( -type f ! -perm 644 \) -o \( -type d ! -perm 755 \))
[ -z "$wrong" ] || fail "delivered files without the modes 644 and 755: $wrong"
for size in 16x16 24x24 32x32 48x48 64x64 128x128 256x256 512x512; do
  [ -f "$usr/share/icons/hicolor/$size/apps/$app_id.png" ] || fail "no $size icon"
done
[ -f "$usr/share/icons/hicolor/scalable/apps/$app_id.svg" ] || fail "no scalable icon"
for page in man1 fr/man1; do
  zcat "$usr/share/man/$page/orbelune.1.gz" | grep -q '^\.TH' || fail "no manual page in $page"
done
zcat "$usr/share/man/fr/man1/orbelune.1.gz" | grep -q 'dossier personnel' ||
  fail "the French manual page is not French"
echo "package contents: program hardened, files 644, icons, manual pages"

# launch CASE_DIR ENV... -- ARGS...: runs the program offscreen from
# CASE_DIR/cwd with only the environment given, for at most 3 seconds (124:
# still running, a window or a message up), its output in CASE_DIR/out and
# CASE_DIR/err.
launch() {
  local dir=$1
  shift
  local environment=()
  while [ "$1" != -- ]; do
    environment+=("$1")
    shift
  done
  shift
  mkdir -p -m 700 "$dir/runtime"
  set +e
  (cd "$dir/cwd" && exec env -i PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen \
    XDG_RUNTIME_DIR="$dir/runtime" "${environment[@]}" timeout 3 "$usr/bin/orbelune" "$@") \
    >"$dir/out" 2>"$dir/err"
  status=$?
  set -e
}

# name | environment (@C@: the case's folder) | arguments | status (124:
# still running) | stdout and stderr (extended regular expressions, - for
# nothing at all) | the user's folder made, or none
cases=0
while IFS='|' read -r name environment arguments want_status want_out want_err want_work; do
  case "$name" in '' | '#'*) continue ;; esac
  C=$tmp/case-$cases
  cases=$((cases + 1))
  mkdir -p "$C/cwd" "$C/home"
  touch "$C/file"
  # shellcheck disable=SC2086 # words on purpose
  launch "$C" ${environment//@C@/$C} -- $arguments
  want_out=${want_out//@C@/$C}
  want_out=${want_out//@V@/$version}
  why=
  [ "$status" = "$want_status" ] || why="status $status, not $want_status"
  for stream in out err; do
    want=want_$stream
    if [ "${!want}" = - ]; then
      [ ! -s "$C/$stream" ] || why="$why; std$stream is not empty"
    elif [ "${!want}" != '*' ]; then
      grep -Eq -- "${!want}" "$C/$stream" || why="$why; std$stream does not match ${!want}"
    fi
  done
  made=$(cd "$C" && find . -name orbelune -type d | sed 's|^\./||')
  if [ "$want_work" = none ]; then
    [ -z "$made" ] || why="$why; it made $made"
  else
    [ "$made" = "$want_work" ] || why="$why; the user's folder is '$made', not $want_work"
    linked=$(find "$C/$want_work" -type l)
    [ -z "$linked" ] || why="$why; it made links: $linked"
  fi
  if [ -n "$why" ]; then
    echo "--- stdout"; cat "$C/out"; echo "--- stderr"; cat "$C/err"
    fail "program, $name: ${why#; }"
  fi
done <<'TABLE'
--help|HOME=@C@/home|--help|0|^Usage: orbelune \[--help . --version\]$|-|none
-h|HOME=@C@/home|-h|0|^Usage: orbelune|-|none
--version|HOME=@C@/home|--version|0|^orbelune @V@$|-|none
help in French|HOME=@C@/home LANG=fr_FR.UTF-8|--help|0|^Utilisation.*: orbelune|-|none
unknown argument|HOME=@C@/home|--bogus|2|-|^Usage: orbelune|none
argument after --version|HOME=@C@/home|--version now|2|-|orbelune --help|none
refusal in French|HOME=@C@/home LC_ALL=fr_FR.UTF-8|--x|2|-|Essayez|none
plain start|HOME=@C@/home||124|-|*|home/.local/share/orbelune
XDG_DATA_HOME|HOME=@C@/home XDG_DATA_HOME=@C@/data||124|-|*|data/orbelune
relative XDG_DATA_HOME ignored|HOME=@C@/home XDG_DATA_HOME=data||124|-|*|home/.local/share/orbelune
empty XDG_DATA_HOME ignored|HOME=@C@/home XDG_DATA_HOME=||124|-|*|home/.local/share/orbelune
HOME unset, XDG_DATA_HOME enough|XDG_DATA_HOME=@C@/data||124|-|*|data/orbelune
relative HOME|HOME=relhome||124|-|HOME \(relhome is not an absolute path|none
relative HOME, in French|HOME=relhome LANG=fr_FR.UTF-8||124|-|HOME \(relhome n’est pas un chemin absolu|none
user's folder impossible|HOME=@C@/file||124|-|Run-time error [0-9]+: .*file/\.local \(Not a directory|none
TABLE
echo "program: $cases cases"

# The packaged program itself, started offscreen with a language chosen:
# its main window writes the introduction to Texte.txt.
C=$tmp/real
work=$C/home/.local/share/orbelune
mkdir -p "$work" "$C/runtime"
chmod 700 "$C/runtime"
printf 'English\r\n' >"$work/Langue.dat"
(cd / && exec env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME HOME="$C/home" \
  QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$C/runtime" "$usr/bin/orbelune") >"$C/log" 2>&1 &
pid=$!
for _ in $(seq 1 100); do
  [ -s "$work/Texte.txt" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
stop_running "$C/log" "the packaged program"
{ cat "$share/SylveEng.tnx"; printf '\r\n'; } | cmp -s - "$work/Texte.txt" ||
  fail "the packaged program did not write the English introduction to Texte.txt"
echo "the packaged program starts"
echo "passed"
