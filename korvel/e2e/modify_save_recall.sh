#!/usr/bin/env bash
# korvel3 in a real terminal, twice. The first run takes up the saved input
# of the four-department plant, saves its layout, moves a block of
# department 1 into the empty corner and saves that layout too. The second
# run recalls the second layout from the main menu, sees it with its saved
# score and builds it again inside a new width.
set -euo pipefail
program=$1
plant=$2   # the plant's saved input (a DATA folder)
layout=$3  # the plant's layout saved as number 0 (a DATA folder)
. "$(dirname "$0")/../../console/testing/e2e.sh"
. "$(dirname "$0")/korvel_steps.sh"
work=$(mktemp -d)
cp -r "$plant/DATA" "$work/"

expect_interchanged() {
  e2e_expect_row 4 "  1  4 4 4 3 3 3 3"
  e2e_expect_row 6 "  3  1 1 1 2 2 2 2"
  e2e_expect_row 9 "  6  1 1"
}

leave_modifications() {
  no_more_modifications
  e2e_keys n Enter
  e2e_wait_exit
  [ "$(e2e_status)" = 0 ] || e2e_fail "exit status $(e2e_status)"
}

# The first run: the saved input, the layout, two saves around an interchange.
main_menu "$work" "$program"
reuse_to_layout
e2e_expect_row 6 "  3    1 1 2 2 2 2"
e2e_keys Enter

e2e_wait_for "( 0  LAYOUTs saved so far)  Y/N ?"
e2e_expect_row 21 "Do you want to save this LAYOUT ( MAX = 10 )"
e2e_keys y Enter
e2e_wait_for "5)NO (MORE) MODIFICATIONS?"
e2e_expect_row 21 "Please select your option:"
e2e_keys 3 Enter
e2e_wait_for "YOUR CHOICE ?"
e2e_keys 1 Enter
e2e_wait_for "ROW and COLUMN for the FIRST block --,--(e.g. X4,A2)?"
e2e_keys X3,A1 Enter
e2e_wait_for "ROW and COLUMN for the SECOND block --,--(e.g. Y2,A7)?"
e2e_keys X6,A3 Enter
e2e_wait_for "HIT 'Enter' TO CONTINUE"
expect_interchanged
e2e_expect_row 20 " The  S C O R E  for the above LAYOUT = 1"
e2e_keys Enter
e2e_wait_for "Any more interchange (Y/N)?"
e2e_keys n Enter
e2e_wait_for "( 1  LAYOUTs saved so far)  Y/N ?"
e2e_keys y Enter
leave_modifications

for file in "$layout"/DATA/*0.DAT; do
  cmp -s "$file" "$work/DATA/$(basename "$file")" || e2e_fail "$(basename "$file") differs from the plant's layout"
done
[ "$(cat "$work/DATA/LAYOUTno.DAT")" = $' 1 \r' ] || e2e_fail "the layout-count file does not hold 1"

# The second run: the recall of layout 1, then a new width.
tmux -L "$E2E_SOCKET" kill-server
E2E_SOCKET="${E2E_SOCKET}_recall"  # a server of its own: the last one may still be going down
main_menu "$work" "$program"
e2e_keys 2
e2e_wait_for "WHICH ONE OF THE LAYOUTS WOULD YOU LIKE TO RECALL:  0 THROUGH  1"
e2e_expect_row 6 "*** WARNING: YOU MAY USE THIS OPTION ONLY IF YOU SAVED THE"
e2e_keys 1 Enter
e2e_wait_for "HIT 'Enter' TO CONTINUE"
expect_interchanged
e2e_expect_row 20 " The  S C O R E  for the above LAYOUT = 1"
row6=$(e2e_capture_colour | sed -n 6p)
case "$row6" in
  *$'\e[34m 1 1 1\e[32m 2 2 2 2'*) ;;
  *) e2e_fail "recalled layout colours: $(printf %q "$row6")" ;;
esac
e2e_keys Enter
e2e_wait_for "( 0  LAYOUTs saved so far)  Y/N ?"  # a new run numbers from 0
e2e_keys n Enter
e2e_wait_for "5)NO (MORE) MODIFICATIONS?"
e2e_keys 4 Enter
e2e_wait_for "1) WIDTH,   2) LENGTH,   or  3) none  ?"
e2e_expect_row 20 "The present WIDTH of your layout (Top to Bottom) = 6 blocks"
e2e_expect_row 21 "and LENGTH (Left to Right) = 7 blocks"
e2e_keys 1 Enter
e2e_wait_for "What is your new WIDTH (Top to Bottom)?"
e2e_keys 8 Enter
e2e_wait_for "HIT 'Enter' TO CONTINUE"
e2e_expect_row 6 "  3    1 1 2 2 2 2"  # built again from the nodal diagram
e2e_keys Enter
e2e_wait_for "( 0  LAYOUTs saved so far)  Y/N ?"
e2e_keys n Enter
leave_modifications

rm -rf "$work"
echo "ok"
