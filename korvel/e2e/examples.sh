#!/usr/bin/env bash
# The machine shop of the examples in a real terminal, as its README tells a
# new user to try it: a new layout from the saved input, to its score, and
# the recall of the saved layout, to the modification menu and an
# interchange of two departments. Both show the saved layout and score, and
# neither changes a saved file.
set -euo pipefail
program=$1
example=$2  # the example's folder, holding DATA
. "$(dirname "$0")/../../console/testing/e2e.sh"
. "$(dirname "$0")/korvel_steps.sh"
work=$(mktemp -d)
cp -r "$example/DATA" "$work/"

score=" The  S C O R E  for the above LAYOUT = $(tr -d ' \r' <"$example/DATA/SCORE0.DAT")"

# The first run: the reuse question answered yes, everything taken up.
main_menu "$work" "$program"
reuse_to_layout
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
main_menu "$work" "$program"
recall "" 0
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
