#!/usr/bin/env bash
# A program in a real terminal, ended by Ctrl+C, SIGTERM and SIGHUP while a
# screen copy puts its picture on the disk, the text written already: no
# half of the pair is left, and the next copy is whole.
set -euo pipefail
program=$1
shim=$2   # delays the fsync of a file
first=$3  # text on the program's first screen
. "$(dirname "$0")/../testing/e2e.sh"
. "$(dirname "$0")/../testing/interrupted_save.sh"
work=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$work"' EXIT
e2e_slow_fsync_wrapper "$work" "$shim" "$program" .SVG

for sig in INT TERM HUP; do
  e2e_start 80 25 "$work" "$work/with_slow_fsync"
  e2e_wait_for "$first"
  e2e_keys F12
  e2e_interrupt_save "$work" "$sig"
  left=$(cd "$work" && ls -A | grep -v -x with_slow_fsync || true)
  [ -z "$left" ] || e2e_fail "left after SIG$sig: $left"
  tmux -L "$E2E_SOCKET" kill-server
done

e2e_start 80 25 "$work" "$program"
e2e_wait_for "$first"
e2e_keys F12
e2e_wait_file "$work/SCREEN01.SVG"
[ -s "$work/SCREEN01.TXT" ] || e2e_fail "no SCREEN01.TXT beside SCREEN01.SVG"
echo "ok"
