#!/usr/bin/env python3
"""Proof that a change moved no output byte: every program's stdout, stderr and exit status on the
test suites' inputs and the benchmark's inputs, recorded as digests, compared before and after.

  SUITE_RECORD=DIR ctest --test-dir build/release      # the tests remember each (program, input)
  python3 testing/snapshot.py bench DIR BIN_DIR        # adds the benchmark's and the examples' inputs
  python3 testing/snapshot.py run DIR BIN_DIR OUT.tsv  # runs them all, one digest line per run
                                                       # (SNAPSHOT_JOBS=N: N at a time, default all cores)
  python3 testing/snapshot.py compare BEFORE.tsv AFTER.tsv
"""

import concurrent.futures
import hashlib
import os
import random
import subprocess
import sys
import threading
import time


def remember(record_dir: str, program: str, data: bytes) -> str:
    """Keeps the input under its digest and marks that `program` ran on it; returns the digest."""
    digest = hashlib.sha256(data).hexdigest()
    inputs = os.path.join(record_dir, "inputs")
    runs = os.path.join(record_dir, "runs")
    os.makedirs(inputs, exist_ok=True)
    os.makedirs(runs, exist_ok=True)
    path = os.path.join(inputs, digest)
    if not os.path.exists(path):
        temporary = f"{path}.{os.getpid()}.{threading.get_ident()}.tmp"
        with open(temporary, "wb") as out:
            out.write(data)
        os.replace(temporary, path)
    mark_run(record_dir, program, digest)
    return digest


def mark_run(record_dir: str, program: str, digest: str) -> None:
    open(os.path.join(record_dir, "runs", f"{program}@{digest}"), "a").close()


def add_bench_and_example_inputs(record_dir: str, bin_dir: str) -> None:
    """Every benchmark case's input for its program, and every example for every program of its problem.
    Progress goes to stderr: a line per problem's examples and per benchmark case."""
    here = os.path.dirname(os.path.abspath(__file__))
    examples = os.path.join(here, "..", "examples")
    for problem in sorted(os.listdir(examples)):
        programs = [name for name in os.listdir(bin_dir) if name.split("-")[0] == problem]
        inputs = sorted(name for name in os.listdir(os.path.join(examples, problem)) if name.endswith(".in"))
        for example in inputs:
            with open(os.path.join(examples, problem, example), "rb") as data:
                text = data.read()
            for program in programs:
                remember(record_dir, program, text)
        print(f"examples {problem}: {len(inputs)} inputs x {len(programs)} programs", file=sys.stderr, flush=True)
    bench_dir = os.path.join(here, "..", "bench")
    sys.path.insert(0, bench_dir)
    import importlib
    bench = importlib.import_module("bench")
    cases = bench.all_cases(bench_dir)
    # The benchmark keeps one input file per problem and input name, so an input shared by several
    # programs is generated once here too.
    digests = {}
    for number, (problem, case) in enumerate(cases, 1):
        key = (problem, case.input_name, case.seed)
        if key in digests:
            mark_run(record_dir, case.program, digests[key])
        else:
            data = case.generate(random.Random(case.seed))
            digests[key] = remember(record_dir, case.program, data.encode() if isinstance(data, str) else data)
        print(f"bench {number}/{len(cases)}: {case.program} {case.input_name}", file=sys.stderr, flush=True)


def digest_of_run(bin_dir: str, record_dir: str, program: str, digest: str) -> str:
    with open(os.path.join(record_dir, "inputs", digest), "rb") as stdin:
        done = subprocess.run([os.path.join(bin_dir, program)], stdin=stdin, capture_output=True, timeout=900)
    out = hashlib.sha256(done.stdout).hexdigest()[:20]
    err = hashlib.sha256(done.stderr).hexdigest()[:20]
    return f"{program}\t{digest[:20]}\t{done.returncode}\t{out}\t{err}\t{len(done.stdout)}"


def run_all(record_dir: str, bin_dir: str, out_path: str) -> None:
    """Runs every recorded (program, input) whose program is in bin_dir, SNAPSHOT_JOBS at a time (all
    cores by default), with a count of runs done on stderr every few seconds; a program missing from
    bin_dir (one added since that build) is left out of the tsv and shows as "only after"."""
    recorded = sorted(name.split("@") for name in os.listdir(os.path.join(record_dir, "runs")))
    missing = sorted({p for p, _ in recorded if not os.path.exists(os.path.join(bin_dir, p))})
    if missing:
        print(f"not in {bin_dir}, left out: {' '.join(missing)}", file=sys.stderr)
    pairs = [pair for pair in recorded if pair[0] not in missing]
    lines = [""] * len(pairs)
    jobs = int(os.environ.get("SNAPSHOT_JOBS", os.cpu_count()))
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        running = {pool.submit(digest_of_run, bin_dir, record_dir, *pair): index for index, pair in enumerate(pairs)}
        shown = time.monotonic()
        for done, future in enumerate(concurrent.futures.as_completed(running), 1):
            lines[running[future]] = future.result()
            if time.monotonic() - shown >= 5 or done == len(pairs):
                print(f"{done}/{len(pairs)} runs done", file=sys.stderr, flush=True)
                shown = time.monotonic()
    with open(out_path, "w") as out:
        out.write("".join(line + "\n" for line in lines))
    print(f"{len(lines)} runs of {len({p for p, _ in pairs})} programs on {len({d for _, d in pairs})} inputs")


def compare(before_path: str, after_path: str) -> int:
    def load(path):
        with open(path) as lines:
            return {tuple(line.split("\t")[:2]): line.rstrip("\n") for line in lines}
    before, after = load(before_path), load(after_path)
    common = sorted(before.keys() & after.keys())
    moved = [key for key in common if before[key] != after[key]]
    for key in moved[:30]:
        print(f"moved: {before[key]}\n   now {after[key]}")
    print(f"{len(common)} runs compared, {len(moved)} moved; "
          f"{len(before.keys() - after.keys())} only before, {len(after.keys() - before.keys())} only after")
    return 1 if moved else 0


if __name__ == "__main__":
    command, arguments = (sys.argv + [""])[1], sys.argv[2:]
    if command == "bench":
        add_bench_and_example_inputs(*arguments)
    elif command == "run":
        run_all(*arguments)
    elif command == "compare":
        sys.exit(compare(*arguments))
    else:
        sys.exit(__doc__)
