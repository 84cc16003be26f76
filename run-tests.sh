#!/usr/bin/env bash
# Checks the C++ layout against .clang-format, then builds every program twice, as released and
# under AddressSanitizer + UndefinedBehaviorSanitizer, and runs all tests (unit tests, golden
# tables, oracles, agreements) on both builds.
set -euo pipefail
cd "$(dirname "$0")"
echo "== format"
testing/check-format.sh
jobs=$(nproc)
for tree in release sanitize; do
    options=()
    [ "$tree" = sanitize ] && options=(-DSUITE_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo)
    echo "== $tree build"
    cmake -S . -B "build/$tree" -G Ninja "${options[@]}" >/dev/null
    cmake --build "build/$tree" -j "$jobs"
    ctest --test-dir "build/$tree" -j "$jobs" --output-on-failure
done
