"""Runs every program of one problem on each bundled example, examples/<problem>/<name>.in, and checks
its bytes against <name>.<program>.out where the program writes something of its own there, else
against <name>.out. A run exits with status 0 and writes nothing to standard error, unless
<name>.<program>.err holds the one line the program stops with: then its status is 1.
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
        stops = {path.name[len(name) + 1:-len(".err")]: path for path in folder.glob(f"{name}.*.err")}
        for program, path in sorted([*own.items(), *stops.items()]):
            if program not in programs:
                checker.fail(f"{path.name}", f"no program {program} of {problem} is built")
        if any(p not in own for p in programs) and not common.exists():
            checker.fail(f"{example.name}", f"no expected output {common.name}")
        for program in programs:
            expected = own.get(program, common)
            if not expected.exists():
                continue
            case = Case(example.name, data, expected.read_bytes())
            if program in stops:
                line = stops[program].read_text()
                case.status, case.message = 1, line.removeprefix(program + ": ").removesuffix("\n")
            checker.golden([program], [case])
    return checker.finish()


if __name__ == "__main__":
    sys.exit(main())
