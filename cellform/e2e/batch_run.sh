#!/usr/bin/env bash
# cellform --batch as a script runs it: no terminal, no TERM, standard input
# closed; the figures on standard output, the report only when asked for,
# and errors on standard error with their exit status.
set -euo pipefail
program=$1
testdata="$(cd "$(dirname "$0")/../testdata" && pwd)"
work=$(mktemp -d)
capture=$(mktemp -d)
trap 'rm -rf "$work" "$capture"' EXIT

. "$(dirname "$0")/../../host/testing/capture.sh"

# The published matrix, straight from its file.
run --batch --matrix "$testdata/5x7_King_Nakornchai(1982)[Figure-1a].txt" --percentage .5
[ "$status" = 0 ] || fail "exit status $status, stderr: $err"
[ -z "$err" ] || fail "stderr: $err"
grep -qx "grouping efficacy: 0.8235" "$capture/out" || fail "no efficacy in: $out"
grep -qx "group 2 machines: 2 3 5" "$capture/out" || fail "no group 2 in: $out"
[ -z "$(ls "$work")" ] || fail "files written without --report: $(ls "$work")"

# A data file as the menu saves it, and the report as the menu's run writes it.
printf ' 4 \r\n 4 \r\n .5 \r\n 1  1  0  0 \r\n 1  1  0  0 \r\n 0  0  1  1 \r\n 0  0  1  1 \r\n' >"$work/PLANT.DAT"
run --batch plant.dat --report groups.out --reorder
[ "$status" = 0 ] || fail "exit status $status, stderr: $err"
expected=$'\r\nMACHINES ASSIGNED TO GROUP 1 \r\n\r\n 1  2 \r\nCOMPONENTS ASSIGNED TO GROUP 1 \r\n 1 \r\n 2 \r\n'
expected+=$'\r\nMACHINES ASSIGNED TO GROUP 2 \r\n\r\n 3  4 \r\nCOMPONENTS ASSIGNED TO GROUP 2 \r\n 3 \r\n 4 \r\n'
[ "$(od -c "$work/groups.out")" = "$(printf '%s' "$expected" | od -c)" ] ||
  fail "report differs: $(od -c "$work/groups.out")"
grep -qx "grouping efficacy: 1.0000" "$capture/out" || fail "perfect cells not perfect: $out"
grep -qx "1 |11|.." "$capture/out" || fail "no picture in: $out"

# A file that cannot be read: its name on standard error, nothing on standard output.
run --batch --matrix missing.txt --percentage 1
[ "$status" = 1 ] || fail "exit status $status for a missing file"
[ "$err" = "cellform: missing.txt: cannot open: No such file or directory" ] || fail "stderr: $err"
[ -z "$out" ] || fail "stdout for a missing file: $out"

# A wrong command line: the reason and the usage, status 2.
run --batch --matrix "$testdata/5x7_King_Nakornchai(1982)[Figure-1a].txt"
[ "$status" = 2 ] || fail "exit status $status without a percentage"
[ "$(head -n 2 "$capture/err")" = $'cellform: --matrix needs --percentage P: the published format holds none\nUsage: cellform [OPTION]...' ] ||
  fail "stderr without a percentage: $err"

# Standard output that cannot be written is an error, not a success.
if [ -w /dev/full ]; then
  set +e
  (cd "$work" && "$program" --batch plant.dat >/dev/full 2>"$capture/err")
  status=$?
  set -e
  [ "$status" = 1 ] || fail "exit status $status with a full disk"
  [ "$(cat "$capture/err")" = "cellform: standard output cannot be written" ] ||
    fail "stderr with a full disk: $(cat "$capture/err")"
fi
echo "ok"
