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
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r "$input" "$scratch/in"
work=$scratch/in
capture=$scratch
. "$(dirname "$0")/../testing/capture.sh"

before=$(snapshot)

# checked ARGS...: runs the program, which must leave its folder as it was.
checked() {
  run "$@"
  [ "$(snapshot)" = "$before" ] || fail "$name $*: the folder changed: $(diff <(echo "$before") <(snapshot))"
}

checked --help
[ "$status" = 0 ] || fail "$name --help: status $status"
[ "${out%%$'\n'*}" = "Usage: $name [OPTION]..." ] || fail "$name --help: $out"
[ -z "$err" ] || fail "$name --help: stderr $err"
usage=$out

checked --version
[ "$status" = 0 ] || fail "$name --version: status $status"
[ "$out" = "$name $version" ] || fail "$name --version: $out"
[ -z "$err" ] || fail "$name --version: stderr $err"

refused() {  # REASON ARGS...: the line is refused with REASON and the usage
  local reason=$1
  shift
  checked "$@"
  [ "$status" = 2 ] || fail "$name $*: status $status"
  [ -z "$out" ] || fail "$name $*: stdout $out"
  [ "$err" = "$name: $reason"$'\n'"$usage" ] || fail "$name $*: stderr $err"
}
refused "unknown option '--bogus'" --bogus
refused "unknown option '--bogus'" --help --bogus
refused "unknown option '-h'" -h
refused "unexpected argument 'DATA'" DATA
refused "option '--version' takes no value" --version=2
for option in "${known[@]}"; do refused "unknown option '--bogus'" "$option" --bogus; done
# A word of the line is shown as a file's field is, never sent to the terminal.
refused "unknown option '--\\x1b[2J\\x07x'" $'--\e[2J\ax'
LC_ALL=C grep -q '[[:cntrl:]]' <(tr -d '\n' <"$capture/err") && fail "$name: a control character on stderr"
echo "ok"
