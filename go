#!/usr/bin/env bash
# ./go run    builds and runs the layout program korvel3
# ./go test   builds and runs every test: unit, dialogue and end-to-end,
#             again under AddressSanitizer and UndefinedBehaviorSanitizer,
#             and the fuzz targets for a bounded time
# ./go build  only builds (build/bin/korvel3, cellform, facloc4)
# Missing tools and libraries are installed first with apt-get.
set -euo pipefail
cd "$(dirname "$0")"
root=$PWD
jobs=$(nproc 2>/dev/null || echo 2)

packages=(g++ cmake make libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev tmux)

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

configure_and_build() {  # dir, cmake options...
  local dir=$1
  shift
  cmake -S "$root" -B "$root/$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$root/$dir" -j "$jobs"
}

run_tests() {  # dir
  (cd "$root/$1" && ctest --output-on-failure --no-tests=error -j "$jobs" --timeout 600)
}

case "${1:-}" in
  run)
    install_missing
    configure_and_build build -DFP_TESTS=OFF
    exec "$root/build/bin/korvel3"
    ;;
  build)
    install_missing
    configure_and_build build -DFP_TESTS=ON
    ;;
  test)
    install_missing
    configure_and_build build -DFP_TESTS=ON
    run_tests build
    configure_and_build build-sanitize -DFP_TESTS=ON -DFP_SANITIZE=ON
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 run_tests build-sanitize
    configure_and_build build-fuzz -DFP_TESTS=OFF -DFP_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
    run_tests build-fuzz
    echo "all tests passed"
    ;;
  *)
    echo "usage: ./go run | ./go test | ./go build" >&2
    exit 2
    ;;
esac
