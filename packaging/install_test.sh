#!/usr/bin/env bash
# `cmake --install` into a scratch prefix, as a user without root does:
# the programs run from bin/, the manual pages are where man looks, and the
# examples arrive whole beside the README.
set -euo pipefail
build=$1
examples=$2  # the examples of the source tree
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
for program in korvel3 cellform facloc4; do
  [ -x "$prefix/bin/$program" ] || fail "no bin/$program"
  [ "$("$prefix/bin/$program" --version </dev/null)" = "$("$build/bin/$program" --version)" ] ||
    fail "bin/$program --version: $("$prefix/bin/$program" --version </dev/null)"
  [ -f "$prefix/share/man/man1/$program.1" ] || fail "no share/man/man1/$program.1"
  MANPATH="$prefix/share/man" MANWIDTH=80 man --warnings "$program" >/dev/null 2>"$prefix/err" ||
    fail "man $program: $(cat "$prefix/err")"
  [ ! -s "$prefix/err" ] || fail "man $program: $(cat "$prefix/err")"
done
doc="$prefix/share/doc/facilities-planning"
[ -f "$doc/README.md" ] || fail "no README.md in $doc"
diff -r -x .gitattributes "$examples" "$doc/examples" >/dev/null || fail "the examples differ: $(diff -rq -x .gitattributes "$examples" "$doc/examples")"
[ ! -e "$doc/examples/.gitattributes" ] || fail ".gitattributes installed"
echo "ok"
