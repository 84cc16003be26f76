"""Runs every program of one problem on each bundled example, examples/<problem>/<name>.in, and checks
its bytes against <name>.<program>.out where the program writes something of its own there, else
against <name>.out; every run must exit with status 0 and write nothing to standard error.
Usage: examples.py <problem>
"""

import os
import sys
from pathlib import Path

from harness import Case, Checker


def programs_of(problem: str) -> list:
    bin_dir = os.environ.get("SUITE_BIN_DIR")
    if not bin_dir:
        sys.exit("SUITE_BIN_DIR is not set: run the tests through ctest")
    return sorted(name for name in os.listdir(bin_dir) if name == problem or name.startswith(problem + "-"))


def main() -> int:
    problem = sys.argv[1]
    folder = Path(__file__).resolve().parent.parent / "examples" / problem
    programs = programs_of(problem)
    examples = sorted(folder.glob("*.in"))
    checker = Checker()
    checker.check(bool(programs), f"{problem}: no program built")
    checker.check(bool(examples), f"{problem}: no example in {folder}")
    for example in examples:
        name = example.stem
        data = example.read_bytes()
        common = folder / f"{name}.out"
        own = {path.name[len(name) + 1:-len(".out")]: path for path in folder.glob(f"{name}.*.out")}
        for program in sorted(set(own) - set(programs)):
            checker.fail(f"{own[program].name}", f"no program {program} of {problem} is built")
        shared = [p for p in programs if p not in own]
        if shared and not common.exists():
            checker.fail(f"{example.name}", f"no expected output {common.name}")
            shared = []
        if shared:
            checker.golden(shared, [Case(example.name, data, common.read_bytes())])
        for program in sorted(set(own) & set(programs)):
            checker.golden([program], [Case(example.name, data, own[program].read_bytes())])
    return checker.finish()


if __name__ == "__main__":
    sys.exit(main())
