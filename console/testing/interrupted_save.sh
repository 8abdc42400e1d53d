# Shell helpers for end-to-end tests of a save cut short by a signal. Source
# after console/testing/e2e.sh.

# e2e_slow_rename_wrapper DIR SHIM PROGRAM: writes DIR/with_slow_rename, which
# runs PROGRAM with SHIM preloaded: a save's last step, the rename, leaves
# DIR/renaming and waits. The sanitizers' runtime need not come first.
e2e_slow_rename_wrapper() {
  cat > "$1/with_slow_rename" <<WRAPPER
#!/bin/sh
export LD_PRELOAD='$2' FP_SLOW_RENAME_MARK='$1/renaming'
export ASAN_OPTIONS="\${ASAN_OPTIONS:+\$ASAN_OPTIONS:}verify_asan_link_order=0"
exec '$3'
WRAPPER
  chmod +x "$1/with_slow_rename"
}

# e2e_interrupt_save DIR SIGNAL: once the save waits at its rename, ends
# the program with SIGNAL (INT as Ctrl+C typed) and checks that it died of
# it with the terminal restored.
e2e_interrupt_save() {
  local dir=$1 sig=$2 deadline=$((SECONDS + 30))
  until [ -e "$dir/renaming" ]; do
    [ $SECONDS -lt $deadline ] || e2e_fail "the save never reached its rename"
    sleep 0.1
  done
  if [ "$sig" = INT ]; then
    e2e_keys C-c
  else
    kill -s "$sig" "$(e2e_program_pid)"
  fi
  e2e_wait_exit
  [ "$(e2e_status)" = $((128 + $(kill -l "$sig"))) ] || e2e_fail "exit status after SIG$sig $(e2e_status)"
  rm -f "$dir/renaming"
}
