# Shell helpers for end-to-end tests of a save cut short by a signal. Source
# after console/testing/e2e.sh.

# e2e_held_wrapper DIR NAME PROGRAM SHIM [VARIABLE=VALUE]...: writes
# DIR/NAME, which runs PROGRAM with SHIM preloaded and the variables set;
# the shim marks the step it holds with DIR/held. The sanitizers' runtime
# need not come first.
e2e_held_wrapper() {
  local dir=$1 name=$2 program=$3 shim=$4
  shift 4
  {
    echo '#!/bin/sh'
    printf 'export LD_PRELOAD=%q FP_HELD_MARK=%q' "$shim" "$dir/held"
    [ $# -eq 0 ] || printf ' %q' "$@"
    echo
    echo 'export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"'
    printf 'exec %q\n' "$program"
  } > "$dir/$name"
  chmod +x "$dir/$name"
}

# e2e_slow_rename_wrapper DIR SHIM PROGRAM: DIR/with_slow_rename, in which a
# save's last step, the rename, waits.
e2e_slow_rename_wrapper() {
  e2e_held_wrapper "$1" with_slow_rename "$3" "$2"
}

# e2e_slow_fsync_wrapper DIR SHIM PROGRAM SUFFIX: DIR/with_slow_fsync, in
# which putting a file whose name ends in SUFFIX on the disk waits.
e2e_slow_fsync_wrapper() {
  e2e_held_wrapper "$1" with_slow_fsync "$3" "$2" "FP_SLOW_FSYNC_SUFFIX=$4"
}

# e2e_interrupt_save DIR SIGNAL: once the save waits at the step held, ends
# the program with SIGNAL (INT as Ctrl+C typed) and checks that it died of
# it with the terminal restored.
e2e_interrupt_save() {
  local dir=$1 sig=$2 deadline=$((SECONDS + 30))
  until [ -e "$dir/held" ]; do
    [ $SECONDS -lt $deadline ] || e2e_fail "the save never reached the step held"
    sleep 0.1
  done
  if [ "$sig" = INT ]; then
    e2e_keys C-c
  else
    kill -s "$sig" "$(e2e_program_pid)"
  fi
  e2e_wait_exit
  [ "$(e2e_status)" = $((128 + $(kill -l "$sig"))) ] || e2e_fail "exit status after SIG$sig $(e2e_status)"
  rm -f "$dir/held"
}
