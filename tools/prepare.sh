# shellcheck shell=bash
# Sourced by the project's scripts: installs the Debian 12 packages that are missing, and builds.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

packages=(g++ cmake ninja-build pkgconf libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libfontconfig-dev
  nlohmann-json3-dev libcli11-dev fonts-lato fonts-quicksand libgtest-dev libgmock-dev libbenchmark-dev)

install_missing() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian; make sure that you have the likes of: $*" >&2
    return
  fi
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null) == *?i\ * ]] || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq </dev/null >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null >&2
}

# build PRESET TARGET...
build() {
  local preset=$1
  shift
  cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build "$root/build/$preset" --target "$@" >&2
}

# run_tests PRESET: in parallel, and ending on the line that sums them up.
run_tests() {
  local log=$root/build/$1/tests.log status=0
  ctest --test-dir "$root/build/$1" --parallel "$(nproc)" --output-on-failure --no-tests=error \
    --output-log "$log" || status=$?
  grep -E '^[0-9]+% tests passed' "$log" | tail -n 1
  return "$status"
}
