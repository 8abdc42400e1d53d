#!/usr/bin/env bash
# korvel3 in a real terminal: title, main menu at its places and colours,
# the ways out, and the terminal left in order after each.
set -euo pipefail
program=$1
. "$(dirname "$0")/../../console/testing/e2e.sh"
work=$(mktemp -d)

# Title, menu, exit through choice 3.
e2e_start 80 25 "$work" "$program"
e2e_wait_for "h i t   a n y   k e y   t o   c o n t i n u e"
e2e_expect_row 16 "              K O R V E L   3"
e2e_keys x
e2e_wait_for "WHAT WOULD YOU LIKE TO DO?"
e2e_expect_row 7 "        WHAT WOULD YOU LIKE TO DO?"
e2e_expect_row 8 "        --------------------------"
e2e_expect_row 10 "        1. Start a new program and/or use partial input"
e2e_expect_row 11 "           from a previous problem with the same # of depts."
e2e_expect_row 13 "        2. Recall a saved layout and continue analysis"
e2e_expect_row 15 "        3. EXIT"
# Colours: blinking bright green "1" on blue, bright white text, red EXIT.
row10=$(e2e_capture_colour | sed -n 10p)
case "$row10" in
  *$'\e['*5*'1'*'. Start'*) ;;
  *) e2e_fail "row 10 has no blinking 1: $(printf %q "$row10")" ;;
esac
printf '%s' "$row10" | grep -q '44' || e2e_fail "row 10 is not on blue: $(printf %q "$row10")"
# A wrong key puts the cursor back on the first choice.
e2e_keys 4 a
e2e_wait_cursor 10 9
e2e_expect_row 7 "        WHAT WOULD YOU LIKE TO DO?"
e2e_keys 3
e2e_wait_exit
[ "$(e2e_status)" = 0 ] || e2e_fail "exit status $(e2e_status)"
tmux -L "$E2E_SOCKET" kill-server

# A resize while a question waits redraws it with the answer typed so far;
# Ctrl+C at a prompt ends the program and restores the terminal.
e2e_start 80 25 "$work" "$program"
e2e_wait_for "h i t   a n y"
e2e_keys x
e2e_wait_for "WHAT WOULD YOU LIKE TO DO?"
e2e_keys 1
e2e_wait_for "requested to save them - Y/N)?"
e2e_keys y e
tmux -L "$E2E_SOCKET" resize-window -x 120 -y 40
e2e_wait_for "Y/N)? ye"
tmux -L "$E2E_SOCKET" resize-window -x 80 -y 25
e2e_keys s
e2e_wait_for "Y/N)? yes"
e2e_expect_row 2 "requested to save them - Y/N)? yes"
e2e_keys C-c
e2e_wait_exit
[ "$(e2e_status)" = 130 ] || e2e_fail "exit status after Ctrl+C $(e2e_status)"
tmux -L "$E2E_SOCKET" kill-server

# Every signal that ends a program restores the terminal first.
for sig in TERM:143 HUP:129 USR1:138 USR2:140 ALRM:142 PIPE:141 XFSZ:153 VTALRM:154 RTMIN:162; do
  e2e_start 80 25 "$work" "$program"
  e2e_wait_for "h i t   a n y"
  e2e_keys x
  e2e_wait_for "WHAT WOULD YOU LIKE TO DO?"
  kill -s "${sig%:*}" "$(e2e_program_pid)"
  e2e_wait_exit
  [ "$(e2e_status)" = "${sig#*:}" ] || e2e_fail "exit status after SIG${sig%:*} $(e2e_status)"
  tmux -L "$E2E_SOCKET" kill-server
done

# Started with Ctrl+C ignored, the program ignores it too and keeps the
# terminal in order.
cat > "$work/ignoring_break" <<EOF
#!/bin/sh
trap '' INT
exec '$program'
EOF
chmod +x "$work/ignoring_break"
e2e_start 80 25 "$work" "$work/ignoring_break"
e2e_wait_for "h i t   a n y"
e2e_keys x
e2e_wait_for "WHAT WOULD YOU LIKE TO DO?"
# The wrong key after it is read, so Ctrl+C has come and gone.
e2e_keys C-c 4
e2e_wait_cursor 10 9
e2e_keys 3
e2e_wait_exit 10
[ "$(e2e_status)" = 0 ] || e2e_fail "exit status with Ctrl+C ignored $(e2e_status)"
tmux -L "$E2E_SOCKET" kill-server

# A terminal of 24 rows gets a plain message until it is made larger.
e2e_start 80 24 "$work" "$program"
e2e_wait_for "at least 80 columns wide and 25 rows high"
tmux -L "$E2E_SOCKET" resize-window -x 80 -y 25
e2e_wait_for "h i t   a n y   k e y"
e2e_keys x
e2e_wait_for "WHAT WOULD YOU LIKE TO DO?"
e2e_keys 3
e2e_wait_exit
[ "$(e2e_status)" = 0 ] || e2e_fail "exit status $(e2e_status)"

rm -rf "$work"
echo "ok"
