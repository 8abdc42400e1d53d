#!/usr/bin/env bash
# korvel3 in a real terminal: the four-department plant's layout recalled,
# its six distances measured with the arrow keys (wrapping over an edge),
# refusals on row 24, the table of F2, the layout back with d, and the end
# once the last pair is measured.
#   4 4 4 3 3 3 3
#   4 4 4 3 3 3 3
#   . 1 1 2 2 2 2
#   . 1 1 2 2 2 2
#   1 1 1 2 2 2 2
#   1 1 1 . . . .
set -euo pipefail
program=$1
plant=$2   # the plant's saved input (a DATA folder)
layout=$3  # the plant's layout saved as number 0 (a DATA folder)
. "$(dirname "$0")/../../console/testing/e2e.sh"
. "$(dirname "$0")/korvel_steps.sh"
work=$(mktemp -d)
cp -r "$plant/DATA" "$work/"
cp "$layout"/DATA/* "$work/DATA/"

# cursor_on ROW COL: the terminal's cursor sits on block (ROW, COL).
cursor_on() { e2e_wait_cursor $(($1 + 3)) $((2 * $2 + 4)); }

main_menu "$work" "$program"
recall "" 0
e2e_keys Enter
e2e_wait_for "( 0  LAYOUTs saved so far)  Y/N ?"
e2e_keys n Enter
e2e_wait_for "5)NO (MORE) MODIFICATIONS?"
e2e_keys 5 Enter
e2e_wait_for "Do you wish the distances to be computed for you; (Y/N)?"
e2e_keys n Enter
e2e_wait_for "How many FEET is your BLOCK SIZE (max = 99 feet)?"
e2e_keys 20 Enter
e2e_wait_for "you will here a beep once the dist. for two depts. is calculated"
e2e_expect_row 22 "PRESS >>> q/Q <<< TO quit - Press  F2  to see distances so far"
cursor_on 1 1

# 4-3, 2-1 and 1-4.
e2e_keys Enter Right Right Right Enter Down Down Enter Left Left Enter
cursor_on 3 2
e2e_keys Enter Up Up Enter
cursor_on 1 2
e2e_keys F2
e2e_wait_for " Hit D/d to display the layout"
e2e_expect_row 3 "        1   2   3   4"
e2e_expect_row 4 "    1   0  20   0  20"
e2e_expect_row 5 "    2  20   0   0   0"
e2e_expect_row 6 "    3   0   0   0  40"
e2e_expect_row 7 "    4  20   0  40   0"
e2e_keys d
e2e_wait_for "PRESS >>> q/Q <<< TO quit"
e2e_expect_row 4 "  1  4 4 4 3 3 3 3"
cursor_on 1 1

# From 4: an empty block, the pair 4-1 again, then 4-2, and 2-3.
e2e_keys Enter Down Down Enter
e2e_wait_for " There is no department here!"
e2e_keys Down Down Enter
e2e_wait_for "DIST. BETN. DEPTS. 4 AND 1  HAS ALREADY BEEN DETERMINED, GET ANOTHER ONE"
e2e_keys Right Right Right Enter
cursor_on 5 4
e2e_expect_row 24 ""
e2e_keys Enter Up Up Up Up Enter F2
e2e_wait_for " Hit D/d to display the layout"
e2e_expect_row 5 "    2  20   0  60 120"
e2e_expect_row 7 "    4  20 120  40   0"

# 3-1 over the top edge, the last pair, ends the measurement.
e2e_keys d
e2e_wait_for "PRESS >>> q/Q <<< TO quit"
e2e_keys Right Right Right Enter Up Left
cursor_on 6 3
e2e_keys Enter
e2e_wait_for "hit ENTER to exit!"
# The answer's echo shows that F2 before it was read.
e2e_keys F2 x
e2e_wait_for "hit ENTER to exit!x"
e2e_expect_row 4 "  1  4 4 4 3 3 3 3"  # the keys act no more
e2e_keys Enter
handle_with_defaults
e2e_keys n Enter
e2e_wait_exit
[ "$(e2e_status)" = 0 ] || e2e_fail "exit status $(e2e_status)"
[ ! -e "$work/KRV_DIST.DAT" ] || e2e_fail "a recall asked for no saving, yet the distances were written"

rm -rf "$work"
echo "ok"
