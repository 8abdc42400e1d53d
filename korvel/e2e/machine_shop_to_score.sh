#!/usr/bin/env bash
# korvel3 in a real terminal with a ten-department machine shop (receiving,
# stores, saw, lathe, mill, drill, heat treatment, grinding, assembly,
# shipping) and five items, typed from the main menu to the scored layout;
# the layout on the screen is checked block by block against the chart on
# the screen before it.
set -euo pipefail
program=$1
here=$(dirname "$0")
. "$here/../../console/testing/e2e.sh"
. "$here/korvel_steps.sh"
work=$(mktemp -d)

new_problem "$work" "$program" 10
e2e_keys n Enter

e2e_wait_for "How many items will you be processing (MAX=20)?"
e2e_keys 5 Enter
for name in SHAFT GEAR BRKT PIN HOUSNG; do
  e2e_wait_for "(6 letters or less)?"
  e2e_keys "$name" Enter
done
e2e_wait_for "ESC to finish / CURSOR keys to move"
#            length width weight rate
for value in 36 4 30 120  12 12 18 80  10 6 4 60  3 1 1 200  20 16 45 40; do
  e2e_keys Enter "$value" Enter
done
e2e_wait_for "HOUSNG             20          16          45          40"
e2e_keys Escape

route() {  # the departments of one item's routing
  e2e_wait_for "for item: $1"
  shift
  for dept in "$@" e; do e2e_keys "$dept" Enter; done
  e2e_wait_for "Do you wish to change the above sequence (Y/N)?"
  e2e_keys n Enter
}
route SHAFT 1 2 3 4 7 8 9 10
route GEAR 1 2 3 5 6 7 8 9 10
route BRKT 1 2 5 6 9 10
route PIN 1 2 4 8 9 10
route HOUSNG 1 2 3 5 6 9 10

e2e_wait_for "Do you wish to change them (Y/N)?"
e2e_keys n Enter
e2e_wait_for "Do you wish to change any of the above codes (Y/N) ?"
e2e_capture > "$work/chart.txt"
e2e_expect_row 1 "     1  2  3  4  5  6  7  8  9 10"
e2e_keys n
e2e_wait_for " codes (A=4,E=3,I=2,O=1,U=0,X=-1) (Y/N)?"
e2e_keys n Enter
e2e_wait_for "HIT ENTER TO SEE THE TOTALS?"
e2e_keys Enter
e2e_wait_for "Hit RETURN to continue"
e2e_keys Enter

accept_nodal_diagram

blocks="12 16 8 20 18 10 9 14 24 11"
e2e_wait_for "MUST HAVE ALREADY SAVED BLOCKS/AREAS!!!"
e2e_keys n Enter
e2e_wait_for "Do you want to input the number of BLOCKS for each department"
e2e_keys y Enter
for count in $blocks; do
  e2e_wait_for "Number of blocks for department:"
  e2e_keys "$count" Enter
done
e2e_wait_for "Any MISTAKES ( Y or N)?"
e2e_keys n Enter
e2e_wait_for " Hit < Return > to see the LAYOUT ...?"
e2e_keys Enter

e2e_wait_for "HIT 'Enter' TO CONTINUE"
e2e_capture > "$work/layout.txt"
e2e_expect_row 1 "            A                   B                   C                   D"
e2e_expect_row 2 "    \\1 2 3 4 5 6 7 8 9 0\\1 2 3 4 5 6 7 8 9 0\\1 2 3 4 5 6 7 8 9 0\\1 2 3 4 5 6 7 8"
awk -v n=10 -v blocks="$blocks" -f "$here/check_layout.awk" "$work/chart.txt" "$work/layout.txt" ||
  e2e_fail "the layout on the screen is not right"
e2e_keys Enter
e2e_wait_for "LAYOUTs saved so far)  Y/N ?"
e2e_keys n Enter
no_more_modifications
e2e_keys n Enter
e2e_wait_exit
[ "$(e2e_status)" = 0 ] || e2e_fail "exit status $(e2e_status)"

rm -rf "$work"
echo "ok"
