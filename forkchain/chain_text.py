"""Fork chain instances and answers as text, for the tests and the benchmark of every fork chain
program: instance_text / format_instance write an instance, parse_instance reads one back, and
answer_text / parse_answer write and read an answer. Vertex numbers are 1-based in the text and
0-based in Instance and in parsed answers."""

import re
from dataclasses import dataclass
from typing import List, Optional, Tuple

Pt = Tuple[int, int]
Step = Tuple[int, int, int]  # (ccw side, end, cw side)


@dataclass
class Instance:
    points: List[Pt]
    segments: List[Tuple[int, int]]  # 0-based ends, in input order
    s: int  # 0-based

    @property
    def n(self) -> int:
        return len(self.points)


def instance_text(points, segments, s=1) -> str:
    """The input text of the points, the 1-based segments and the 1-based start, a line each."""
    lines = [f"{len(points)} {len(segments)} {s}"]
    lines += [f"{x} {y}" for x, y in points]
    lines += [f"{a} {b}" for a, b in segments]
    return "\n".join(lines) + "\n"


def format_instance(inst: Instance) -> str:
    return instance_text(inst.points, [(a + 1, b + 1) for a, b in inst.segments], inst.s + 1)


def parse_instance(text) -> Instance:
    if isinstance(text, bytes):
        text = text.decode()
    tokens = list(map(int, text.split()))
    n, m, s = tokens[:3]
    coords = tokens[3:3 + 2 * n]
    ends = tokens[3 + 2 * n:3 + 2 * n + 2 * m]
    points = [(coords[2 * i], coords[2 * i + 1]) for i in range(n)]
    segments = [(ends[2 * i] - 1, ends[2 * i + 1] - 1) for i in range(m)]
    return Instance(points, segments, s - 1)


def answer_text(total: int, steps: List[Step]) -> str:
    """The answer lines of 0-based steps."""
    return f"{len(steps)} {total}\n" + "".join(f"{ccw + 1} {end + 1} {cw + 1}\n" for ccw, end, cw in steps)


def parse_answer(output) -> Tuple[Optional[Tuple[int, int, List[Step]]], Optional[str]]:
    """((count, total, [(ccw, end, cw)] 0-based), None), or (None, what is malformed): one space
    between numbers, no plus signs or leading zeros, a count that matches the step lines, and a
    newline at the end."""
    if isinstance(output, bytes):
        output = output.decode(errors="replace")
    if not output.endswith("\n"):
        return None, "output does not end with a newline"
    lines = output[:-1].split("\n")

    def numbers(line, count):
        parts = line.split(" ")
        if len(parts) != count or not all(re.fullmatch(r"0|-?[1-9][0-9]*", p) for p in parts):
            return None
        return list(map(int, parts))

    head = numbers(lines[0], 2)
    if head is None:
        return None, f"bad first line {lines[0]!r}"
    count, total = head
    if count != len(lines) - 1:
        return None, f"count {count} but {len(lines) - 1} step lines"
    steps = []
    for line in lines[1:]:
        step = numbers(line, 3)
        if step is None:
            return None, f"bad step line {line!r}"
        steps.append(tuple(x - 1 for x in step))
    return (count, total, steps), None
