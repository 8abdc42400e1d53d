#!/usr/bin/env bash
# cellform in a real terminal, ended by Ctrl+C, SIGTERM and SIGHUP while it
# saves the problem over an older file: the older file stays whole and no
# temporary file is left beside it.
set -euo pipefail
program=$1
shim=$2  # delays the rename that ends a save
. "$(dirname "$0")/../../console/testing/e2e.sh"
. "$(dirname "$0")/../../console/testing/interrupted_save.sh"
work=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$work"' EXIT
e2e_slow_rename_wrapper "$work" "$shim" "$program"
old=$' 1 \r\n 1 \r\n .5 \r\n 1 \r\n'

for sig in INT TERM HUP; do
  printf '%s' "$old" > "$work/PLANT.DAT"
  e2e_start 80 25 "$work" "$work/with_slow_rename"
  e2e_wait_for "PRESS ANY KEY TO CONTINUE"
  e2e_keys x
  e2e_wait_for "ENTER YOUR CHOICE"
  e2e_keys 4 Enter
  e2e_wait_for "GIVE THE DATA FILE NAME?"
  e2e_keys plant.dat Enter
  e2e_interrupt_save "$work" "$sig"
  printf %s "$old" | cmp -s - "$work/PLANT.DAT" || e2e_fail "PLANT.DAT changed after SIG$sig"
  left=$(cd "$work" && ls -A | grep -v -x -e PLANT.DAT -e with_slow_rename || true)
  [ -z "$left" ] || e2e_fail "left after SIG$sig: $left"
  tmux -L "$E2E_SOCKET" kill-server
done
echo "ok"
