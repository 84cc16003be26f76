#!/usr/bin/env python3
"""Benchmark: runs each program on large generated inputs and prints, per program and input, the
median wall time of several runs, the peak resident memory, and the ratio to the read-only floor
(read-floor reading the same input with the same stream set-up and doing nothing else). The floor
and the program run by turns, and the ratio is the median of the run-by-run ratios, so that a
machine whose speed drifts during a run moves both alike.

A case that names a reference program also prints the time ratio to that reference on the same
input. The reference is measured once per input, on a line of its own just before the first case that
needs it, also when --only leaves the reference out: `--only forkchain-setwindow` measures
forkchain-minqueue on each of forkchain-setwindow's inputs too.

Cases come from the modules bench/<problem>.py: each defines `cases()` returning a list of Case.
Generated inputs are cached in <build>/bench-inputs, keyed by problem and input name.

  python3 bench/bench.py [--build build/release] [--runs 5] [--only SUBSTRING]...
"""

import argparse
import importlib
import os
import random
import statistics
import subprocess
import sys
from dataclasses import dataclass
from typing import Callable, Union

MEASURE = ""
PROBLEMS = ["forkchain", "popcount", "shiftsearch", "signchoice", "divisorshift"]


@dataclass
class Case:
    program: str                      # program name
    input_name: str                   # short label of the input, also its cache key
    generate: Callable[[random.Random], Union[str, bytes]]
    streams: str                      # "fast" or "plain": the program's stream set-up
    floor_head: str = ""              # read-floor's head: a letter per leading token ('i' or 's')
    floor_tail: str = "i"             # read-floor's tail type, read until the input ends
    seed: int = 1
    reference: str = ""               # a program with a case of its own on the same input, for a time ratio


def all_cases(bench_dir):
    """(problem, case) for every case of every problem module in bench_dir, in the modules' order."""
    result = []
    for problem in PROBLEMS:
        if os.path.exists(os.path.join(bench_dir, problem + ".py")):
            result += [(problem, case) for case in importlib.import_module(problem).cases()]
    return result


def with_references(chosen, everything):
    """The chosen (problem, case) pairs, each preceded by its reference's case on the same input
    when no earlier pair measures it; every program runs once per input."""
    by_key = {(problem, case.program, case.input_name): (problem, case) for problem, case in everything}
    result, taken = [], set()
    for problem, case in chosen:
        needed = []
        if case.reference:
            key = (problem, case.reference, case.input_name)
            if key not in by_key:
                sys.exit(f"{case.program} {case.input_name}: no case of its reference {case.reference} on this input")
            needed.append(by_key[key])
        needed.append((problem, case))
        for pair in needed:
            key = (pair[0], pair[1].program, pair[1].input_name)
            if key not in taken:
                taken.add(key)
                result.append(pair)
    return result


def measure(command, input_path):
    """Wall seconds and peak resident memory (MiB) of one run, through the measure launcher so
    that the memory is the program's own; the output is discarded."""
    report = input_path + ".report"
    with open(input_path, "rb") as stdin, open(os.devnull, "wb") as devnull:
        done = subprocess.run([MEASURE, report] + command, stdin=stdin, stdout=devnull, stderr=subprocess.PIPE)
    with open(report) as lines:
        seconds, peak_kib, status = lines.read().split()
    if done.returncode != 0 or status != "0":
        sys.exit(f"{' '.join(command)} < {input_path} exited {status}: {done.stderr.decode(errors='replace').strip()}")
    return float(seconds), int(peak_kib) / 1024


def side_by_side(command, floor_command, input_path, runs):
    """Runs the floor and the program by turns, so that both see the same state of the machine:
    the program's median seconds and peak MiB, the floor's median seconds, and the median of the
    run-by-run ratios of program to floor."""
    pairs = [(measure(floor_command, input_path), measure(command, input_path)) for _ in range(runs)]
    ratios = [run[0] / floor[0] if floor[0] > 0 else float("inf") for floor, run in pairs]
    return (statistics.median(run[0] for _, run in pairs), max(run[1] for _, run in pairs),
            statistics.median(floor[0] for floor, _ in pairs), statistics.median(ratios))


def input_file(cache_dir, problem, case):
    safe = "".join(c if c.isalnum() or c in "-_=." else "_" for c in case.input_name)
    path = os.path.join(cache_dir, f"{problem}-{safe}.in")
    if not os.path.exists(path):
        data = case.generate(random.Random(case.seed))
        with open(path + ".tmp", "wb") as out:
            out.write(data.encode() if isinstance(data, str) else data)
        os.replace(path + ".tmp", path)
    return path


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(here, "..", "build", "release"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--only", action="append", default=[],
                        help="keep cases whose program or input contains this (and the references they name)")
    args = parser.parse_args()

    sys.path.insert(0, here)
    cache_dir = os.path.join(args.build, "bench-inputs")
    os.makedirs(cache_dir, exist_ok=True)
    floor = os.path.join(args.build, "bench", "read-floor")
    global MEASURE
    MEASURE = os.path.join(args.build, "bench", "measure")

    print(f"{'program':<30} {'input':<34} {'median s':>9} {'peak MiB':>9} {'floor s':>8} {'ratio':>6} {'vs reference':>16}")
    measured = {}
    everything = all_cases(here)
    chosen = [(problem, case) for problem, case in everything
              if not args.only or any(word in f"{case.program} {case.input_name}" for word in args.only)]
    for problem, case in with_references(chosen, everything):
        path = input_file(cache_dir, problem, case)
        floor_command = [floor, case.streams, case.floor_head or "-", case.floor_tail]
        seconds, peak, floor_seconds, ratio = side_by_side([os.path.join(args.build, "bin", case.program)],
                                                           floor_command, path, args.runs)
        measured[(case.program, path)] = seconds
        versus = ""
        if (case.reference, path) in measured and measured[(case.reference, path)] > 0:
            versus = f"{seconds / measured[(case.reference, path)]:.2f}x {case.reference.split('-')[-1]}"
        print(f"{case.program:<30} {case.input_name:<34} {seconds:9.3f} {peak:9.1f} {floor_seconds:8.3f} {ratio:6.2f} {versus:>16}",
              flush=True)

if __name__ == "__main__":
    main()
