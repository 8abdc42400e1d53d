#!/usr/bin/env bash
# korvel3 in a real terminal: title, main menu at its places and colours,
# the ways out, and the terminal left in order after each.
set -euo pipefail
program=$1
. "$(dirname "$0")/../../console/script/e2e.sh"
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
e2e_keys 4 a
sleep 0.2
e2e_expect_row 7 "        WHAT WOULD YOU LIKE TO DO?"
e2e_keys 3
e2e_wait_exit
[ "$(e2e_status)" = 0 ] || e2e_fail "exit status $(e2e_status)"
tmux -L "$E2E_SOCKET" kill-server

# Ctrl+C at a prompt ends the program and restores the terminal.
e2e_start 80 25 "$work" "$program"
e2e_wait_for "h i t   a n y"
e2e_keys x
e2e_wait_for "WHAT WOULD YOU LIKE TO DO?"
e2e_keys 1
e2e_wait_for "requested to save them - Y/N)?"
e2e_keys y e s
e2e_keys C-c
e2e_wait_exit
[ "$(e2e_status)" = 130 ] || e2e_fail "exit status after Ctrl+C $(e2e_status)"
tmux -L "$E2E_SOCKET" kill-server

# SIGTERM and SIGHUP at the main menu end the program and restore the terminal.
for sig in TERM:143 HUP:129; do
  e2e_start 80 25 "$work" "$program"
  e2e_wait_for "h i t   a n y"
  e2e_keys x
  e2e_wait_for "WHAT WOULD YOU LIKE TO DO?"
  kill -s "${sig%:*}" "$(e2e_program_pid)"
  e2e_wait_exit
  [ "$(e2e_status)" = "${sig#*:}" ] || e2e_fail "exit status after SIG${sig%:*} $(e2e_status)"
  tmux -L "$E2E_SOCKET" kill-server
done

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
