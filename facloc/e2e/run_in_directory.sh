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

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# run: starts the program in $work; sets status, out and err, and leaves
# standard output byte for byte in $capture/out.
run() {
  set +e
  (cd "$work" && "$program" >"$capture/out" 2>"$capture/err")
  status=$?
  set -e
  out=$(cat "$capture/out")
  err=$(cat "$capture/err")
}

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
