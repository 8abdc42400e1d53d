#!/usr/bin/env bash
# A manual page as man shows it: rendered at 80 columns without a warning,
# with the sections a reader looks for, and naming every option the
# program's --help names.
set -euo pipefail
page=$1
program=$2
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

fail() {
  echo "FAIL: $(basename "$page"): $*" >&2
  exit 1
}

MANWIDTH=80 man --warnings -l "$page" >"$out" 2>"$err" || fail "man failed: $(cat "$err")"
[ ! -s "$err" ] || fail "warnings: $(cat "$err")"
[ "$(awk 'length > 80' "$out")" = "" ] || fail "lines wider than 80 columns"
sections=(NAME SYNOPSIS DESCRIPTION OPTIONS FILES "EXIT STATUS" EXAMPLES)
case "$(basename "$page")" in
  korvel3.1 | cellform.1) sections+=(KEYS) ;;
esac
for section in "${sections[@]}"; do
  grep -qx "$section" "$out" || fail "no section $section"
done
grep -q "^       $(basename "$program") - " "$out" || fail "NAME does not name $(basename "$program")"
for option in $("$program" --help | grep -o '^  --[a-z-]*'); do
  grep -q -- "$option" "$out" || fail "the page does not name $option"
done
echo "ok"
