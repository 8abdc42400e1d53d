#!/usr/bin/env bash
# The layering test's own test: each fault of the table is planted in a
# throwaway copy of the source folders (a line added to a file, or to the
# build's targets file for a link), and check_layers.sh must refuse it for
# the reason given; an allowed line must pass.
# usage: check_layers_test.sh <source dir> <targets file>
set -euo pipefail
source_dir=$1
targets=$(realpath "$2")
check=$(dirname "$0")/check_layers.sh

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
tops=$(awk '$1 == "target" && $4 != "." { sub(/\/.*/, "", $4); print $4 }' "$targets" | sort -u)
for top in $tops; do cp -r "$source_dir/$top" "$copy/"; done

if ! out=$(bash "$check" "$copy" "$targets"); then
  echo "the unchanged tree is refused:"
  echo "$out"
  exit 1
fi

# expected | file (targets: the targets file) | line added | what the refusal says | a line added to the
# targets file as well
cases='
refused | console/console.cpp | #include "console/terminal/terminal_backend.h" | which console does not link
refused | host/numbers.cpp | #include "host/testing/scratch_dir.h" | which host does not link
refused | host/numbers.cpp | #include "console/testing/rig.h" | which host does not link
refused | korvel/improve/improve_layout.cpp | #include "korvel/layout/block_layout.h" | which korvel_improve does not link
refused | korvel/improve/improve_layout.h | #include "korvel/layout/block_layout.h" | which korvel_improve does not link
refused | korvel/state/problem_state.h | #include "korvel/store/data_files.h" | which korvel_state does not link
refused | korvel/layout/block_layout.cpp | #include "korvel/layout/layout_fixture.h" | which korvel_layout does not link
refused | korvel/testing/layout_checks.h | #include "korvel/control/program.h" | which korvel_testing does not link
refused | cellform/block_diagonal.cpp | #include "korvel/state/problem_state.h" | which cellform_core does not link
refused | facloc/report.cpp | #include "console/console.h" | which facloc_core does not link
refused | host/numbers_test.cpp | #include "console/screen.h" | which host_tests does not link
refused | console/terminal/terminal_backend_bench.cpp | #include "console/testing/rig.h" | which console_bench does not link
refused | facloc/fuzz/facloc_fuzz.cpp | #include "console/testing/rig.h" | which facloc_fuzz does not link
refused | korvel/layout/stray.cpp | #include "korvel/layout/block_layout.h" | built by no target
refused | korvel/e2e/helper.h | #include "korvel/state/problem_state.h" | korvel/e2e/helper.h: belongs to no library
refused | targets | link korvel_state korvel_layout | korvel_state in korvel/state, the foot of korvel, links korvel_layout
refused | targets | link korvel_layout korvel_handling | korvel_layout links itself through others: a cycle
refused | targets | link korvel_modify korvel_control | links korvel_control in korvel/control, the top of korvel
refused | targets | passes console_testing cellform_core | links program code: cellform_core (cellform)
refused | targets | link host_testing console | below the console, links console
refused | cellform/grouping_test.cpp | #include "korvel/state/problem_state.h" | which cellform_tests does not link | link cellform_core korvel_state
allowed | cellform/grouping.cpp | #include "korvel/state/problem_state.h" | | link cellform_core korvel_state
allowed | korvel/improve/improve_layout_test.cpp | #include "korvel/layout/block_layout.h" |
allowed | korvel/handling/route_list.cpp | #include "korvel/layout/layout_score.h" |
allowed | console/terminal/frame.cpp | #include "host/numbers.h" |
'

trim() {
  local text=${1#"${1%%[! ]*}"}
  printf '%s' "${text%"${text##*[! ]}"}"
}

status=0
while IFS='|' read -r expected file line reason link; do
  expected=$(trim "$expected") file=$(trim "$file") line=$(trim "$line") reason=$(trim "$reason")
  link=$(trim "$link")
  [ -n "$expected" ] || continue
  planted_targets=$copy/targets.txt
  cp "$targets" "$planted_targets"
  [ -z "$link" ] || echo "$link" >>"$planted_targets"
  if [ "$file" = targets ]; then
    echo "$line" >>"$planted_targets"
  else
    [ ! -e "$copy/$file" ] || cp "$copy/$file" "$copy/$file.orig"
    echo "$line" >>"$copy/$file"
  fi
  if out=$(bash "$check" "$copy" "$planted_targets"); then result=allowed; else result=refused; fi
  if [ "$file" != targets ]; then
    if [ -e "$copy/$file.orig" ]; then mv "$copy/$file.orig" "$copy/$file"; else rm "$copy/$file"; fi
  fi
  if [ "$result" != "$expected" ]; then
    echo "$file + '$line': $result, expected $expected"
    echo "$out"
    status=1
  elif [ "$expected" = refused ] && [[ $out != *"$reason"* ]]; then
    echo "$file + '$line': refused, but not as '$reason':"
    echo "$out"
    status=1
  fi
done <<<"$cases"
exit $status
