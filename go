#!/usr/bin/env bash
# ./go run    builds and runs the layout program korvel3
# ./go test   checks the formatting, builds and runs every test (unit,
#             dialogue and end-to-end), runs clang-tidy over the programs' sources,
#             again under AddressSanitizer and UndefinedBehaviorSanitizer,
#             again as a Release build, and the fuzz targets for a bounded time
# ./go build  only builds (build/bin/korvel3, cellform, facloc4)
# Missing tools and libraries are installed first with apt-get.
set -euo pipefail
cd "$(dirname "$0")"
root=$PWD
jobs=$(nproc 2>/dev/null || echo 2)

packages=(g++ cmake make libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev clang-format clang-tidy tmux
  libxml2-dev libxml2-utils man-db)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

configure_and_build() {  # preset (CMakePresets.json), cmake options...
  local preset=$1
  shift
  (cd "$root" && cmake --preset "$preset" "$@" >/dev/null && cmake --build --preset "$preset" -j "$jobs")
}

check_format() {  # every C++ source as .clang-format lays it out
  (cd "$root" && find host assignment console korvel cellform facloc \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run -Werror)
}

check_tidy() {  # the programs' own sources as .clang-tidy checks them; the tests' take too long
  local db=$root/build/tidy
  mkdir -p "$db"
  # The plain build's compile commands, without the options only GCC knows.
  sed 's/ -fvect-cost-model=[a-z]*//g' "$root/build/compile_commands.json" >"$db/compile_commands.json"
  grep -o '"file": "[^"]*"' "$db/compile_commands.json" | cut -d'"' -f4 |
    grep -v -e '_test\.cpp$' -e '_bench\.cpp$' -e '_fixture\.cpp$' |
    xargs -P "$jobs" -n 4 clang-tidy -p "$db" --quiet --extra-arg=-Wno-unknown-warning-option 2>&1 |
    { grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' || true; }
}

run_tests() {  # preset
  (cd "$root" && ctest --preset "$1" -j "$jobs")
}

case "${1:-}" in
  run)
    install_missing
    configure_and_build plain -DFP_TESTS=OFF
    exec "$root/build/bin/korvel3"
    ;;
  build)
    install_missing
    configure_and_build plain
    ;;
  test)
    install_missing
    check_format
    for preset in plain sanitize release fuzz; do
      configure_and_build "$preset"
      run_tests "$preset"
      [ "$preset" != plain ] || check_tidy
    done
    echo "all tests passed"
    ;;
  *)
    echo "usage: ./go run | ./go test | ./go build" >&2
    exit 2
    ;;
esac
