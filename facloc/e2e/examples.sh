#!/usr/bin/env bash
# The two problems of the examples, run as their README tells a new user:
# facloc4 --keep in a copy of each folder reports its assignment and leaves
# every input file as it was.
set -euo pipefail
program=$1
examples=$2  # the folder holding nug12/, plant6/ and plant6.dat
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# try PROBLEM COST: runs the problem's folder and expects that total cost.
try() {
  cp -r "$examples/$1" "$work/"
  (cd "$work/$1" && "$program" --keep >"$work/$1.out" 2>"$work/$1.err") || fail "$1: exit status $?: $(cat "$work/$1.err")"
  [ ! -s "$work/$1.err" ] || fail "$1: stderr: $(cat "$work/$1.err")"
  [ "$(grep 'TOTAL COST IS' "$work/$1.out" | tail -1)" = "     TOTAL COST IS :    $2" ] ||
    fail "$1: $(grep 'TOTAL COST IS' "$work/$1.out")"
  diff -r "$examples/$1" "$work/$1" >/dev/null || fail "$1: the input changed: $(diff -rq "$examples/$1" "$work/$1")"
}

# QAPLIB's nug12, whose best assignment costs 578: the exchanges stop at 630.
try nug12 630.00
grep -q "PHASE 2" "$work/nug12.out" && fail "nug12 has no cost file, but a second phase ran"
# The six departments with their costs of place: both phases start from the
# cheapest placement by the costs alone, and the exchanges keep receiving and
# shipping at their docks, machining on a foundation and painting under an exhaust.
try plant6 655.00
grep -q "THE SOLUTION IS DETERMINED BY PHASE NO.  2" "$work/plant6.out" || fail "plant6: no second phase"
grep -q "LOCATION :  1 --  5 --  4 --  6 --  2 --  3 --" "$work/plant6.out" || fail "plant6: $(grep LOCATION "$work/plant6.out")"
# The optimum is cheaper and moves shipping off its dock, as the README says;
# the QAPLIB file of the same plant, its costs of place a third matrix, is
# proven to it.
(cd "$work/plant6" && "$program" --keep --improve --threads=2 >"$work/plant6.improved") || fail "plant6 --improve"
grep -q "LOCATION :  1 --  2 --  3 --  6 --  5 --  4 --" "$work/plant6.improved" ||
  fail "plant6 --improve: $(grep LOCATION "$work/plant6.improved")"
(cd "$work" && "$program" --qaplib "$examples/plant6.dat" --prove --threads=2 >"$work/plant6.proved") ||
  fail "plant6.dat --prove"
grep -q "THE SOLUTION IS DETERMINED BY PHASE NO.  2" "$work/plant6.proved" || fail "plant6.dat: no second phase"
[ "$(tail -3 "$work/plant6.proved")" = "$(printf '     TOTAL COST IS :    600.00\n     LOWER BOUND IS :    600.00\n     OPTIMAL')" ] ||
  fail "plant6.dat --prove: $(tail -3 "$work/plant6.proved")"
echo "ok"
