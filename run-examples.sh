#!/usr/bin/env bash
# Builds every program and runs each on the bundled example inputs of its problem
# (examples/<problem>/*.in), printing what it writes. The expected bytes sit beside each input
# (<name>.out, or <name>.<program>.out); CTest's <problem>-examples tests compare them.
set -euo pipefail
cd "$(dirname "$0")"
cmake -S . -B build/release -G Ninja >/dev/null
cmake --build build/release -j "$(nproc)"
for program in build/release/bin/*; do
    name=$(basename "$program")
    for example in examples/"${name%%-*}"/*.in; do
        [ -e "$example" ] || continue
        echo "== $name < $example"
        "$program" < "$example"
        echo
    done
done
