#!/usr/bin/env bash
# Installs what is missing, builds the tests and runs them. Needs no display.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/tools/prepare.sh"

install_missing "${packages[@]}"
build release orvia_tests
run_tests release
