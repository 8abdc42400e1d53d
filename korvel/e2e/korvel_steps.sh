# Shell helpers for the end-to-end tests of korvel3: the steps several runs
# share. Source after console/testing/e2e.sh.

# main_menu WORKDIR PROGRAM [ARGS...]: starts korvel3 and passes the title.
main_menu() {
  e2e_start 80 25 "$@"
  e2e_wait_for "h i t   a n y"
  e2e_keys x
  e2e_wait_for "WHAT WOULD YOU LIKE TO DO?"
}

# new_problem WORKDIR PROGRAM DEPTS: starts korvel3, passes the title, takes
# choice 1 without reuse and gives the department count, up to the save
# question.
new_problem() {
  main_menu "$1" "$2"
  e2e_keys 1
  e2e_wait_for "requested to save them - Y/N)?"
  e2e_keys n Enter
  e2e_wait_for "HOW MANY DEPARTMENTS (MAX=20)?"
  e2e_keys "$3" Enter
  e2e_wait_for "on disk? (Y/N)?"
}

# accept_nodal_diagram: from the question before the nodal diagram, past the
# diagram with every department a neighbour, up to the blocks.
accept_nodal_diagram() {
  e2e_wait_for "*** Hit  'Return'  to see the NODAL diagram **"
  e2e_keys Enter
  e2e_wait_for "If not, MUST reassign the dept's before proceeding - Y/N"
  e2e_keys y Enter
  e2e_wait_for "of the NODAL diagram above, otherwise, hit 'Return' to continue"
  e2e_keys Enter
  e2e_wait_for "hit Enter to continue"
  e2e_keys Enter
}

# reuse_to_layout: at the main menu, choice 1 with all the saved input taken
# up, the default code values, every department a neighbour and the saved
# blocks, up to the scored layout.
reuse_to_layout() {
  e2e_keys 1
  e2e_wait_for "requested to save them - Y/N)?"
  e2e_keys y Enter
  e2e_wait_for "(otherwise, you will be asked for each - Y/N)?"
  e2e_keys y Enter
  e2e_wait_for " codes (A=4,E=3,I=2,O=1,U=0,X=-1) (Y/N)?"
  e2e_keys n Enter
  e2e_wait_for "Hit RETURN to continue"
  e2e_keys Enter
  accept_nodal_diagram
  e2e_wait_for "Do you wish to use the # of BLOCKS/AREAS of the previous problem (Y/N)?"
  e2e_keys y Enter
  e2e_wait_for "HIT 'Enter' TO CONTINUE"
}

# recall NUMBER HIGHEST: at the main menu, choice 2 and layout NUMBER (empty:
# Enter alone) of the layouts 0 to HIGHEST, up to the recalled layout.
recall() {
  e2e_keys 2
  e2e_wait_for "WHICH ONE OF THE LAYOUTS WOULD YOU LIKE TO RECALL:  0 THROUGH  $2"
  [ -z "$1" ] || e2e_keys "$1"
  e2e_keys Enter
  e2e_wait_for "HIT 'Enter' TO CONTINUE"
}

# no_more_modifications: at the modification menu (with or without its
# sixth choice), choice 5 with the distances computed for blocks of 10 feet,
# then the material handling with its defaults, up to the question whether
# another problem is run.
no_more_modifications() {
  e2e_wait_for "5)NO (MORE) MODIFICATIONS"
  e2e_keys 5 Enter
  e2e_wait_for "Do you wish the distances to be computed for you; (Y/N)?"
  e2e_keys y Enter
  e2e_wait_for "Size of one side of the square block (feet)?"
  e2e_keys 10 Enter
  handle_with_defaults
  e2e_wait_for "DO YOU WISH TO RUN ANOTHER PROBLEM (Y/N)?"
}

# leave_modifications: at the modification menu, no more modifications and
# the material handling as no_more_modifications takes them, no other
# problem; the program ends with status 0.
leave_modifications() {
  no_more_modifications
  e2e_keys n Enter
  e2e_wait_exit
  [ "$(e2e_status)" = 0 ] || e2e_fail "exit status $(e2e_status)"
}

# handle_with_defaults: from the question whether a handling system is
# assigned to the question whether another problem is run, answers what the
# material handling asks: no requests, no changes, every default, and the
# conveyor limits 36 in, 50 lb a foot and 1000 lb per 100 ft. Every screen
# seen is appended to $E2E_DIR/handling.
handle_with_defaults() {
  e2e_wait_for "DO YOU WISH TO ASSIGN A MH SYSTEM"
  local screen tail line before i
  for ((i = 0; i < 500; i++)); do
    screen=$(e2e_capture | grep -v '^[[:space:]]*$')
    printf '%s\n----\n' "$screen" >> "$E2E_DIR/handling"
    tail=$(printf '%s\n' "$screen" | tail -n 2)
    line=$(printf '%s\n' "$screen" | tail -n 1)
    case "$tail" in
      *"DO YOU WISH TO RUN ANOTHER PROBLEM"*) return 0 ;;
      *"maximum size belt width"*"?") e2e_keys 36 Enter ;;
      *"Maximum weight per foot allowed (lbs.)?") e2e_keys 50 Enter ;;
      *"Maximum weight per 100 feet of conveyor allowed (lbs.)?") e2e_keys 1000 Enter ;;
      *"different cost per foot (Y/N)") e2e_keys n ;;
      *)
        case "$line" in
          *[Yy]/[Nn]*) e2e_keys n Enter ;;
          *) e2e_keys Enter ;;
        esac
        ;;
    esac
    before=$screen
    local deadline=$((SECONDS + 30))
    while [ "$(e2e_capture | grep -v '^[[:space:]]*$')" = "$before" ]; do
      [ $SECONDS -lt $deadline ] || e2e_fail "the handling stopped at: $line"
      sleep 0.05
    done
  done
  e2e_fail "the material handling did not end"
}
