#!/usr/bin/env bash
# Installs what is missing, checks format and layers, builds the game as it is played and as it is tested, and runs
# every test. Options go to ctest.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

scripts/setup.sh
find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -P "$(nproc)" -n 64 clang-format --dry-run --Werror
scripts/check-layers.sh

# The optimiser warns of things that the sanitized build never sees, and ./run.sh builds this way.
cmake --preset release >/dev/null
cmake --build --preset release
cmake --preset sanitize
cmake --build --preset sanitize
# Under full load the leak checker's own tracer now and then crashes as a program exits, after its tests have passed.
# A test that fails is run once more alone; its first failure stays in the output above.
ctest --test-dir build/sanitize -j "$(nproc)" --output-on-failure --no-tests=error "$@" ||
    ctest --test-dir build/sanitize --rerun-failed --output-on-failure
# The server's tests and the worker threads' once more under the thread sanitizer, which fails a program that it
# reports on, and fifty stops of a server while a crowd signs up, each to exit cleanly. Only what they need is built for
# it; the content is the release build's. The other platform tests stay out: the GL driver's and the font libraries'
# own threads, which it cannot see into, are all it would report there.
cmake --preset tsan >/dev/null
cmake --build --preset tsan
rm -rf build/tsan/share && ln -s ../release/share build/tsan/share
build/tsan/bin/platform-tests --gtest_filter='Workers.*' --gtest_brief=1
build/tsan/bin/server-tests --gtest_filter='-Slow*' --gtest_brief=1
stops=$(build/tsan/bin/whiskora-flood --kind stops --clients 20 --seconds 10)
grep -qx 'stops_exit_0 50' <<<"$stops" || { echo "$stops"; exit 1; }
# Each test program once more in one process, its slow tests aside as above, so that no test leans on what another
# left behind.
for program in build/sanitize/bin/*-tests; do
    "$program" --gtest_filter='-Slow*' --gtest_brief=1
done
