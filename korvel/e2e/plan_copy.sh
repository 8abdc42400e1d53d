#!/usr/bin/env bash
# F8 in a real terminal: on the recalled machine shop's layout with its
# score it writes PLAN01.SVG (XML holding every department's name) and
# PLAN01.CSV (the pair table, whose contributions add up to the score on
# the screen), the screen untouched; at the modification menu over the
# layout PLAN02; where no layout is shown it writes nothing.
set -euo pipefail
program=$1
example=$2  # the machine shop's folder, holding DATA
. "$(dirname "$0")/../../console/testing/e2e.sh"
. "$(dirname "$0")/korvel_steps.sh"
work=$(mktemp -d)
cp -r "$example/DATA" "$work/"

# expect_plan SCREEN NAME SCORE: NAME.SVG and NAME.CSV are there and sound,
# and the pane still shows SCREEN.
expect_plan() {
  e2e_wait_file "$work/$2.CSV"
  xmllint --noout "$work/$2.SVG" || e2e_fail "$2.SVG is not XML"
  while read -r name; do
    grep -q ">${name%$'\r'}<" "$work/$2.SVG" || e2e_fail "$2.SVG does not name ${name%$'\r'}"
  done <"$work/DATA/DEPTNAMES.TXT"
  [ "$(head -n 1 "$work/$2.CSV")" = $'a,b,name_a,name_b,code,value,blocks_between,contribution\r' ] ||
    e2e_fail "$2.CSV has no header"
  [ "$(wc -l <"$work/$2.CSV")" = 67 ] || e2e_fail "$2.CSV does not hold the 66 pairs"
  local sum
  sum=$(tail -n +2 "$work/$2.CSV" | tr -d '\r' | awk -F, '{ s += $NF } END { print s }')
  [ "$sum" = "$3" ] || e2e_fail "the contributions add up to $sum, not $3"
  [ "$(e2e_capture)" = "$1" ] || e2e_fail "the screen changed with the plan"
}

main_menu "$work" "$program"
e2e_keys F8  # the main menu shows no layout
recall "" 0
e2e_expect_row 20 " The  S C O R E  for the above LAYOUT = 34"
screen=$(e2e_capture)
e2e_keys F8
expect_plan "$screen" PLAN01 34
e2e_keys Enter
e2e_wait_for "( 0  LAYOUTs saved so far)  Y/N ?"
e2e_keys n Enter
e2e_wait_for "5)NO (MORE) MODIFICATIONS?"
screen=$(e2e_capture)
e2e_keys F8
expect_plan "$screen" PLAN02 34
e2e_keys 5 Enter
e2e_wait_for "Do you wish the distances to be computed for you; (Y/N)?"
e2e_keys y Enter
e2e_wait_for "Size of one side of the square block (feet)?"
e2e_keys 10 Enter
e2e_wait_for "DO YOU WISH TO ASSIGN A MH SYSTEM"
e2e_keys F8 x  # the layout has gone from the screen; x shows that F8 was read
e2e_wait_for "TO THE PRESENT LAYOUT - Y/N <((? x"
e2e_keys C-c
e2e_wait_exit
[ "$(ls "$work")" = "$(printf 'DATA\nPLAN01.CSV\nPLAN01.SVG\nPLAN02.CSV\nPLAN02.SVG')" ] ||
  e2e_fail "files: $(ls "$work" | tr '\n' ' ')"
diff -r "$example/DATA" "$work/DATA" >/dev/null || e2e_fail "a saved file changed"
rm -rf "$work"
echo "ok"
