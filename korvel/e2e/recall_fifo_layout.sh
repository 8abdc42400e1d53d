#!/usr/bin/env bash
# korvel3 in a real terminal: a recall whose layout file is a fifo is
# refused at once with the file named, and the main menu comes back.
set -euo pipefail
program=$1
plant=$2   # the plant's saved input (a DATA folder)
layout=$3  # the plant's layout saved as number 0 (a DATA folder)
. "$(dirname "$0")/../../console/testing/e2e.sh"
work=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$work"' EXIT
cp -r "$plant/DATA" "$work/"
cp "$layout"/DATA/* "$work/DATA/"
rm "$work/DATA/LAYOUT0.DAT"
mkfifo "$work/DATA/LAYOUT0.DAT"

e2e_start 80 25 "$work" "$program"
e2e_wait_for "h i t   a n y"
e2e_keys x
e2e_wait_for "WHAT WOULD YOU LIKE TO DO?"
e2e_keys 2
e2e_wait_for "Hit <Enter> for 0 or type it in"
e2e_keys Enter
e2e_wait_for "FILE ERROR: A:\\DATA\\LAYOUT0.DAT: not a plain file" 1
e2e_wait_for "Hit ENTER to continue"
e2e_keys Enter
e2e_wait_for "WHAT WOULD YOU LIKE TO DO?"
e2e_expect_row 13 "        2. Recall a saved layout and continue analysis"
e2e_keys 3
e2e_wait_exit
[ "$(e2e_status)" = 0 ] || e2e_fail "exit status $(e2e_status)"
[ -p "$work/DATA/LAYOUT0.DAT" ] || e2e_fail "the fifo is gone"
echo "ok"
