#!/usr/bin/env bash
# korvel3 in a real terminal: a recalled layout with its score copied with
# F12, as text that is the screen and as a picture that is XML, the screen
# untouched; then Ctrl+P in the middle of an answer, which goes on.
set -euo pipefail
program=$1
plant=$2   # the plant's saved input (a DATA folder)
layout=$3  # the plant's layout saved as number 0 (a DATA folder)
. "$(dirname "$0")/../../console/testing/e2e.sh"
. "$(dirname "$0")/korvel_steps.sh"
work=$(mktemp -d)
cp -r "$plant/DATA" "$work/"
cp "$layout"/DATA/* "$work/DATA/"

# expect_copy SCREEN NAME: NAME.TXT holds the pane's rows, NAME.SVG is well-formed
# XML, and the pane still shows SCREEN, the rows it showed before.
expect_copy() {
  local before=$1
  e2e_wait_file "$work/$2.SVG"
  [ "$(sed 's/[[:space:]]*$//' <<<"$before")" = "$(cat "$work/$2.TXT")" ] ||
    e2e_fail "$2.TXT is not the screen: $(diff <(sed 's/[[:space:]]*$//' <<<"$before") "$work/$2.TXT")"
  [ "$(wc -l <"$work/$2.TXT")" = 25 ] || e2e_fail "$2.TXT does not hold 25 rows"
  xmllint --noout "$work/$2.SVG" || e2e_fail "$2.SVG is not XML"
  [ "$(e2e_capture)" = "$before" ] || e2e_fail "the screen changed with the copy"
}

main_menu "$work" "$program"
recall 0 0
e2e_expect_row 20 " The  S C O R E  for the above LAYOUT = 1"
screen=$(e2e_capture)
e2e_keys F12
expect_copy "$screen" SCREEN01
grep -q 'fill="#aa0000"' "$work/SCREEN01.SVG" || e2e_fail "department 4's red blocks are not in the picture"

e2e_keys Enter
e2e_wait_for "( 0  LAYOUTs saved so far)  Y/N ?"
rm "$work/DATA/SCORE0.DAT"  # read already; saving the layout writes it again
e2e_keys y
e2e_wait_for "LAYOUTs saved so far)  Y/N ? y"
screen=$(e2e_capture)
e2e_keys C-p
expect_copy "$screen" SCREEN02
e2e_keys Enter
e2e_wait_for "5)NO (MORE) MODIFICATIONS?"
[ -f "$work/DATA/SCORE0.DAT" ] || e2e_fail "the answer typed around the copy did not save the layout"
[ "$(ls "$work")" = "$(printf 'DATA\nSCREEN01.SVG\nSCREEN01.TXT\nSCREEN02.SVG\nSCREEN02.TXT')" ] ||
  e2e_fail "files: $(ls "$work" | tr '\n' ' ')"

rm -rf "$work"
echo "ok"
