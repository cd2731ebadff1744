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
