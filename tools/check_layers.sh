#!/usr/bin/env bash
# The layers, per target as the build has them (targets.txt, written by
# tools/CMakeLists.txt).
#
# The link graph: no target reaches itself; korvel/state links nothing else
# of korvel; no korvel library links korvel/control; console and host link
# no program; host links nothing of console.
#
# The includes: every file of the source folders belongs to targets, and
# includes project headers only of those targets or of what they link. A
# target may use what it links and what those pass on (PUBLIC, INTERFACE),
# never what they link privately. A .cpp belongs to the targets that compile
# it, a header to those of its own .cpp; a *_fixture.h to the test binaries
# (*_tests, *_bench, *_fuzz) built from its folder; any other header to the
# libraries of its folder.
#
# usage: check_layers.sh <source dir> <targets file>
set -euo pipefail
map=$(realpath "$2")
cd "$1"

declare -A type folder links passes built_by
targets=()
while read -r kind name what; do
  case $kind in
    target)
      targets+=("$name")
      type[$name]=${what% *}
      folder[$name]=${what#* }
      ;;
    source) built_by[$what]+=" $name" ;;
    link) links[$name]+=" $what" ;;
    passes) passes[$name]+=" $what" ;;
  esac
done <"$map"

status=0
fail() {
  echo "$1"
  status=1
}

# The targets reached from those in $1, through the links and what each
# passes on, or with $2 = passes through what each passes on alone.
reach() {
  local -a queue=($1)
  local reached=" " next
  while [ ${#queue[@]} -gt 0 ]; do
    next=${queue[0]}
    queue=("${queue[@]:1}")
    [[ $reached != *" $next "* ]] || continue
    reached+="$next "
    [ "${2:-}" = passes ] || queue+=(${links[$next]:-})
    queue+=(${passes[$next]:-})
  done
  echo "$reached"
}

# Everything a target links, directly or through others; and what its own
# files may include: itself, what it links, and what those pass on, through
# any number of libraries.
declare -A linked usable
for target in "${targets[@]}"; do
  linked[$target]=$(reach "${links[$target]:-} ${passes[$target]:-}")
  usable[$target]=" $target$(reach "${links[$target]:-}" passes)"
done

for target in "${targets[@]}"; do
  from=${folder[$target]}
  for to_target in ${linked[$target]}; do
    to=${folder[$to_target]}
    if [ "$to_target" = "$target" ]; then
      fail "$target links itself through others: a cycle"
    elif [ "$from" = korvel/state ] && [[ $to == korvel/* && $to != "$from" ]]; then
      fail "$target in korvel/state, the foot of korvel, links $to_target ($to)"
    elif [ "$to" = korvel/control ] && [[ $from == korvel/* && $from != "$to" ]]; then
      fail "$target ($from) links $to_target in korvel/control, the top of korvel"
    elif [[ ($from == console || $from == console/*) && $to != console && $to != console/* && $to != host &&
      $to != host/* ]]; then
      fail "$target ($from) links program code: $to_target ($to)"
    elif [[ ($from == host || $from == host/*) && $to != host && $to != host/* ]]; then
      fail "$target ($from), below the console, links $to_target ($to)"
    fi
  done
done

is_test_binary() {
  [[ $1 == *_tests || $1 == *_bench || $1 == *_fuzz ]]
}

# The targets a file belongs to (see the top).
declare -A owners
owners_of() {
  local file=$1 dir=${1%/*} found="" target
  if [[ $file == *.cpp ]]; then
    found=${built_by[$file]:-}
  elif [ -n "${built_by[${file%.h}.cpp]:-}" ]; then
    found=${built_by[${file%.h}.cpp]}
  elif [[ $file == *_fixture.h ]]; then
    for target in "${targets[@]}"; do
      if is_test_binary "$target"; then
        for source in "${!built_by[@]}"; do
          if [ "${source%/*}" = "$dir" ] && [[ ${built_by[$source]} == *" $target"* ]]; then
            found+=" $target"
            break
          fi
        done
      fi
    done
  else
    for target in "${targets[@]}"; do
      if [[ ${type[$target]} == *_LIBRARY && ${folder[$target]} = "$dir" ]]; then found+=" $target"; fi
    done
  fi
  owners[$file]=$found
}

tops=()
for target in "${targets[@]}"; do
  [ "${folder[$target]}" = . ] || tops+=("${folder[$target]%%/*}")
done
mapfile -t tops < <(printf '%s\n' "${tops[@]}" | sort -u)
mapfile -t files < <(find "${tops[@]}" \( -name '*.cpp' -o -name '*.h' \) | sort)
for file in "${files[@]}"; do
  owners_of "$file"
  if [ -z "${owners[$file]}" ]; then
    if [[ $file == *.cpp ]]; then
      fail "$file: built by no target"
    else
      fail "$file: belongs to no library"
    fi
  fi
done

# file:line:header for every quoted include of a project file, as the
# compiler finds it: from the top of the tree, else beside the including file.
while IFS=: read -r file line header; do
  if [ ! -f "$header" ]; then
    header=${file%/*}/$header
    [ -f "$header" ] || continue
  fi
  [ -n "${owners[$header]+set}" ] || owners_of "$header"
  for target in ${owners[$file]}; do
    allowed=false
    for owner in ${owners[$header]}; do
      if [[ ${usable[$target]} == *" $owner "* ]]; then allowed=true; fi
    done
    if ! $allowed; then
      fail "$file:$line: includes $header (${owners[$header]# }), which $target does not link"
    fi
  done
done < <(awk 'match($0, /^[ \t]*#[ \t]*include[ \t]*"[^"]+"/) {
  header = substr($0, RSTART, RLENGTH); sub(/^[^"]*"/, "", header); sub(/"$/, "", header)
  print FILENAME ":" FNR ":" header
}' "${files[@]}")
exit $status
