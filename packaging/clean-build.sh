#!/bin/sh
# Builds the Debian packages twice from one source package, as a
# distribution would and as this machine does, and compares them:
#   - in a Debian 12 chroot (debootstrap, this machine's apt sources) that
#     holds only the Build-Depends, as an ordinary user;
#   - on this machine, in the same folder name, as an ordinary user.
# Prints the files that differ (diffoscope's report when it is installed)
# and fails when the packages are not byte for byte the same.
#   sudo packaging/clean-build.sh ROOT OUTDIR
# ROOT is the chroot's folder (made when missing, reused after); OUTDIR gets
# the source package, both builds' packages and logs, and the report.
# DEB_BUILD_OPTIONS applies to both builds (default: parallel=2).
set -eu
src=$(cd "$(dirname "$0")/.." && pwd -P)
root=$1
out=$(mkdir -p "$2" && cd "$2" && pwd -P)
options=${DEB_BUILD_OPTIONS:-parallel=2}
user=orbelune-builder
version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
upstream=${version%-*}
tree=orbelune-$upstream
# The same folder in both builds: a path that reaches the binaries (through
# debug information, say) then cannot tell them apart.
place=/build

# The source package, from the commit checked out.
rm -rf "$out/source" && mkdir -p "$out/source"
sh "$src/packaging/orig-tarball.sh" "$out/source" >/dev/null
tar -C "$out/source" -xf "$out/source/orbelune_$upstream.orig.tar.xz"
git -C "$src" archive HEAD debian | tar -C "$out/source/$tree" -xf -
(cd "$out/source" && dpkg-source -b "$tree" >/dev/null && rm -rf "$tree")
dsc=orbelune_$version.dsc

# The chroot: a minimal Debian 12 and the Build-Depends of the .dsc alone.
if [ ! -x "$root/usr/bin/apt-get" ]; then
  debootstrap --variant=buildd bookworm "$root" http://deb.debian.org/debian >"$out/debootstrap.log" 2>&1
fi
cp /etc/apt/sources.list.d/debian.sources "$root/etc/apt/sources.list.d/"
rm -f "$root/etc/apt/sources.list"
mountpoint -q "$root/proc" || mount -t proc proc "$root/proc"
trap 'umount "$root/proc" 2>/dev/null || true' EXIT
chroot "$root" id "$user" >/dev/null 2>&1 || chroot "$root" useradd -m "$user"
id "$user" >/dev/null 2>&1 || useradd -m "$user"

# Copies the source package to PLACE inside the root given and builds it
# there as the builder; the packages land in OUTDIR/NAME.
build() { # name root-or-/
  r=$2
  rm -rf "${r%/}$place" && mkdir -p "${r%/}$place"
  cp "$out"/source/orbelune_* "${r%/}$place/"
  if [ "$r" = / ]; then run="sh -c"; else run="chroot $r sh -c"; fi
  $run "chown -R $user: $place && su $user -c 'cd $place && dpkg-source -x $dsc >/dev/null &&
        cd $tree && env -u MAKEFLAGS DEB_BUILD_OPTIONS=\"$options\" dpkg-buildpackage -b -us -uc'" \
    >"$out/$1.log" 2>&1 || { echo "the $1 build failed: $out/$1.log" >&2; return 1; }
  rm -rf "$out/$1" && mkdir -p "$out/$1"
  cp "${r%/}$place"/*.deb "${r%/}$place"/*.buildinfo "$out/$1/"
}

# apt-get build-dep reads the .dsc from inside the root.
rm -rf "$root/srcpkg" && mkdir -p "$root/srcpkg" && cp "$out"/source/orbelune_* "$root/srcpkg/"
chroot "$root" sh -c "apt-get update -qq && apt-get build-dep -y -qq /srcpkg/$dsc" \
  >"$out/build-dep.log" 2>&1 || { echo "build-dep failed: $out/build-dep.log" >&2; exit 1; }
build chroot "$root"
build host /

status=0
for deb in "$out"/chroot/*.deb; do
  name=$(basename "$deb")
  if cmp -s "$deb" "$out/host/$name"; then
    echo "same: $name"
  else
    status=1
    echo "differs: $name"
    if command -v diffoscope >/dev/null; then
      diffoscope --text "$out/$name.diff.txt" "$deb" "$out/host/$name" >/dev/null 2>&1 || true
      echo "  see $out/$name.diff.txt"
    fi
  fi
done
exit $status
