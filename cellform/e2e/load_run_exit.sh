#!/usr/bin/env bash
# cellform in a real terminal: title, menu, a problem read from a file and
# viewed, the grouping written as a report, a missing file, and the exit.
set -euo pipefail
program=$1
. "$(dirname "$0")/../../console/testing/e2e.sh"
work=$(mktemp -d)
trap 'tmux -L "$E2E_SOCKET" kill-server 2>/dev/null || true; rm -rf "$E2E_DIR" "$work"' EXIT

# Two machine cells: components 1-2 use machines 1-2, components 3-4 use 3-4.
printf ' 4 \r\n 4 \r\n .5 \r\n 1  1  0  0 \r\n 1  1  0  0 \r\n 0  0  1  1 \r\n 0  0  1  1 \r\n' > "$work/PLANT.DAT"

e2e_start 80 25 "$work" "$program"
e2e_wait_for "PRESS ANY KEY TO CONTINUE"
e2e_expect_row 4 "         ********************************************************"
e2e_expect_row 6 "         *            GROUP TECHNOLOGY PROGRAM                  *"
e2e_expect_row 22 "              PRESS ANY KEY TO CONTINUE"
e2e_keys x
e2e_wait_for "ENTER YOUR CHOICE"
e2e_expect_row 6 "              INPUT FROM A FILE  ............ 1"
e2e_expect_row 20 "              EXIT .......................... 7"
e2e_expect_row 22 "              ENTER YOUR CHOICE .......... ?"

# A name that matches the file only when letter case is ignored.
e2e_keys 1 Enter
e2e_wait_for "GIVE THE NAME OF INPUT FILE?"
e2e_keys plant.dat Enter
e2e_wait_for "DO YOU WANT TO SEE THE DATA?"
e2e_keys y Enter
e2e_wait_for "DO YOU WANT TO MAKE CHANGES (Y/N)?"
e2e_expect_row 1 "INPUT THE MACHINE-COMPONENT MATRIX"
e2e_expect_row 3 "     | 1   2   3   4"
e2e_expect_row 5 "  1  | 1   1   0   0"
e2e_expect_row 8 "B 4  | 0   0   1   1"
e2e_keys n Enter
e2e_wait_for "ENTER YOUR CHOICE"

e2e_keys 5 Enter
e2e_wait_for "GIVE OUTPUT FILE NAME?"
e2e_keys groups.out Enter
e2e_wait_for "ENTER YOUR CHOICE"
expected=$'\r\nMACHINES ASSIGNED TO GROUP 1 \r\n\r\n 1  2 \r\nCOMPONENTS ASSIGNED TO GROUP 1 \r\n 1 \r\n 2 \r\n'
expected+=$'\r\nMACHINES ASSIGNED TO GROUP 2 \r\n\r\n 3  4 \r\nCOMPONENTS ASSIGNED TO GROUP 2 \r\n 3 \r\n 4 \r\n'
[ "$(od -c "$work/groups.out")" = "$(printf '%s' "$expected" | od -c)" ] ||
  e2e_fail "report differs: $(od -c "$work/groups.out")"

# A missing file is reported and the menu comes back.
e2e_keys 1 Enter
e2e_wait_for "GIVE THE NAME OF INPUT FILE?"
e2e_keys nothing.dat Enter
e2e_wait_for "FILE ERROR: nothing.dat: cannot open"
e2e_keys x
e2e_wait_for "ENTER YOUR CHOICE"

e2e_keys 7 Enter
e2e_wait_exit
[ "$(e2e_status)" = 0 ] || e2e_fail "exit status $(e2e_status)"
echo "ok"
