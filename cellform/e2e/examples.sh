#!/usr/bin/env bash
# The two published matrices of the examples in a real terminal, as their
# README tells a new user to try them: each read from its file and run to
# its report. The small one gives three cells, the large one ten cells that
# share no machine, as the examples' README says.
set -euo pipefail
program=$1
examples=$2  # the folder holding CR8X20.DAT and CR40X100.DAT
. "$(dirname "$0")/../../console/testing/e2e.sh"
work=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$work"' EXIT
cp "$examples"/*.DAT "$work/"

# run_to_report FILE REPORT: reads FILE without looking at it, runs, writes REPORT.
run_to_report() {
  e2e_keys 1 Enter
  e2e_wait_for "GIVE THE NAME OF INPUT FILE?"
  e2e_keys "$1" Enter
  e2e_wait_for "DO YOU WANT TO SEE THE DATA?"
  e2e_keys n Enter
  e2e_wait_for "ENTER YOUR CHOICE"
  e2e_keys 5 Enter
  e2e_wait_for "GIVE OUTPUT FILE NAME?"
  e2e_keys "$2" Enter
  e2e_wait_for "ENTER YOUR CHOICE"
}

# machines REPORT: the machine lines of the report, one group a line.
machines() { grep -A2 "MACHINES ASSIGNED" "$work/$1" | sed -n '3~4p' | tr -d '\r'; }

e2e_start 80 25 "$work" "$program"
e2e_wait_for "PRESS ANY KEY TO CONTINUE"
e2e_keys x
e2e_wait_for "ENTER YOUR CHOICE"
run_to_report CR8X20.DAT CELLS8.TXT
[ "$(machines CELLS8.TXT)" = "$(printf ' 1  3 \n 2  4  7  8 \n 5  6 ')" ] ||
  e2e_fail "the small matrix's cells: $(machines CELLS8.TXT)"
[ "$(grep -c '^ [0-9]* .$' "$work/CELLS8.TXT")" = 20 ] || e2e_fail "not every component of the small matrix has a cell"

run_to_report CR40X100.DAT CELLS40.TXT
[ "$(grep -c "MACHINES ASSIGNED" "$work/CELLS40.TXT")" = 10 ] || e2e_fail "the large matrix does not give ten cells"
[ "$(machines CELLS40.TXT | tr -s ' ' '\n' | grep -c .)" = 40 ] || e2e_fail "the ten cells do not hold 40 machines"
[ "$(machines CELLS40.TXT | tr -s ' ' '\n' | grep . | sort -u | wc -l)" = 40 ] || e2e_fail "a machine is in two cells"

e2e_keys 7 Enter
e2e_wait_exit
[ "$(e2e_status)" = 0 ] || e2e_fail "exit status $(e2e_status)"
for f in "$examples"/*.DAT; do cmp -s "$f" "$work/$(basename "$f")" || e2e_fail "$(basename "$f") changed"; done
echo "ok"
