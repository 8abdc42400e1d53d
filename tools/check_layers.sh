#!/usr/bin/env bash
# The layers of the source folders. The link graph: no folder reaches itself,
# korvel/state links no other korvel folder, no korvel folder but the root
# links korvel/control, console links no program. The includes: a file
# includes project headers only from its own folder and the folders it links.
# usage: check_layers.sh <source dir> <layers file>
# A line of the layers file: a folder, then every folder it reaches by links.
set -euo pipefail
cd "$1"
layers=$2

declare -A below
folders=()
while read -r folder reached; do
  folders+=("$folder")
  below[$folder]=" $reached "
done <"$layers"

status=0
fail() {
  echo "$1"
  status=1
}

for folder in "${folders[@]}"; do
  for to in ${below[$folder]}; do
    if [ "$to" = "$folder" ]; then
      fail "$folder links itself through others: a cycle"
    elif [ "$folder" = korvel/state ] && [[ $to == korvel/* ]]; then
      fail "korvel/state, the foot of korvel, links $to"
    elif [ "$to" = korvel/control ] && [[ $folder == korvel/* ]]; then
      fail "$folder links korvel/control, the top of korvel"
    elif [[ $folder == console* && $to != console* && $to != host* ]]; then
      fail "$folder links the program folder $to"
    elif [[ $folder == host* && $to != host* ]]; then
      fail "$folder, below the console, links $to"
    fi
  done
done

# The folder that holds a path: the longest one listed that it lies in.
folder_of() {
  local best=""
  for f in "${folders[@]}"; do
    if [[ $1 == "$f"/* && ${#f} -gt ${#best} ]]; then best=$f; fi
  done
  printf '%s' "$best"
}

mapfile -t tops < <(printf '%s\n' "${folders[@]%%/*}" | sort -u)
while IFS= read -r file; do
  from=$(folder_of "$file")
  [ -n "$from" ] || continue
  # Tests, benchmarks and fuzz targets are built into the suites, which link everything.
  [[ $file == *_test.cpp || $file == *_bench.cpp || $file == */fuzz/* || $file == *_fixture.* ]] && continue
  while IFS=: read -r line header; do
    to=$(folder_of "$header")
    if [ -n "$to" ] && [ "$to" != "$from" ] && [[ ${below[$from]} != *" $to "* ]]; then
      fail "$file:$line: includes $header, but $from does not link $to"
    fi
  done < <(grep -n '^#include "' "$file" | sed 's/^\([0-9]*\):#include "\([^"]*\)".*/\1:\2/')
done < <(find "${tops[@]}" \( -name '*.cpp' -o -name '*.h' \) | sort)
exit $status
