# Shell helpers for the end-to-end tests of korvel3: the steps several runs
# share. Source after console/script/e2e.sh.

# new_problem WORKDIR PROGRAM DEPTS: starts korvel3, passes the title, takes
# choice 1 without reuse and gives the department count, up to the save
# question.
new_problem() {
  e2e_start 80 25 "$1" "$2"
  e2e_wait_for "h i t   a n y"
  e2e_keys x
  e2e_wait_for "WHAT WOULD YOU LIKE TO DO?"
  e2e_keys 1
  e2e_wait_for "requested to save them - Y/N)?"
  e2e_keys n Enter
  e2e_wait_for "HOW MANY DEPARTMENTS (MAX=20)?"
  e2e_keys "$3" Enter
  e2e_wait_for "on disk? (Y/N)?"
}

# no_more_modifications: at the modification menu, choice 5 with the
# distances computed for blocks of 10 feet, up to the question whether
# another problem is run.
no_more_modifications() {
  e2e_wait_for "5)NO (MORE) MODIFICATIONS?"
  e2e_keys 5 Enter
  e2e_wait_for "Do you wish the distances to be computed for you; (Y/N)?"
  e2e_keys y Enter
  e2e_wait_for "Size of one side of the square block (feet)?"
  e2e_keys 10 Enter
  e2e_wait_for "DO YOU WISH TO RUN ANOTHER PROBLEM (Y/N)?"
}
