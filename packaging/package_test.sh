#!/usr/bin/env bash
# `cpack -G DEB` in the build tree, without root: a Debian package of the
# programs, manual pages and examples, which depends on the packages of the
# terminal libraries that the programs are linked with.
set -euo pipefail
build=$1
korvel3=$2  # a program linked with the terminal libraries
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/log" 2>&1 || fail "cpack failed: $(cat "$out/log")"
debs=("$out"/*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "not one package: $(ls "$out")"
deb=${debs[0]}
contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for file in ./usr/bin/korvel3 ./usr/bin/cellform ./usr/bin/facloc4 \
  ./usr/share/man/man1/korvel3.1 ./usr/share/man/man1/cellform.1 ./usr/share/man/man1/facloc4.1 \
  ./usr/share/doc/facilities-planning/README.md ./usr/share/doc/facilities-planning/examples/README.md \
  ./usr/share/doc/facilities-planning/examples/korvel3/DATA/LAYOUT0.DAT \
  ./usr/share/doc/facilities-planning/examples/cellform/CR40X100.DAT \
  ./usr/share/doc/facilities-planning/examples/facloc4/plant6/cost.DAT; do
  grep -qx -- "$file" <<<"$contents" || fail "the package lacks $file"
done
[ "$(dpkg-deb -f "$deb" Package)" = facilities-planning ] || fail "package name $(dpkg-deb -f "$deb" Package)"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no maintainer"
depends=$(dpkg-deb -f "$deb" Depends)
# owner FILE: the package that installed FILE, under /usr or not (merged /usr).
owner() {
  local path
  for path in "$1" "${1#/usr}" "/usr$1"; do
    dpkg -S "$path" 2>/dev/null | head -1 | cut -d: -f1 && return 0
  done
  fail "no package holds $1"
}
# Every terminal library the program loads comes from a package it depends on.
for lib in $(ldd "$korvel3" | awk '/ncurses|tinfo/ {print $3}'); do
  package=$(owner "$lib")
  grep -qw -- "$package" <<<"$depends" || fail "$lib is in $package, which Depends ($depends) does not name"
done
echo "ok"
