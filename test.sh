#!/usr/bin/env bash
# Installs what is missing, checks format and layers, builds, and runs every test. Options go to ctest.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

scripts/setup.sh
find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -P "$(nproc)" -n 64 clang-format --dry-run --Werror
scripts/check-layers.sh

cmake --preset sanitize
cmake --build --preset sanitize
ctest --test-dir build/sanitize -j "$(nproc)" --output-on-failure --no-tests=error "$@"
