#!/usr/bin/env bash
# Builds every program and runs each on the bundled example inputs of its problem
# (examples/<problem>/*.in), printing what it writes, and its exit status when it stops. The
# expected bytes sit beside each input (<name>.out, or <name>.<program>.out, and the stop line in
# <name>.<program>.err); CTest's <problem>-examples tests compare them. CMAKE_BUILD_PARALLEL_LEVEL
# sets the build's parallelism (every core when not set).
set -euo pipefail
cd "$(dirname "$0")"
cmake -S . -B build/release -G Ninja >/dev/null
cmake --build build/release -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
for program in build/release/bin/*; do
    name=$(basename "$program")
    for example in examples/"${name%%-*}"/*.in; do
        [ -e "$example" ] || continue
        echo "== $name < $example"
        status=0
        "$program" < "$example" || status=$?
        echo
        [ "$status" -eq 0 ] || echo "(exit status $status)"
    done
done
