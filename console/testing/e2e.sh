# Shell helpers for end-to-end tests: a program in a detached tmux pane of
# a fixed size, keys sent to it, the pane's text and colours read back.
# Source this file, then call e2e_start. Every tmux call uses a socket of
# its own, so tests can run side by side.

E2E_SOCKET=""
E2E_SOCKETS=()
E2E_DIR=$(mktemp -d)
e2e_cleanup() {
  local s
  for s in "${E2E_SOCKETS[@]}"; do tmux -L "$s" kill-server 2>/dev/null || true; done
  rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT

e2e_fail() {
  echo "FAIL: $*" >&2
  echo "--- pane ---" >&2
  e2e_capture >&2 || true
  exit 1
}

# e2e_start COLS ROWS WORKDIR PROGRAM [ARGS...]: runs PROGRAM with ARGS in
# WORKDIR; when it ends the wrapper prints the mark "e2e-end" in whatever
# colours the program left, writes the terminal modes to $E2E_DIR/stty and
# the status to $E2E_DIR/status.
e2e_start() {
  local cols=$1 rows=$2 workdir=$3 command
  shift 3
  command=$(printf '%q ' "$@")
  # A server of its own each time: a new session on the socket of one just
  # killed can meet that server while it is still going away.
  E2E_SOCKET="e2e_$$_${RANDOM}_${#E2E_SOCKETS[@]}"
  E2E_SOCKETS+=("$E2E_SOCKET")
  rm -f "$E2E_DIR/status" "$E2E_DIR/stty"
  # The wrapper shell outlives a Ctrl+C so it can record what the program left.
  tmux -L "$E2E_SOCKET" -f /dev/null new-session -d -x "$cols" -y "$rows" -c "$workdir" \
    "trap : INT; TERM=xterm; export TERM; $command; s=\$?; printf e2e-end; echo \$s > '$E2E_DIR/status'; stty -a > '$E2E_DIR/stty'; sleep 60"
  tmux -L "$E2E_SOCKET" set-option -g status off >/dev/null
}

e2e_keys() { tmux -L "$E2E_SOCKET" send-keys "$@"; }
e2e_capture() { tmux -L "$E2E_SOCKET" capture-pane -p; }
e2e_capture_colour() { tmux -L "$E2E_SOCKET" capture-pane -p -e; }
e2e_row() { e2e_capture | sed -n "${1}p"; }

# e2e_wait_for TEXT [SECONDS]: waits (30 s unless told) until the pane shows TEXT.
e2e_wait_for() {
  local text=$1 deadline=$((SECONDS + ${2:-30}))
  until e2e_capture | grep -qF -- "$text"; do
    [ $SECONDS -lt $deadline ] || e2e_fail "timed out waiting for: $text"
    sleep 0.1
  done
}

# e2e_wait_cursor ROW COL [SECONDS]: waits (10 s unless told) until the
# terminal's cursor stands at ROW, COL (from 1), shown or not.
e2e_wait_cursor() {
  local want="$(($1 - 1)) $(($2 - 1))" deadline=$((SECONDS + ${3:-10})) got  # tmux counts from 0
  until got=$(tmux -L "$E2E_SOCKET" display -p '#{cursor_y} #{cursor_x}') && [ "$got" = "$want" ]; do
    [ $SECONDS -lt $deadline ] || e2e_fail "cursor at row $((${got% *} + 1)), column $((${got#* } + 1)), expected $1, $2"
    sleep 0.1
  done
}

# e2e_wait_file FILE [SECONDS]: waits (10 s unless told) until FILE is there
# and not empty.
e2e_wait_file() {
  local deadline=$((SECONDS + ${2:-10}))
  until [ -s "$1" ]; do
    [ $SECONDS -lt $deadline ] || e2e_fail "no $(basename "$1")"
    sleep 0.1
  done
}

# e2e_expect_row ROW TEXT: the pane's row (from 1) is exactly TEXT, trailing blanks ignored.
e2e_expect_row() {
  local got
  got=$(e2e_row "$1" | sed 's/[[:space:]]*$//')
  [ "$got" = "$2" ] || e2e_fail "row $1 is '$got', expected '$2'"
}

# e2e_wait_exit [SECONDS]: waits until the program has ended and checks that
# it left the terminal usable: echo and canonical mode on again, the cursor
# shown, the normal screen and cursor keys back, no colour or attribute set.
e2e_wait_exit() {
  local deadline=$((SECONDS + ${1:-30})) flags row line
  until [ -s "$E2E_DIR/stty" ] && [ -s "$E2E_DIR/status" ]; do
    [ $SECONDS -lt $deadline ] || e2e_fail "the program did not end"
    sleep 0.1
  done
  grep -qw -- '-icanon' "$E2E_DIR/stty" && e2e_fail "canonical mode left off"
  grep -qw -- '-echo' "$E2E_DIR/stty" && e2e_fail "echo left off"
  flags=$(tmux -L "$E2E_SOCKET" display -p '#{cursor_flag} #{alternate_on} #{keypad_flag}')
  [ "$flags" = "1 0 0" ] || e2e_fail "cursor shown, alternate screen, keypad mode are $flags, expected 1 0 0"
  e2e_wait_for e2e-end 5
  row=$(e2e_capture | grep -nF e2e-end | head -1 | cut -d: -f1)
  # One row alone, so that no colour of the rows above is carried into it.
  line=$(tmux -L "$E2E_SOCKET" capture-pane -p -e -S $((row - 1)) -E $((row - 1)))
  case "$line" in
    *$'\e['*) e2e_fail "colours left after the end: $(printf %q "$line")" ;;
  esac
  return 0
}

e2e_status() { cat "$E2E_DIR/status"; }

# e2e_program_pid: the process id of the program running in the pane.
e2e_program_pid() {
  local shell_pid pid comm state ppid rest stat
  shell_pid=$(tmux -L "$E2E_SOCKET" list-panes -F '#{pane_pid}')
  for stat in /proc/[0-9]*/stat; do
    read -r pid comm state ppid rest < "$stat" 2>/dev/null || continue
    if [ "$ppid" = "$shell_pid" ]; then
      echo "$pid"
      return 0
    fi
  done
  e2e_fail "no program running in the pane"
}
