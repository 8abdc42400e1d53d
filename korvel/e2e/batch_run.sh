#!/usr/bin/env bash
# korvel3 --batch as a script runs it: no terminal (TERM unset, standard
# input /dev/null), in a copy of the machine shop. The layout and score of
# the dialogue, the JSON and the files asked for; a damaged file exits 1
# naming it and leaves every file as it was.
set -euo pipefail
program=$1
example=$2  # the machine shop's folder, holding DATA
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/work" "$scratch/capture"
cp -r "$example/DATA" "$scratch/work/"
work=$scratch/work
capture=$scratch/capture
. "$(dirname "$0")/../../host/testing/capture.sh"

run --batch
[ "$status" = 0 ] || fail "--batch: status $status: $err"
[ "$(tail -n 1 <<<"$out")" = "score: 34" ] || fail "--batch: $out"
[ "$(head -n 1 "$capture/out")" = "            111111111111          " ] || fail "--batch: first row"
[ "$(wc -l <"$capture/out")" = 15 ] || fail "--batch: not 14 rows and the score"

run --batch --json --block-side 10 --svg plan.svg --csv pairs.csv
[ "$status" = 0 ] || fail "--json: status $status: $err"
[ "$(wc -l <"$capture/out")" = 1 ] || fail "--json: not one line"
case "$out" in
  '{"score": 34, "layout": [['*'"feet_per_block": 10'*'"name": "receiving", "blocks": 12, "area": 1200}'*) ;;
  *) fail "--json: $out" ;;
esac
xmllint --noout "$work/plan.svg" || fail "plan.svg is not XML"
grep -q '>heat treat<' "$work/plan.svg" || fail "plan.svg does not name heat treat"
[ "$(head -n 1 "$work/pairs.csv")" = $'a,b,name_a,name_b,code,value,blocks_between,contribution\r' ] ||
  fail "pairs.csv has no header"

run --batch --layout 0 --improve=50
[ "$status" = 0 ] || fail "--layout 0 --improve: status $status: $err"
grep -qx "score before the improvement: 34" <<<"$out" || fail "--improve: $out"

# A damaged chart: status 1, one line naming the file and line, nothing changed.
sed -i '1s/.*/Q\r/' "$work/DATA/KRV_SREL.DAT"
before=$(snapshot)
run --batch --save --svg again.svg --csv again.csv
[ "$status" = 1 ] || fail "damaged: status $status"
[ -z "$out" ] || fail "damaged: stdout $out"
[ "$err" = 'korvel3: A:\DATA\KRV_SREL.DAT: line 1 holds no closeness code A, E, I, O, U or X' ] || fail "damaged: $err"
[ "$(snapshot)" = "$before" ] || fail "damaged: a file changed"
echo "ok"
