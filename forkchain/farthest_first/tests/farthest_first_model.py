"""The fork chain problem in plain exact integer arithmetic, for the tests of the farthest-first programs.

- random_instance / random_input: small instances (coordinates in -8..8 so that 45-degree angles,
  collinear edges, equal lengths and coincident points are common; dense graphs; repeated
  segments; s anywhere), as chain_text.Instance or as input text.
- forward_edges, sides, radial_ok, turn_ok, fork_chains, best_total: the model, tested directly on
  cross and dot products, with no sweep, window or memo.
- check_answer: the problems of a program's output against the model (valid chain, sides, total,
  optimality).
- bad_input_cases: the bad inputs every fork chain program answers with status 1 and one line.
Vertex numbers are 0-based inside, 1-based in inputs and outputs.
"""

import random
from typing import Dict, Iterator, List, Optional, Tuple

from chain_text import Instance, Pt, format_instance, parse_answer
from harness import Case, run, show


def random_instance(rng: random.Random, max_n: int = 8, max_m: int = 24, zero_length: bool = False) -> Instance:
    """A small instance: a uniform cloud, or half the time a planted chain of a few steps, each with
    candidate sides near it, among cloud points. zero_length=False leaves out every segment of length
    zero (self-loops and segments between coincident points); True mixes some in."""
    spread = rng.choice([2, 3, 5, 8, 8])
    points: List[Pt] = []
    segments: List[Tuple[int, int]] = []
    if rng.random() < 0.5:
        _plant_chain(rng, points, segments)
    for _ in range(rng.randint(1 if not points else 0, max_n)):
        if points and rng.random() < 0.1:  # an exact copy of an earlier point
            points.append(rng.choice(points))
        else:
            points.append((rng.randint(-spread, spread), rng.randint(-spread, spread)))
    n = len(points)
    for _ in range(rng.randint(0, max_m)):
        if segments and rng.random() < 0.15:  # a repeat, in either orientation
            a, b = rng.choice(segments)
            segments.append((a, b) if rng.random() < 0.5 else (b, a))
            continue
        a, b = rng.randrange(n), rng.randrange(n)
        if points[a] == points[b] and not (zero_length and rng.random() < 0.5):
            continue
        segments.append((a, b))
    # Vertex numbers, segment order and orientation at random: ties depend on them.
    perm = list(range(n))
    rng.shuffle(perm)
    new_points = [None] * n
    for i, p in enumerate(points):
        new_points[perm[i]] = p
    segments = [(perm[a], perm[b]) if rng.random() < 0.5 else (perm[b], perm[a]) for a, b in segments]
    rng.shuffle(segments)
    return Instance(new_points, segments, perm[0] if rng.random() < 0.8 else rng.randrange(n))


def _plant_chain(rng: random.Random, points: List[Pt], segments: List[Tuple[int, int]]) -> None:
    """Vertex 0 = s, then up to four steps turning a little, each from a vertex with a few short
    out-edges close to the step's direction (some exactly 45 degrees off, some as long)."""
    small = [(x, y) for x in range(-4, 5) for y in range(-4, 5) if (x, y) != (0, 0)]
    cur = (rng.randint(-8, 8), rng.randint(-8, 8))
    points.append(cur)
    here = 0
    step = rng.choice(small)
    for _ in range(rng.randint(1, 4)):
        near = [e for e in small if dot(e, step) > 0 and abs(cross(e, step)) <= 1.3 * dot(e, step)]
        step = rng.choice([e for e in near if dot(e, e) >= 5] or near)
        nxt = (cur[0] + step[0], cur[1] + step[1])
        if max(map(abs, nxt)) > 8:
            break
        short = [e for e in near if dot(e, e) <= dot(step, step) + 1]
        ccw = [e for e in short if cross(step, e) > 0] or short
        cw = [e for e in short if cross(step, e) < 0] or short
        for e in [rng.choice(ccw), rng.choice(cw)] + [rng.choice(short) for _ in range(rng.randint(0, 2))]:
            side = (cur[0] + e[0], cur[1] + e[1])
            if max(map(abs, side)) <= 8:
                points.append(side)
                segments.append((here, len(points) - 1))
        points.append(nxt)
        segments.append((here, len(points) - 1))
        here, cur = len(points) - 1, nxt


def random_input(rng: random.Random, **options) -> str:
    return format_instance(random_instance(rng, **options))


def cross(a: Pt, b: Pt) -> int:
    return a[0] * b[1] - a[1] * b[0]


def dot(a: Pt, b: Pt) -> int:
    return a[0] * b[0] + a[1] * b[1]


def sub(p: Pt, q: Pt) -> Pt:
    return (p[0] - q[0], p[1] - q[1])


def sq(p: Pt, q: Pt) -> int:
    return dot(sub(p, q), sub(p, q))


def forward_edges(inst: Instance) -> Dict[int, List[int]]:
    """out-edge targets per vertex: each segment directed away from s, input order on equal distance."""
    out: Dict[int, List[int]] = {v: [] for v in range(inst.n)}
    ps = inst.points[inst.s]
    for a, b in inst.segments:
        if sq(inst.points[b], ps) < sq(inst.points[a], ps):
            a, b = b, a
        out[a].append(b)
    return out


def side_candidates(inst: Instance, out, v: int, w: int) -> Tuple[List[int], List[int]]:
    """The ccw and cw side candidates of the step v->w, with repeats."""
    P = inst.points
    step = sub(P[w], P[v])
    length = dot(step, step)
    ccw, cw = [], []
    for c in out[v]:
        e = sub(P[c], P[v])
        if dot(e, e) > length:
            continue
        x, d = cross(step, e), dot(step, e)
        if 0 < x < d:
            ccw.append(c)
        if x < 0 and -x < d:
            cw.append(c)
    return ccw, cw


def sides(inst: Instance, out, v: int, w: int) -> Optional[Tuple[int, int]]:
    """The fork of v->w with the smallest (squared length, vertex) side on each side, or None."""
    ccw, cw = side_candidates(inst, out, v, w)
    if not ccw or not cw:
        return None
    P = inst.points
    def smallest(cands):
        return min(cands, key=lambda c: (sq(P[c], P[v]), c))
    return smallest(ccw), smallest(cw)


def radial_ok(inst: Instance, v: int, w: int) -> bool:
    """v->w strictly within 45 degrees of the ray s->v (always for v at the point of s, alpha 0)."""
    P = inst.points
    ray, step = sub(P[v], P[inst.s]), sub(P[w], P[v])
    if ray == (0, 0):
        return True
    return dot(ray, step) > abs(cross(ray, step))


def turn_ok(inst: Instance, u: int, v: int, w: int) -> bool:
    P = inst.points
    a, b = sub(P[v], P[u]), sub(P[w], P[v])
    return dot(a, b) > abs(cross(a, b))


def fork_chains(inst: Instance) -> Iterator[List[int]]:
    """Every fork chain s = b0 -> ... -> bK (K >= 1), as its vertex list, depth first."""
    out = forward_edges(inst)
    targets = {v: sorted(set(ws)) for v, ws in out.items()}
    has_fork = {}

    def fork(v, w):
        if (v, w) not in has_fork:
            has_fork[(v, w)] = sides(inst, out, v, w) is not None
        return has_fork[(v, w)]

    def extend(chain):
        yield chain
        u, v = chain[-2], chain[-1]
        for w in targets[v]:
            if fork(v, w) and radial_ok(inst, v, w) and turn_ok(inst, u, v, w):
                yield from extend(chain + [w])

    for w in targets[inst.s]:
        if fork(inst.s, w):
            yield from extend([inst.s, w])


def chain_total(inst: Instance, chain: List[int]) -> int:
    return sum(sq(inst.points[a], inst.points[b]) for a, b in zip(chain, chain[1:]))


def best_total(inst: Instance) -> int:
    return max((chain_total(inst, c) for c in fork_chains(inst)), default=0)


def check_answer(inst: Instance, output, sides_rule: str = "smallest", optimal: bool = True) -> List[str]:
    """What is wrong with a program's output for inst: the chain must be a fork chain, the total the
    sum of its squared step lengths and (optimal) the largest of all fork chains. sides_rule
    "smallest": each printed side is the smallest (squared length, vertex) candidate of its step;
    "any": any candidate."""
    answer, error = parse_answer(output)
    if error:
        return [error]
    count, total, steps = answer
    best = best_total(inst) if optimal else None
    if count == 0:
        if total != 0 or (optimal and best != 0):
            return [f"empty answer with total {total}, but the best fork chain has total {best}"]
        return []
    out = forward_edges(inst)
    problems = []
    chain = [inst.s] + [end for _, end, _ in steps]
    if any(not 0 <= x < inst.n for step in steps for x in step):
        return [f"vertex outside 1..{inst.n}"]
    for i, (ccw, end, cw) in enumerate(steps):
        v, w = chain[i], chain[i + 1]
        if w not in out[v]:
            problems.append(f"step {i + 1}: {v + 1}->{w + 1} is no forward edge")
            continue
        if i and not radial_ok(inst, v, w):
            problems.append(f"step {i + 1}: {v + 1}->{w + 1} fails the radial test")
        if i and not turn_ok(inst, chain[i - 1], v, w):
            problems.append(f"step {i + 1}: {v + 1}->{w + 1} fails the turn test")
        ccws, cws = side_candidates(inst, out, v, w)
        if ccw not in ccws or cw not in cws:
            problems.append(f"step {i + 1}: sides {ccw + 1}, {cw + 1} are no fork of {v + 1}->{w + 1}")
        elif sides_rule == "smallest" and (ccw, cw) != sides(inst, out, v, w):
            a, b = sides(inst, out, v, w)
            problems.append(f"step {i + 1}: sides {ccw + 1}, {cw + 1}, the smallest are {a + 1}, {b + 1}")
    if total != chain_total(inst, chain):
        problems.append(f"total {total}, but the steps sum to {chain_total(inst, chain)}")
    if optimal and total != best:
        problems.append(f"total {total}, but a fork chain has total {best}")
    return problems


def bad_input_cases(program: str) -> List[Case]:
    """Input outside the model: status 1, nothing on stdout, one stderr line naming what is wrong."""
    def bad(name, text, message):
        return Case(name, text, "", 1, message)
    return [
        bad("empty input", "", "n: input ends early"),
        bad("n = 0", "0 0 1\n", "n = 0 must be at least 1"),
        bad("negative n", "-2 0 1\n", "n = -2 must be at least 1"),
        bad("n beyond 32 bits", "2147483648 0 1\n", "n: the number is outside the range of a 32-bit signed integer"),
        bad("negative m", "1 -1 1\n0 0\n", "m = -1 must be at least 0"),
        bad("s = 0", "2 0 0\n0 0\n1 1\n", "s = 0 is outside 1..2"),
        bad("s past n", "2 0 3\n0 0\n1 1\n", "s = 3 is outside 1..2"),
        bad("points end early", "3 0 1\n0 0\n1 1\n", "point 3: x: input ends early"),
        bad("huge n with few points", "2000000000 0 1\n0 0\n", "point 2: x: input ends early"),
        bad("x beyond 10^9", "2 0 1\n0 0\n1000000001 0\n", "point 2: x = 1000000001 is outside -1000000000..1000000000"),
        bad("y beyond -10^9", "2 0 1\n0 -1000000001\n0 0\n", "point 1: y = -1000000001 is outside -1000000000..1000000000"),
        bad("coordinate beyond 64 bits", "1 0 1\n9223372036854775808 0\n",
            "point 1: x: the number is outside the range of a 64-bit signed integer"),
        bad("segments end early", "3 2 1\n0 0\n1 0\n2 0\n1 2\n3\n", "segment 2: b: input ends early"),
        bad("segment end 0", "3 2 1\n0 0\n1 0\n2 0\n1 2\n0 3\n", "segment 2: a = 0 is outside 1..3"),
        bad("segment end past n", "3 1 1\n0 0\n1 0\n2 0\n1 4\n", "segment 1: b = 4 is outside 1..3"),
        bad("bad token", "3 1 1\n0 0\n1 0\n2 0\n1 two\n", "segment 1: b: the token is not a 32-bit signed integer"),
        bad("number with trailing bytes", "2 0 1\n0 0\n1x 0\n", "point 2: x: the token is not a 64-bit signed integer"),
    ]


def model_cases() -> List[Case]:
    """Valid inputs at the edges of the model that every fork chain program answers alike."""
    return [
        Case("n = 1, m = 0", "1 0 1\n5 5\n", "0 0\n"),
        Case("nothing after the last segment is read", "2 1 1\n0 0\n3 4\n1 2\njunk 7", "0 0\n"),
        Case("coordinates at +-10^9", "3 2 1\n-1000000000 -1000000000\n1000000000 1000000000\n1000000000 -1000000000\n"
             "1 2\n1 3\n", "0 0\n"),
        Case("single out-edge at s", "3 2 1\n0 0\n10 0\n5 1\n1 2\n2 3\n", "0 0\n"),
    ]


def check_against_model(checker, programs: List[str], count: int, seed: int, zero_length: bool = False,
                        sides_rule: str = "smallest", optimal: bool = True, name: str = "model") -> None:
    """Runs every program on `count` random instances and checks each answer with check_answer."""
    rng = random.Random(seed)
    instances = [random_instance(rng, zero_length=zero_length) for _ in range(count)]
    jobs = [(p, i, inst, checker.pool.submit(run, p, format_instance(inst)))
            for i, inst in enumerate(instances) for p in programs]
    for program, i, inst, job in jobs:
        got = job.result()
        problems = check_answer(inst, got.stdout, sides_rule, optimal) if got.status == 0 and not got.stderr \
            else [f"status {got.status}, stderr {show(got.stderr)!r}"]
        checker.check(not problems, f"{program}: {name} seed {seed} #{i}",
                      f"input {format_instance(inst)!r}\noutput {show(got.stdout)!r}\n" + "; ".join(problems))
