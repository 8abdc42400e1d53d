#!/usr/bin/env bash
# The machine shop of the examples in a real terminal, as its README tells a
# new user to try it: a new layout from the saved input, to its score, and
# the recall of the saved layout, to the modification menu and an
# interchange of two departments. Both show the saved layout and score, and
# neither changes a saved file.
set -euo pipefail
program=$1
example=$2  # the example's folder, holding DATA
. "$(dirname "$0")/../../console/script/e2e.sh"
. "$(dirname "$0")/korvel_steps.sh"
work=$(mktemp -d)
cp -r "$example/DATA" "$work/"

score=" The  S C O R E  for the above LAYOUT = $(tr -d ' \r' <"$example/DATA/SCORE0.DAT")"

# The first run: the reuse question answered yes, everything taken up.
e2e_start 80 25 "$work" "$program"
e2e_wait_for "h i t   a n y"
e2e_keys x
e2e_wait_for "WHAT WOULD YOU LIKE TO DO?"
e2e_keys 1
e2e_wait_for "requested to save them - Y/N)?"
e2e_keys y Enter
e2e_wait_for "(otherwise, you will be asked for each - Y/N)?"
e2e_keys y Enter
e2e_wait_for " codes (A=4,E=3,I=2,O=1,U=0,X=-1) (Y/N)?"
e2e_keys n Enter
e2e_wait_for "Hit RETURN to continue"
e2e_wait_for "TOTAL FOR DEPT 12 = 2"
e2e_keys Enter
e2e_wait_for "*** Hit  'Return'  to see the NODAL diagram **"
e2e_keys Enter
e2e_wait_for "If not, MUST reassign the dept's before proceeding - Y/N"
e2e_keys y Enter
e2e_wait_for "of the NODAL diagram above, otherwise, hit 'Return' to continue"
e2e_keys Enter
e2e_wait_for "hit Enter to continue"
e2e_keys Enter
e2e_wait_for "Do you wish to use the # of BLOCKS/AREAS of the previous problem (Y/N)?"
e2e_keys y Enter
e2e_wait_for "HIT 'Enter' TO CONTINUE"
e2e_expect_row 20 "$score"
built=$(e2e_capture | sed -n '1,19p')
e2e_keys Enter
e2e_wait_for "( 0  LAYOUTs saved so far)  Y/N ?"
e2e_keys n Enter
no_more_modifications
e2e_keys n Enter
e2e_wait_exit
[ "$(e2e_status)" = 0 ] || e2e_fail "exit status $(e2e_status)"

# The second run: the saved layout recalled with Enter for number 0.
tmux -L "$E2E_SOCKET" kill-server
e2e_start 80 25 "$work" "$program"
e2e_wait_for "h i t   a n y"
e2e_keys x
e2e_wait_for "WHAT WOULD YOU LIKE TO DO?"
e2e_keys 2
e2e_wait_for "WHICH ONE OF THE LAYOUTS WOULD YOU LIKE TO RECALL:  0 THROUGH  0"
e2e_keys Enter
e2e_wait_for "HIT 'Enter' TO CONTINUE"
e2e_expect_row 20 "$score"
[ "$(e2e_capture | sed -n '1,19p')" = "$built" ] || e2e_fail "the recalled layout is not the one built from the input"
e2e_keys Enter
e2e_wait_for "( 0  LAYOUTs saved so far)  Y/N ?"
e2e_keys n Enter
e2e_wait_for "5)NO (MORE) MODIFICATIONS?"
e2e_expect_row 21 "Please select your option:"
e2e_keys 1 Enter
e2e_wait_for "Type in the two departments separated by a commas ---,---?"
e2e_keys 10,12 Enter
e2e_wait_for "HIT 'Enter' TO CONTINUE"
e2e_expect_row 20 " The  S C O R E  for the above LAYOUT = 16"
e2e_keys C-c
e2e_wait_exit

diff -r "$example/DATA" "$work/DATA" >/dev/null || e2e_fail "a saved file changed: $(diff -rq "$example/DATA" "$work/DATA")"
rm -rf "$work"
echo "ok"
