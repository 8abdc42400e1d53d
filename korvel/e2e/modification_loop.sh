# Shell helpers for the end-to-end tests of korvel3 that pass through the
# modification loop; source after console/script/e2e.sh.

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
