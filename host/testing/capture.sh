# Shell helpers for tests that run a program as a script would, without a
# terminal: no TERM, standard input closed. Source this file after setting
# `program` (the executable), `work` (the folder it runs in) and `capture`
# (a folder for what it prints).

# fail MESSAGE: ends the test with MESSAGE.
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# run ARGS...: runs the program with ARGS in $work; sets status, out and err,
# and leaves standard output byte for byte in $capture/out.
run() {
  set +e
  (cd "$work" && env -u TERM "$program" "$@" </dev/null >"$capture/out" 2>"$capture/err")
  status=$?
  set -e
  out=$(cat "$capture/out")
  err=$(cat "$capture/err")
}

# snapshot: every file and folder in $work with its kind, size,
# modification time and contents, to compare before and after a run.
snapshot() {
  (cd "$work" && find . -print0 | sort -z | xargs -0 stat -c '%n %F %s %y' &&
    find . -type f -print0 | sort -z | xargs -0 sha256sum)
}
