#!/usr/bin/env bash
# A program's command line without a terminal, started in a folder that
# holds its input files: --help and --version answer and exit 0, anything
# else is refused with the usage and status 2, and none of them reads,
# writes or deletes a file there.
set -euo pipefail
program=$1
version=$2
input=$3  # a folder of the program's input files
shift 3
known=("$@")  # options of the program's own, which a bad argument beside them must not run
name=$(basename "$program")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$input" "$work/in"

fail() {
  echo "FAIL: $name $*" >&2
  exit 1
}

# Every file and folder with its size, modification time and contents.
snapshot() {
  (cd "$work/in" && find . -print0 | sort -z | xargs -0 stat -c '%n %F %s %y' &&
    find . -type f -print0 | sort -z | xargs -0 sha256sum)
}
before=$(snapshot)

# run ARGS...: sets status, out and err.
run() {
  set +e
  (cd "$work/in" && "$program" "$@" </dev/null >"$work/out" 2>"$work/err")
  status=$?
  set -e
  out=$(cat "$work/out")
  err=$(cat "$work/err")
  [ "$(snapshot)" = "$before" ] || fail "$*: the folder changed: $(diff <(echo "$before") <(snapshot))"
}

run --help
[ "$status" = 0 ] || fail "--help: status $status"
[ "${out%%$'\n'*}" = "Usage: $name [OPTION]..." ] || fail "--help: $out"
[ -z "$err" ] || fail "--help: stderr $err"
usage=$out

run --version
[ "$status" = 0 ] || fail "--version: status $status"
[ "$out" = "$name $version" ] || fail "--version: $out"
[ -z "$err" ] || fail "--version: stderr $err"

refused() {  # REASON ARGS...: the line is refused with REASON and the usage
  local reason=$1
  shift
  run "$@"
  [ "$status" = 2 ] || fail "$*: status $status"
  [ -z "$out" ] || fail "$*: stdout $out"
  [ "$err" = "$name: $reason"$'\n'"$usage" ] || fail "$*: stderr $err"
}
refused "unknown option '--bogus'" --bogus
refused "unknown option '--bogus'" --help --bogus
refused "unknown option '-h'" -h
refused "unexpected argument 'DATA'" DATA
refused "option '--version' takes no value" --version=2
for option in "${known[@]}"; do refused "unknown option '--bogus'" "$option" --bogus; done
echo "ok"
