#!/bin/sh
# Writes the upstream tarball the Debian source package is built from,
# orbelune_VERSION.orig.tar.xz, into OUTDIR (default: beside the sources).
# In a git clone it holds the commit checked out (uncommitted changes are
# not in it); elsewhere, the folder as it is. debian/ is left out: the
# Debian tarball carries it. The same sources give the same bytes.
#   packaging/orig-tarball.sh [OUTDIR]
set -eu
src=$(cd "$(dirname "$0")/.." && pwd -P)
out=$(cd "${1:-$src/..}" && pwd -P)
version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
upstream=${version%-*}
tarball=$out/orbelune_$upstream.orig.tar.xz
prefix=orbelune-$upstream

if [ "$(git -C "$src" rev-parse --show-toplevel 2>/dev/null)" = "$src" ]; then
  git -C "$src" archive --format=tar --prefix="$prefix/" HEAD -- . ':(exclude)debian' |
    xz -6 -T1 >"$tarball.part"
else
  epoch=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Timestamp)
  tar -C "$src" --exclude=./debian --sort=name --owner=0 --group=0 --numeric-owner \
    --mtime="@$epoch" --format=pax --pax-option=exthdr.name=%d/PaxHeaders/%f,delete=atime,delete=ctime \
    --transform="flags=rh;s|^\.|$prefix|" -cf - . | xz -6 -T1 >"$tarball.part"
fi
mv "$tarball.part" "$tarball"
echo "$tarball"
