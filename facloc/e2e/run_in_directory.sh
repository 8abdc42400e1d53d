#!/usr/bin/env bash
# facloc4 as a user runs it: started in a directory holding its input files,
# the report on standard output, the files gone afterwards; and with a file
# missing, a message on standard error and every file left as it was.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
capture=$(mktemp -d)
trap 'rm -rf "$work" "$capture"' EXIT

. "$here/../../host/testing/capture.sh"

# A report that cannot be written leaves the input in place.
if [ -w /dev/full ]; then
  cp "$here"/line_of_five/*.DAT "$here"/line_of_five/*.dat "$work"/
  set +e
  (cd "$work" && "$program" >/dev/full 2>"$capture/err")
  status=$?
  set -e
  [ "$status" = 1 ] || fail "exit status $status with a full disk"
  [ "$(cat "$capture/err")" = "facloc4: the report could not be written; the input files are kept" ] ||
    fail "stderr with a full disk: $(cat "$capture/err")"
  for f in "$here"/line_of_five/*.DAT "$here"/line_of_five/*.dat; do
    cmp -s "$f" "$work/$(basename "$f")" || fail "$(basename "$f") changed with a full disk"
  done
  rm -f "$work"/*
fi

# A complete problem, its file names in mixed case, beside a file of the user's.
cp "$here"/line_of_five/*.DAT "$here"/line_of_five/*.dat "$work"/
echo "kept" >"$work/notes.txt"
run
[ "$status" = 0 ] || fail "exit status $status, stderr: $err"
[ -z "$err" ] || fail "stderr: $err"
cmp -s "$capture/out" "$here/line_of_five/report.expected" ||
  fail "report differs: $(diff "$capture/out" "$here/line_of_five/report.expected")"
[ "$(ls "$work")" = "notes.txt" ] || fail "files left: $(ls "$work" | tr '\n' ' ')"

# Run again: the input is gone, and nothing else is touched.
run
[ "$status" = 1 ] || fail "exit status $status on a second run"
[ "$err" = "facloc4: b:dist.DAT: cannot open: No such file or directory" ] || fail "stderr: $err"
[ -z "$out" ] || fail "stdout on a second run: $out"
[ "$(ls "$work")" = "notes.txt" ] || fail "files changed on a second run"

# Without the flow file the other three stay byte for byte.
cp "$here"/line_of_five/MAC.DAT "$here"/line_of_five/dist.DAT "$here"/line_of_five/cost.DAT "$work"/
before=$(cd "$work" && md5sum MAC.DAT dist.DAT cost.DAT)
run
[ "$status" = 1 ] || fail "exit status $status without the flow file"
[ "$err" = "facloc4: b:flow.DAT: cannot open: No such file or directory" ] || fail "stderr: $err"
[ -z "$out" ] || fail "stdout without the flow file: $out"
[ "$(cd "$work" && md5sum MAC.DAT dist.DAT cost.DAT)" = "$before" ] || fail "input files changed"

# A wrong option is refused before any file is touched.
rm -f "$work"/*
cp "$here"/line_of_five/*.DAT "$here"/line_of_five/*.dat "$work"/
before=$(cd "$work" && md5sum ./*)
run --improve=lots
[ "$status" = 2 ] || fail "exit status $status for a wrong --improve"
grep -q "^Usage: facloc4" "$capture/err" || fail "no usage for a wrong --improve: $(cat "$capture/err")"
[ ! -s "$capture/out" ] || fail "stdout for a wrong --improve: $(cat "$capture/out")"
[ "$(cd "$work" && md5sum ./*)" = "$before" ] || fail "files changed by a refused command line"

# --improve --json: one line of JSON instead of the report, the files gone as usual.
run --improve --json
[ "$status" = 0 ] || fail "exit status $status with --improve --json, stderr: $err"
[ "$(wc -l <"$capture/out")" = 1 ] || fail "--json wrote more than one line: $out"
case "$out" in
  '{"n": 5, "assignment": ['*'"improved": {"assignment": ['*'"optimal": true}}') ;;
  *) fail "--improve --json wrote: $out" ;;
esac
[ -z "$(ls "$work")" ] || fail "files left after --json: $(ls "$work" | tr '\n' ' ')"

# --qaplib: the problem from that file alone; the four files stay untouched.
cp "$here"/line_of_five/*.DAT "$here"/line_of_five/*.dat "$work"/
printf '5\n0 0 0 0 10 0 0 0 0 0\n0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n0 1 2 3 4 1 0 1 2 3 2 1 0 1 2\n3 2 1 0 1 4 3 2 1 0\n' >"$work/line.txt"
before=$(cd "$work" && md5sum ./*)
run --qaplib line.txt --improve
[ "$status" = 0 ] || fail "exit status $status with --qaplib, stderr: $err"
grep -q "^     OPTIMAL" "$capture/out" || fail "--qaplib --improve found no optimum: $out"
[ "$(cd "$work" && md5sum ./*)" = "$before" ] || fail "files changed by --qaplib"
rm -f "$work"/*

# Started in a directory that no longer exists: a message, not a crash.
gone=$(mktemp -d)
set +e
(cd "$gone" && rmdir "$gone" && "$program" >"$capture/out" 2>"$capture/err")
status=$?
set -e
[ "$status" = 1 ] || fail "exit status $status in a removed directory"
case "$(cat "$capture/err")" in
  "facloc4: "*"No such file or directory"*) ;;
  *) fail "stderr in a removed directory: $(cat "$capture/err")" ;;
esac
[ ! -s "$capture/out" ] || fail "stdout in a removed directory: $(cat "$capture/out")"

echo "ok"
