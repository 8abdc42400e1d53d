#!/usr/bin/env bash
# cellform --batch and the names its outputs may have, run as a script runs
# it: standard output as a file name, a device, a full standard output, and
# SIGTERM, SIGHUP and SIGINT while the files are put in place.
set -euo pipefail
program=$1
shim=$2  # delays the rename that ends a save
work=$(mktemp -d)
capture=$(mktemp -d)
trap 'rm -rf "$work" "$capture"' EXIT
. "$(dirname "$0")/../../host/testing/capture.sh"

printf ' 4 \r\n 4 \r\n .5 \r\n 1  1  0  0 \r\n 1  1  0  0 \r\n 0  0  1  1 \r\n 0  0  1  1 \r\n' >"$work/PLANT.DAT"
report=$'\r\nMACHINES ASSIGNED TO GROUP 1 \r\n\r\n 1  2 \r\nCOMPONENTS ASSIGNED TO GROUP 1 \r\n 1 \r\n 2 \r\n'
report+=$'\r\nMACHINES ASSIGNED TO GROUP 2 \r\n\r\n 3  4 \r\nCOMPONENTS ASSIGNED TO GROUP 2 \r\n 3 \r\n 4 \r\n'
old=$'an earlier report\r\n'
left() { (cd "$work" && ls -A | grep -v -x -e PLANT.DAT -e old.out || true); }

# The report into standard output, a pipe here: the report, then the figures.
(cd "$work" && "$program" --batch plant.dat --report /dev/stdout </dev/null 2>"$capture/err" | cat >"$capture/out")
[ -z "$(cat "$capture/err")" ] || fail "stderr with --report /dev/stdout: $(cat "$capture/err")"
[ "$(head -c ${#report} "$capture/out" | od -c)" = "$(printf %s "$report" | od -c)" ] ||
  fail "no report first on standard output: $(od -c "$capture/out" | head)"
grep -qx "grouping efficacy: 1.0000" "$capture/out" || fail "no figures after the report"
# Standard output a file: the report is written into it, the figures after it.
(cd "$work" && "$program" --batch plant.dat --report /dev/stdout </dev/null >"$capture/out" 2>"$capture/err")
[ "$(head -c ${#report} "$capture/out" | od -c)" = "$(printf %s "$report" | od -c)" ] ||
  fail "no report first in standard output's file: $(od -c "$capture/out" | head)"
grep -qx "grouping efficacy: 1.0000" "$capture/out" || fail "no figures after the report in the file"
[ -z "$(left)" ] || fail "left: $(left)"

# A device stays a device, even for root.
run --batch plant.dat --report /dev/null --svg /dev/null
[ "$status" = 0 ] || fail "exit status $status into /dev/null: $err"
[ -c /dev/null ] || fail "/dev/null is no longer a device"

# Standard output that cannot be written: the report is not written either.
printf %s "$old" >"$work/old.out"
if [ -w /dev/full ]; then
  set +e
  (cd "$work" && "$program" --batch plant.dat --report old.out --svg x.svg </dev/null >/dev/full 2>"$capture/err")
  status=$?
  set -e
  [ "$status" = 1 ] || fail "exit status $status with a full standard output"
  [ "$(cat "$capture/err")" = "cellform: standard output cannot be written" ] || fail "stderr: $(cat "$capture/err")"
  [ "$(cat "$work/old.out")" = "$(printf %s "$old")" ] || fail "the report was written with a full standard output"
  [ -z "$(left)" ] || fail "left with a full standard output: $(left)"
fi

# A signal while the files are put in place: no temporary file is left, and
# the older report stays whole.
for sig in TERM HUP INT; do
  rm -f "$work/held"
  (cd "$work" && exec env --default-signal=INT LD_PRELOAD="$shim" FP_HELD_MARK="$work/held" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    "$program" --batch plant.dat --report old.out --svg x.svg </dev/null >/dev/null 2>"$capture/err") &
  pid=$!
  deadline=$((SECONDS + 30))
  until [ -e "$work/held" ]; do
    [ $SECONDS -lt $deadline ] || fail "the batch run never reached its rename"
    sleep 0.1
  done
  kill -s "$sig" "$pid"
  set +e
  wait "$pid"
  status=$?
  set -e
  [ "$status" = $((128 + $(kill -l "$sig"))) ] || fail "exit status $status after SIG$sig"
  rm -f "$work/held"
  [ "$(cat "$work/old.out")" = "$(printf %s "$old")" ] || fail "old.out changed after SIG$sig"
  [ -z "$(left)" ] || fail "left after SIG$sig: $(left)"
done
echo "ok"
