#!/usr/bin/env bash
# korvel3 in a real terminal, ended by Ctrl+C, SIGTERM and SIGHUP while it
# saves the department count over the one of an earlier problem: the older
# file stays whole and DATA holds no temporary file.
set -euo pipefail
program=$1
shim=$2  # delays the rename that ends a save
. "$(dirname "$0")/../../console/testing/e2e.sh"
. "$(dirname "$0")/../../console/testing/interrupted_save.sh"
. "$(dirname "$0")/korvel_steps.sh"
work=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$work"' EXIT
e2e_slow_rename_wrapper "$work" "$shim" "$program"
mkdir "$work/DATA"
old=$' 7 \r\n'

for sig in INT TERM HUP; do
  printf '%s' "$old" > "$work/DATA/KRV_ND.DAT"
  new_problem "$work" "$work/with_slow_rename" 4
  e2e_keys y Enter
  e2e_wait_for "(Make sure you have a SUBDIRECTORY named DATA on A)"
  e2e_keys Enter
  e2e_interrupt_save "$work" "$sig"
  printf %s "$old" | cmp -s - "$work/DATA/KRV_ND.DAT" || e2e_fail "KRV_ND.DAT changed after SIG$sig"
  left=$(ls -A "$work/DATA")
  [ "$left" = KRV_ND.DAT ] || e2e_fail "DATA holds after SIG$sig: $left"
  tmux -L "$E2E_SOCKET" kill-server
done
echo "ok"
