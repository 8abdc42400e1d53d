#!/usr/bin/env bash
# cellform in a real terminal: F12 on the report screen with half the
# report's name typed copies the screen as text and as a picture, and the
# name typed on after it names the report.
set -euo pipefail
program=$1
. "$(dirname "$0")/../../console/testing/e2e.sh"
work=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$work"' EXIT

printf ' 4 \r\n 4 \r\n .5 \r\n 1  1  0  0 \r\n 1  1  0  0 \r\n 0  0  1  1 \r\n 0  0  1  1 \r\n' > "$work/PLANT.DAT"

e2e_start 80 25 "$work" "$program"
e2e_wait_for "PRESS ANY KEY TO CONTINUE"
e2e_keys x
e2e_wait_for "ENTER YOUR CHOICE"
e2e_keys 1 Enter
e2e_wait_for "GIVE THE NAME OF INPUT FILE?"
e2e_keys PLANT.DAT Enter
e2e_wait_for "DO YOU WANT TO SEE THE DATA?"
e2e_keys n Enter
e2e_wait_for "ENTER YOUR CHOICE"
e2e_keys 5 Enter
e2e_wait_for "GIVE OUTPUT FILE NAME?"
e2e_keys grou
e2e_wait_for "GIVE OUTPUT FILE NAME? grou"
screen=$(e2e_capture)
e2e_keys F12
e2e_wait_file "$work/SCREEN01.SVG"
[ "$(sed 's/[[:space:]]*$//' <<<"$screen")" = "$(cat "$work/SCREEN01.TXT")" ] ||
  e2e_fail "SCREEN01.TXT is not the screen: $(diff <(sed 's/[[:space:]]*$//' <<<"$screen") "$work/SCREEN01.TXT")"
[ "$(head -1 "$work/SCREEN01.TXT")" = "GIVE OUTPUT FILE NAME? grou" ] || e2e_fail "row 1: $(head -1 "$work/SCREEN01.TXT")"
xmllint --noout "$work/SCREEN01.SVG" || e2e_fail "SCREEN01.SVG is not XML"
[ "$(e2e_capture)" = "$screen" ] || e2e_fail "the screen changed with the copy"

e2e_keys ps.out Enter
e2e_wait_for "ENTER YOUR CHOICE"
grep -q "MACHINES ASSIGNED TO GROUP 2" "$work/groups.out" || e2e_fail "no report in groups.out"
e2e_keys 7 Enter
e2e_wait_exit
[ "$(e2e_status)" = 0 ] || e2e_fail "exit status $(e2e_status)"
echo "ok"
