#!/usr/bin/env bash
# Installs what is missing, builds the game, bakes its content and starts it. Options go to the game.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

"$root/scripts/setup.sh"
[[ -f $root/build/release/build.ninja ]] || cmake -S "$root" --preset release
cmake --build "$root/build/release" --target whiskora whiskora-server content
exec "$root/build/release/bin/whiskora" "$@"
