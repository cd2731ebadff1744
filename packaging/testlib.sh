# Shared by the installation tests: a scratch folder in $tmp, removed on
# exit with any program still running as $pid, and fail().
#   . testlib.sh NAME
tmp=$(mktemp -d "${TMPDIR:-/tmp}/orbelune-$1.XXXXXX")
tmp=$(readlink -f "$tmp")
pid=
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# Fails, showing LOG, when the program started as $pid has ended on its
# own; else stops it.
#   stop_running LOG WHAT
stop_running() {
  kill -0 "$pid" 2>/dev/null || {
    cat "$1"
    fail "$2 ended on its own"
  }
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
}
# The delivered files of every language of src/base/languages.txt: its
# texts database, introduction, help pages and catalogue; with "chm", its
# compiled help too.
#   language_files [chm]
language_files() {
  grep -v '^#' "$(dirname "${BASH_SOURCE[0]}")/../src/base/languages.txt" | grep . |
    awk -F'|' -v chm="${1:-}" '{
      print $3; print $4; print $6 "/index.html"; print "orbelune_" $1 ".qm"
      if (chm == "chm") print $5
    }'
}
