#!/usr/bin/env bash
# korvel3 --improve in a real terminal, then korvel3 without it. The first
# run takes up the saved input of the four-department plant (score 1: 2 and
# 4 one block apart), has 7 refused at the modification menu, improves the
# layout automatically to a score of 0, sees the menu again over the
# improved layout, saves it and goes on to the end. The second run recalls
# the improved layout from the main menu, sees it with its score, and has
# 6 refused like any other choice beyond 5. The third run improves the
# example's machine shop with the default effort: one exact layout on every
# machine, of score 0, with no empty block walled in by departments.
set -euo pipefail
program=$1
plant=$2    # the plant's saved input (a DATA folder)
example=$3  # the example's folder, holding DATA and its layout 0
here=$(dirname "$0")
. "$here/../../console/testing/e2e.sh"
. "$here/korvel_steps.sh"
work=$(mktemp -d)
cp -r "$plant/DATA" "$work/"

expect_improved() {
  e2e_expect_row 4 "  1  4 4 3 3 3 3 3"
  e2e_expect_row 5 "  2  4 4 4 4 3 3 3"
  e2e_expect_row 6 "  3    1 1 2 2 2 2"
  e2e_expect_row 7 "  4    1 1 2 2 2 2"
  e2e_expect_row 8 "X 5  1 1 1 2 2 2 2"
  e2e_expect_row 9 "  6  1 1 1"
}

# The first run, with --improve.
main_menu "$work" "$program" --improve
reuse_to_layout
e2e_expect_row 20 " The  S C O R E  for the above LAYOUT = 1"
e2e_keys Enter
e2e_wait_for "( 0  LAYOUTs saved so far)  Y/N ?"
e2e_keys n Enter
e2e_wait_for "5)NO (MORE) MODIFICATIONS, 6)IMPROVE AUTOMATICALLY?"
e2e_expect_row 22 "1)INTERCHANGE two DEPTS, 2)FIX DEPTS, 3)INTERCHANGE BLOCKS, 4)FIX A DIMENSION,"
e2e_keys 7 Enter
e2e_wait_for " ** MUST BE  1 - 6"
e2e_keys 6 Enter
e2e_wait_for "(before the improvement: 1)"
e2e_wait_for "HIT 'Enter' TO CONTINUE"
expect_improved
e2e_expect_row 20 " The  S C O R E  for the above LAYOUT = 0"
e2e_expect_row 21 "(before the improvement: 1)"
e2e_expect_row 22 "(if HARD COPY is desired, press the 'Shift' AND the 'Prt Sc' keys"
e2e_expect_row 25 "HIT 'Enter' TO CONTINUE"
e2e_keys Enter
e2e_wait_for "( 0  LAYOUTs saved so far)  Y/N ?"
expect_improved
e2e_expect_row 20 ""
e2e_keys y Enter
e2e_wait_for "5)NO (MORE) MODIFICATIONS, 6)IMPROVE AUTOMATICALLY?"
leave_modifications
[ "$(cat "$work/DATA/SCORE0.DAT")" = $' 0 \r' ] || e2e_fail "the saved score is not 0"

# The second run, without the option: the improved layout recalled.
main_menu "$work" "$program"
recall "" 0
expect_improved
e2e_expect_row 20 " The  S C O R E  for the above LAYOUT = 0"
e2e_expect_row 21 ""
e2e_keys Enter
e2e_wait_for "( 0  LAYOUTs saved so far)  Y/N ?"
e2e_keys n Enter
e2e_wait_for "5)NO (MORE) MODIFICATIONS?"
e2e_keys 6 Enter
e2e_wait_for " ** MUST BE  1 - 5"
leave_modifications

# The third run: the example's saved layout, 34, improved.
shop=$(mktemp -d)
cp -r "$example/DATA" "$shop/"
enclosed() {  # the walled-in empty blocks of the layout on the screen, in the example's frame
  e2e_capture | awk -v rows="$(tr -d ' \r' <"$example/DATA/BL0.DAT")" \
    -v cols="$(tr -d ' \r' <"$example/DATA/RL0.DAT")" -f "$here/enclosed_empty.awk"
}
main_menu "$shop" "$program" --improve
recall "" 0
e2e_expect_row 20 " The  S C O R E  for the above LAYOUT = 34"
[ "$(enclosed)" = 0 ] || e2e_fail "the example's layout walls in empty blocks"
e2e_keys Enter
e2e_wait_for "( 0  LAYOUTs saved so far)  Y/N ?"
e2e_keys n Enter
e2e_wait_for "6)IMPROVE AUTOMATICALLY?"
e2e_keys 6 Enter
e2e_wait_for "(before the improvement: 34)"
e2e_expect_row 4 "  1             1010    1010"
e2e_expect_row 5 "  2         1212101010101010 1 1"
e2e_expect_row 6 "  3       121212101010101010 1 1   2"
e2e_expect_row 7 "  4     12121212101010101010 1 1 2 2 2"
e2e_expect_row 8 "X 5           12 9 5 5 510 1 1 1 2 2 2"
e2e_expect_row 9 "  6            9 9 5 5 510 1 1 1 2 2 2"
e2e_expect_row 10 "  7          9 9 9 5 5 5 5 5 5 5 2 2 2"
e2e_expect_row 11 "  8          81111 5 5 5 5 5 3 3 2 2 2"
e2e_expect_row 12 "  9      8 8 8111111 6 6 6 6 3 3"
e2e_expect_row 13 "  0    8 8 8 8111111 6 6 6 3 3"
e2e_expect_row 14 "> 1    8 8 7 711111111 6 6 4 4 4"
e2e_expect_row 15 "  2        7 7 7 7 4 4 4 4 4 4 4"
e2e_expect_row 16 "  3            7 7 4 4 4 4 4 4 4"
e2e_expect_row 17 "  4                4 4 4"
e2e_expect_row 20 " The  S C O R E  for the above LAYOUT = 0"
[ "$(enclosed)" = 0 ] || e2e_fail "the improvement walled in empty blocks"
e2e_keys C-c
e2e_wait_exit
diff -r "$example/DATA" "$shop/DATA" >/dev/null || e2e_fail "a saved file of the example changed"

rm -rf "$work" "$shop"
echo "ok"
