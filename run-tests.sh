#!/usr/bin/env bash
# Checks the C++ layout against .clang-format, then builds every program twice, as released and
# under AddressSanitizer + UndefinedBehaviorSanitizer, and runs all tests (unit tests, golden
# tables, oracles, agreements) on both builds.
set -euo pipefail
cd "$(dirname "$0")"
echo "== format"
testing/check-format.sh
# The usual CMake and CTest settings choose the parallelism; every core when they are not set.
build_jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
test_jobs=${CTEST_PARALLEL_LEVEL:-$(nproc)}
for tree in release sanitize; do
    options=()
    [ "$tree" = sanitize ] && options=(-DSUITE_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo)
    echo "== $tree build"
    cmake -S . -B "build/$tree" -G Ninja "${options[@]}" >/dev/null
    cmake --build "build/$tree" -j "$build_jobs"
    ctest --test-dir "build/$tree" -j "$test_jobs" --output-on-failure
done
