#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game; try --help.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/tools/prepare.sh"

install_missing "${packages[@]}"
build release orvia
exec "$root/build/release/orvia" "$@"
