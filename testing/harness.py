"""Test harness shared by every problem's test drivers.

Runs the programs found in $SUITE_BIN_DIR on given input bytes and checks their output bytes,
exit status and standard error against golden tables, brute-force oracles and each other.
A driver builds a Checker, calls its checks, and ends with `sys.exit(checker.finish())`.
"""

import concurrent.futures
import os
import random
import signal
import subprocess
import sys
import tempfile
from dataclasses import dataclass
from typing import Callable, Iterable, Optional, Sequence, Union

Data = Union[str, bytes]


def as_bytes(data: Data) -> bytes:
    return data.encode() if isinstance(data, str) else data


def program_path(name: str) -> str:
    bin_dir = os.environ.get("SUITE_BIN_DIR")
    if not bin_dir:
        sys.exit("SUITE_BIN_DIR is not set: run the tests through ctest")
    path = os.path.join(bin_dir, name)
    if not os.path.exists(path):
        sys.exit(f"{path} is not built")
    return path


@dataclass
class Run:
    stdout: bytes
    stderr: bytes
    status: int
    peak_mb: Optional[float] = None  # peak resident memory, when measured


def run_measured(command: list, data: bytes, timeout: float) -> Run:
    """Runs the command through the benchmark's measure launcher of the same build, which forks the
    program itself: the peak it reports is the program's own (a child that Python starts by vfork
    would count the harness's resident memory as its own)."""
    launcher = os.path.join(os.environ["SUITE_BIN_DIR"], os.pardir, "bench", "measure")
    with tempfile.TemporaryDirectory() as folder:
        report = os.path.join(folder, "report")
        # A session of its own, so that a timeout ends the program too, not only the launcher.
        with subprocess.Popen([launcher, report] + command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, start_new_session=True) as child:
            try:
                stdout, stderr = child.communicate(data, timeout)
            except subprocess.TimeoutExpired:
                os.killpg(child.pid, signal.SIGKILL)
                raise
        with open(report) as text:
            _, peak_kib, status = text.read().split()
    return Run(stdout, stderr, int(status), int(peak_kib) / 1024)


def run(name: str, data: Data, timeout: float = 120, measured: bool = False) -> Run:
    if os.environ.get("SUITE_RECORD"):
        import snapshot
        snapshot.remember(os.environ["SUITE_RECORD"], name, as_bytes(data))
    if measured:
        return run_measured([program_path(name)], as_bytes(data), timeout)
    done = subprocess.run([program_path(name)], input=as_bytes(data), capture_output=True, timeout=timeout)
    return Run(done.stdout, done.stderr, done.returncode)


@dataclass
class Case:
    """A golden case: the input, the exact output bytes, the exit status, and for status 1 the
    message that must follow "<program>: " on the one line of standard error (None: any); a run
    that must not need much memory names the most resident memory it may reach."""
    name: str
    input: Data
    output: Data
    status: int = 0
    message: Optional[str] = None
    peak_mb: Optional[int] = None  # run without a limit; its peak resident memory must stay within this


def show(data: bytes, limit: int = 600) -> str:
    text = data.decode(errors="replace")
    return text if len(text) <= limit else text[:limit] + f"... ({len(data)} bytes)"


class Checker:
    def __init__(self, workers: int = 4):
        self.passed = 0
        self.failed = 0
        self.pool = concurrent.futures.ThreadPoolExecutor(workers)

    def fail(self, title: str, details: str) -> None:
        self.failed += 1
        if self.failed <= 20:
            print(f"FAIL {title}\n{details}\n", flush=True)

    def verdict(self, program: str, case: Case, got: Run) -> Optional[str]:
        """None when the run matches the case, else what differs."""
        want_out = as_bytes(case.output)
        problems = []
        if got.status != case.status:
            problems.append(f"status {got.status}, want {case.status}")
        if got.stdout != want_out:
            problems.append(f"stdout {show(got.stdout)!r}, want {show(want_out)!r}")
        if case.status == 0:
            if got.stderr:
                problems.append(f"unexpected stderr {show(got.stderr)!r}")
        elif case.status == 1:
            lines = got.stderr.decode(errors="replace").split("\n")
            prefix = program + ": "
            if len(lines) != 2 or lines[1] != "" or not lines[0].startswith(prefix):
                problems.append(f"stderr {show(got.stderr)!r}, want one line starting {prefix!r}")
            elif case.message is not None and lines[0] != prefix + case.message:
                problems.append(f"stderr {lines[0]!r}, want {prefix + case.message!r}")
        if case.peak_mb is not None and got.peak_mb > case.peak_mb:
            problems.append(f"peak resident memory {got.peak_mb:.1f} MiB, want at most {case.peak_mb} MiB")
        return "; ".join(problems) or None

    def golden(self, programs: Sequence[str], cases: Iterable[Case]) -> None:
        jobs = [(p, c, self.pool.submit(run, p, c.input, measured=c.peak_mb is not None))
                for c in cases for p in programs]
        for program, case, job in jobs:
            problem = self.verdict(program, case, job.result())
            if problem:
                self.fail(f"{program}: {case.name}", f"input {show(as_bytes(case.input))!r}\n{problem}")
            else:
                self.passed += 1

    def oracle(self, programs: Sequence[str], generate: Callable[[random.Random], Data],
               expect: Callable[[Data], Data], count: int, seed: int, name: str = "random") -> None:
        """Runs every program on `count` generated inputs; each must write exactly expect(input)."""
        rng = random.Random(seed)
        cases = []
        for i in range(count):
            data = generate(rng)
            cases.append(Case(f"{name} seed {seed} #{i}", data, expect(data)))
        self.golden(programs, cases)

    def agreement(self, programs: Sequence[str], generate: Callable[[random.Random], Data],
                  count: int, seed: int, name: str = "agreement") -> None:
        """Every program writes the same bytes (and status 0) as the first on each generated input."""
        rng = random.Random(seed)
        inputs = [generate(rng) for _ in range(count)]
        first = programs[0]
        runs = [self.pool.submit(run, first, data) for data in inputs]
        cases = []
        for i, (data, job) in enumerate(zip(inputs, runs)):
            reference = job.result()
            if reference.status != 0:
                self.fail(f"{first}: {name} seed {seed} #{i}", f"input {show(as_bytes(data))!r}\nstatus {reference.status}")
                continue
            cases.append(Case(f"{name} seed {seed} #{i}, same as {first}", data, reference.stdout))
        self.golden(programs[1:], cases)

    def check(self, condition: bool, title: str, details: str = "") -> None:
        if condition:
            self.passed += 1
        else:
            self.fail(title, details)

    def finish(self) -> int:
        self.pool.shutdown()
        print(f"{self.passed} passed, {self.failed} failed")
        return 1 if self.failed else 0


def seed_from_env(default: int) -> int:
    """SUITE_SEED overrides a driver's seed, to explore beyond the fixed CI cases."""
    return int(os.environ.get("SUITE_SEED", default))


def scale_from_env() -> float:
    """SUITE_SCALE multiplies the number of random cases (e.g. 10 for a long local run)."""
    return float(os.environ.get("SUITE_SCALE", 1))
