#!/usr/bin/env bash
# korvel3 in a real terminal with a small plant: receiving, machining,
# assembly and shipping, a shaft and a gear, from the main menu through the
# items, routings, chart, code values, totals, nodal diagram and the blocks
# from areas to the scored layout; the saved input must be the files of the
# hand-checked plant, and diagram, layout and score those worked out by hand.
set -euo pipefail
program=$1
expected=$2  # the plant's saved files (a DATA folder)
. "$(dirname "$0")/../../console/testing/e2e.sh"
. "$(dirname "$0")/korvel_steps.sh"
work=$(mktemp -d)

new_problem "$work" "$program" 4
e2e_keys y Enter
e2e_wait_for "(Make sure you have a SUBDIRECTORY named DATA on A)"
e2e_keys Enter

e2e_wait_for "How many items will you be processing (MAX=20)?"
e2e_keys 2 Enter
e2e_wait_for "What is the name of item #  1"
e2e_keys SHAFT Enter
e2e_wait_for "What is the name of item #  2"
e2e_keys GEAR Enter
e2e_wait_for "ESC to finish / CURSOR keys to move"
for value in 24 4 12 100 8 8 5 40; do e2e_keys Enter "$value" Enter; done
e2e_wait_for "GEAR                8           8           5          40"
e2e_expect_row 3 "SHAFT              24           4          12         100"
e2e_keys Escape

e2e_wait_for "for item: SHAFT"
for dept in 1 2 3 4 e; do e2e_keys "$dept" Enter; done
e2e_wait_for "Do you wish to change the above sequence (Y/N)?"
e2e_expect_row 8 " -> 1 -> 2 -> 3 -> 4 -> e"
e2e_keys n Enter
e2e_wait_for "for item: GEAR"
for dept in 1 2 4 3 e; do e2e_keys "$dept" Enter; done
e2e_wait_for " 1  2  4  3"
e2e_keys n Enter

e2e_wait_for "Do you wish to change them (Y/N)?"
e2e_keys n Enter
e2e_wait_for "Do you wish to change any of the above codes (Y/N) ?"
e2e_expect_row 1 "     1  2  3  4"
e2e_expect_row 3 " 1   S  A  U  U"
e2e_expect_row 4 " 2   A  S  E  O"
e2e_expect_row 5 " 3   U  E  S  A"
e2e_expect_row 6 " 4   U  O  A  S"
row3=$(e2e_capture_colour | sed -n 3p)
case "$row3" in
  *$'\e[33m'U*) ;;
  *) e2e_fail "the U codes are not brown: $(printf %q "$row3")" ;;
esac
e2e_keys n
e2e_wait_for " codes (A=4,E=3,I=2,O=1,U=0,X=-1) (Y/N)?"
e2e_keys n Enter

e2e_wait_for "HIT ENTER TO SEE THE TOTALS?"
e2e_keys Enter
e2e_wait_for "Hit RETURN to continue"
e2e_expect_row 3 "TOTAL FOR DEPT 1 = 4"
e2e_expect_row 4 "TOTAL FOR DEPT 2 = 8"
e2e_expect_row 5 "TOTAL FOR DEPT 3 = 7"
e2e_expect_row 6 "TOTAL FOR DEPT 4 = 5"
e2e_keys Enter

e2e_wait_for "*** Hit  'Return'  to see the NODAL diagram **"
e2e_keys Enter
e2e_wait_for "If not, MUST reassign the dept's before proceeding - Y/N"
e2e_expect_row 2 "     4    3"
e2e_expect_row 5 "     1    2"
e2e_keys y Enter
e2e_wait_for "of the NODAL diagram above, otherwise, hit 'Return' to continue"
e2e_keys Enter
e2e_wait_for "hit Enter to continue"
e2e_keys Enter

e2e_wait_for "MUST HAVE ALREADY SAVED BLOCKS/AREAS!!!"
e2e_keys n Enter
e2e_wait_for "Do you want to input the number of BLOCKS for each department"
e2e_keys n Enter
e2e_wait_for "Please input departmental areas (square feet)"
for area in 1000 1200 800 600; do e2e_keys "$area" Enter; done
e2e_wait_for "Are all the AREAS correct  ( Y  or  N )?"
e2e_keys y Enter
e2e_wait_for "(AREA of a BLOCK is calculated by squaring the input value)?"
e2e_expect_row 5 "The area for the department( 2 ) = 1200"
e2e_keys 7 Enter 10 Enter  # an odd span is asked again without a word
e2e_wait_for "HIT 'Enter' TO CONTINUE"
# Department 2 at the centre, 1 to its left, 3 above it and 4 above 1, as on
# the diagram; 10, 12, 8 and 6 blocks; only 2 and 4 (O, value 1) lie one
# block apart, so the score is 1.
e2e_expect_row 4 "  1  4 4 4 3 3 3 3"
e2e_expect_row 5 "  2  4 4 4 3 3 3 3"
e2e_expect_row 6 "  3    1 1 2 2 2 2"
e2e_expect_row 7 "  4    1 1 2 2 2 2"
e2e_expect_row 8 "X 5  1 1 1 2 2 2 2"
e2e_expect_row 9 "  6  1 1 1"
e2e_expect_row 10 "  7"
e2e_expect_row 20 " The  S C O R E  for the above LAYOUT = 1"
# Each department in its own colour: 4 red, 3 cyan, 1 blue, 2 green.
colours=$(e2e_capture_colour | sed -n '4p;6p')
for want in $'\e[31m 4 4 4\e[36m 3 3 3 3' $'\e[34m 1 1\e[32m 2 2 2 2'; do
  case "$colours" in
    *"$want"*) ;;
    *) e2e_fail "layout colours: $(printf %q "$colours")" ;;
  esac
done
e2e_keys Enter
e2e_wait_for "LAYOUTs saved so far)  Y/N ?"
e2e_keys n Enter
no_more_modifications
grep -q "The following MH system assignment is recommended:" "$E2E_DIR/handling" ||
  e2e_fail "no handling was recommended"
for file in "$expected"/DATA/*; do
  cmp -s "$file" "$work/DATA/$(basename "$file")" || e2e_fail "$(basename "$file") differs from the plant's"
done
e2e_keys n Enter
e2e_wait_exit
[ "$(e2e_status)" = 0 ] || e2e_fail "exit status $(e2e_status)"

rm -rf "$work"
echo "ok"
