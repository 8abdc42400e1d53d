#!/usr/bin/env bash
# korvel3 --handling-report in a real terminal on the example's machine
# shop of twelve departments: its saved layout recalled, no modifications,
# the material handling with its defaults. The summary of 66 routes scrolls
# most of them off the screen; the report holds all of them in route order,
# each with the departments of its pair, and agrees with every route line
# and the total the screen showed last.
set -euo pipefail
program=$1
example=$2  # the example's folder, holding DATA and its layout 0
here=$(dirname "$0")
. "$here/../../console/testing/e2e.sh"
. "$here/korvel_steps.sh"
work=$(mktemp -d)
cp -r "$example/DATA" "$work/"

# A report over one of the saved files is refused before the dialogue
# starts, a terminal or not.
capture=$(mktemp -d)
. "$here/../../host/testing/capture.sh"
before=$(snapshot)
run --handling-report DATA/KRV_ND.DAT
[ "$status" = 2 ] || e2e_fail "a report over DATA/KRV_ND.DAT: status $status"
[[ $err == "korvel3: option '--handling-report' names a saved file in DATA"*"Usage: korvel3"* ]] ||
  e2e_fail "a report over DATA/KRV_ND.DAT: $err"
[ "$(snapshot)" = "$before" ] || e2e_fail "a report over DATA/KRV_ND.DAT: the folder changed"
rm -rf "$capture"

main_menu "$work" "$program" --handling-report summary.csv
recall "" 0
e2e_keys Enter
e2e_wait_for "( 0  LAYOUTs saved so far)  Y/N ?"
e2e_keys n Enter
leave_modifications

report=$work/summary.csv
[ -f "$report" ] || e2e_fail "no handling report"
[ "$(head -n 1 "$report")" = $'route,from,from_name,to,to_name,flow,system,truck_type,daily_cost\r' ] ||
  e2e_fail "the report's header is $(head -n 1 "$report")"
[ "$(wc -l <"$report")" = 68 ] || e2e_fail "the report holds $(wc -l <"$report") lines, not 1 + 66 + 1"
# Every route in the pair order (1, 2), (1, 3), ... (11, 12).
awk -F, 'NR > 1 && $1 != "total" {
  if (to == 0 || to == 12) { from++; to = from }
  to++
  if ($1 != NR - 1 || $2 != from || $4 != to) { print "route line " NR ": " $0; exit 1 }
}' "$report" || e2e_fail "the routes are not every pair in order"
# The departments' names come from DATA/DEPTNAMES.TXT.
[ "$(sed -n '2p;67p' "$report" | cut -d, -f3,5 | tr -d '\r' | paste -sd' ')" = "receiving,stores paint,shipping" ] ||
  e2e_fail "the names of routes 1 and 66 are $(sed -n '2p;67p' "$report")"

# The last summary on the screen, as the material handling left it in
# $E2E_DIR/handling: each route line it shows, and the total above or
# below it, in the report.
last=$(awk -v RS='----\n' '/MH system is|No MH is taking place/ { screen = $0 } END { printf "%s", screen }' \
  "$E2E_DIR/handling")
shown=$(printf '%s\n' "$last" | sed -n \
  -e 's/^ MH system is CONVEYOR on route *\([0-9]*\) *with daily total cost of \$ *\([0-9]*\).*/\1,conveyor,,\2/p' \
  -e 's/^ MH system is TRUCK type *\([0-9]\) *on route *\([0-9]*\) *with daily operating cost of \$ *\([0-9]*\).*/\2,truck,\1,\3/p' \
  -e 's/^No MH is taking place on route *\([0-9]*\) *therefore the cost will be \$0.*/\1,none,,0/p')
[ "$(printf '%s\n' "$shown" | wc -l)" -ge 10 ] || e2e_fail "too few route lines on the last summary: $last"
kept=$(tr -d '\r' <"$report" | awk -F, 'NR > 1 && $1 != "total" { print $1 "," $7 "," $8 "," $9 }')
while IFS= read -r line; do
  printf '%s\n' "$kept" | grep -qxF -- "$line" || e2e_fail "the screen's route $line is not in the report"
done <<<"$shown"
total=$(awk -v RS='----\n' '/TOTAL MH COST = \$/ { t = $0 } END { print t }' "$E2E_DIR/handling" |
  sed -n 's/.*TOTAL MH COST = \$ *\([0-9]*\).*/\1/p' | tail -n 1)
[ "$(tail -n 1 "$report")" = "total,,,,,,,,$total"$'\r' ] || e2e_fail "the report's total is $(tail -n 1 "$report"), the screen's $total"

rm -rf "$work"
echo "ok"
