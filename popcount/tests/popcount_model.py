"""The range popcount problem as the tests see it: instance text, a brute-force oracle (a plain
list, each query applied directly), a seeded random instance generator, and the golden and
bad-input cases that every program of the problem shares.

Queries are tuples (t, l, r) or (2, l, r, x) with 1-based inclusive bounds, as in the input.
"""

import math

from harness import Case

MAX_VALUE = 2 ** 30 - 2

# Programs whose tree lives in static arrays, and the largest n those arrays hold.
MAX_N = {"popcount-histogram-tree": 262145, "popcount-histogram-merge": 262145}

# Programs that read a query of a type other than 1, 2, 3 and do nothing with it; every other
# program treats such a query as a popcount query.
IGNORES_OTHER_TYPES = {"popcount-histogram-tree", "popcount-histogram-merge"}


def popcount(v):
    return bin(v).count("1")


def instance(values, queries):
    lines = [f"{len(values)} {len(queries)}", " ".join(map(str, values))]
    lines += [" ".join(map(str, query)) for query in queries]
    return "\n".join(lines) + "\n"


def answers(values, queries, ignores_other_types=False):
    """The expected output: every query applied to a plain list, in order."""
    a = list(values)
    out = []
    for t, l, r, *x in queries:
        if t == 1:
            out.append(f"{sum(a[l - 1:r])}\n")
        elif t == 2:
            a[l - 1:r] = [x[0]] * (r - l + 1)
        elif t == 3 or not ignores_other_types:
            a[l - 1:r] = [popcount(v) for v in a[l - 1:r]]
    return "".join(out)


def parse(data):
    """values, queries of an instance text within the limits."""
    numbers = list(map(int, data.split()))
    n, q = numbers[0], numbers[1]
    values = numbers[2:2 + n]
    queries, at = [], 2 + n
    for _ in range(q):
        width = 4 if numbers[at] == 2 else 3
        queries.append(tuple(numbers[at:at + width]))
        at += width
    return values, queries


def expect(data):
    """The oracle on an instance text (types 1, 2, 3 only, so the same for every program)."""
    return answers(*parse(data))


def block_sizes(n):
    """The block sizes that the block programs choose for n: B = max(10, s / 4), min(n, 6 s) and
    min(n, s), s the integer square root of n."""
    s = math.isqrt(n)
    return sorted({max(10, s // 4), min(n, 6 * s), min(n, s)})


# n up to 400 that lie on a block boundary of some block program: a multiple of B, or one off it.
BOUNDARY_N = [n for n in range(1, 401) if any(n % b in (0, 1, b - 1) for b in block_sizes(n))]


def random_value(rng):
    kind = rng.random()
    if kind < 0.3:
        return rng.randint(0, 9)
    if kind < 0.5:
        return MAX_VALUE - rng.randint(0, 3)
    if kind < 0.8:
        # k of the 30 low bits set, k in 0 .. 29: every popcount class, at most 2^30 - 2.
        return sum(1 << bit for bit in rng.sample(range(30), rng.randint(0, 29)))
    return rng.randint(0, MAX_VALUE)


def mostly_zero(rng):
    """For arrays and assignments where blocks of zeros lie beside blocks with a few other values."""
    return 0 if rng.random() < 0.85 else random_value(rng)


def random_n(rng):
    kind = rng.random()
    if kind < 0.2:
        return rng.randint(1, 12)
    if kind < 0.6:
        return rng.choice(BOUNDARY_N)
    return rng.randint(1, 400)


def random_range(rng, n):
    """1-based l <= r; often with an end on a block boundary, sometimes one element or all."""
    kind = rng.random()
    if kind < 0.1:
        return 1, n
    if kind < 0.2:
        i = rng.randint(1, n)
        return i, i
    if kind < 0.6:
        b = rng.choice(block_sizes(n))
        ends = sorted({min(n, max(0, k * b + d)) for k in range(n // b + 2) for d in (-1, 0, 1)})
        first, last = sorted(rng.sample(ends, 2)) if len(ends) > 1 else (0, n)
        if first < last:
            return first + 1, last
    first, last = sorted((rng.randint(1, n), rng.randint(1, n)))
    return first, last


def random_queries(rng, n, q, value=random_value):
    """A mix of the three types that favours the hard paths: the same range stepped again and
    again, assignments over stepped ranges, steps over assigned ranges, and sums across them."""
    queries, recent = [], [random_range(rng, n)]
    while len(queries) < q:
        kind = rng.random()
        l, r = rng.choice(recent) if rng.random() < 0.5 else random_range(rng, n)
        if kind < 0.3:
            queries.append((1, l, r))
        elif kind < 0.5:
            queries.append((2, l, r, value(rng)))
        elif kind < 0.8:
            queries.append((3, l, r))
        else:
            queries += [(3, l, r)] * rng.randint(2, 6)
        recent = (recent + [(l, r)])[-4:]
    return queries[:q]


def random_instance(rng, max_q=60):
    n = random_n(rng)
    q = 0 if rng.random() < 0.03 else rng.randint(1, max_q)
    value = mostly_zero if rng.random() < 0.3 else random_value
    values = [value(rng) for _ in range(n)]
    return instance(values, random_queries(rng, n, q, value))


def large_instance(rng, n, q):
    """For agreement between programs, where the oracle is too slow."""
    value = mostly_zero if rng.random() < 0.3 else random_value
    values = [value(rng) for _ in range(n)]
    return instance(values, random_queries(rng, n, q, value))


def example(values, queries):
    return instance(values, queries), answers(values, queries)


SIX_QUERIES = ([7, 8, 1], [(1, 1, 3), (3, 1, 2), (1, 1, 3), (2, 2, 3, 6), (3, 1, 3), (1, 1, 3)])
TOP = MAX_VALUE
LIMIT_N = 262145


def golden_cases():
    """Cases with the same expected bytes for every program of the problem."""
    def case(name, values, queries):
        return Case(name, *example(values, queries))

    five_steps = [(3, 1, 1)] * 5
    return [
        Case("six queries", instance(*SIX_QUERIES), "16\n5\n6\n"),
        Case("q = 0 writes nothing", "3 0\n7 8 1\n", ""),
        case("n = 1: sum, assign, steps", [7], [(1, 1, 1), (2, 1, 1, 127), (1, 1, 1)]
             + [x for s in five_steps for x in (s, (1, 1, 1))]),
        case("sum beyond 32 bits", [TOP] * 3, [(1, 1, 3)]),
        case("whole-array assign, then steps", [5, 9, 12, 7, 3], [(2, 1, 5, TOP)]
             + [x for _ in range(6) for x in ((3, 1, 5), (1, 1, 5), (1, 2, 4))]),
        case("assign then step, step then assign", [1000, 1000, 1000, 1000],
             [(2, 1, 2, 255), (3, 1, 2), (3, 3, 4), (2, 3, 4, 255), (1, 1, 4), (1, 1, 1), (1, 4, 4)]),
        case("step over part of an assigned range", [0] * 9,
             [(2, 1, 9, 127), (3, 3, 7), (1, 1, 9), (3, 1, 4), (1, 1, 9), (1, 2, 2), (1, 8, 9)]),
        case("7 7 7 7: step over a half", [7] * 4, [(3, 1, 2), (1, 1, 4), (3, 1, 4), (1, 1, 2), (1, 3, 4)]),
        # The assigned child takes the pending step, is split, and is stepped whole again: the
        # count of its old class must not survive the step.
        case("steps into an assigned child, then a whole step", [1, 2, 4, 8],
             [(2, 1, 2, 7), (3, 1, 4), (1, 1, 1), (3, 1, 1), (3, 1, 2), (1, 1, 2), (1, 1, 4)]),
        case("zeros and ones stay", [0, 1, 1, 0, 1], [(3, 1, 5)] * 3 + [(1, 1, 5)]),
        case("five steps on a range equal four", [TOP, 2 ** 29 - 1, 127, 1000, 65535, 3] * 5,
             [(3, 2, 29)] * 4 + [(1, 1, 30)] + [(3, 2, 29)] + [(1, 1, 30), (1, 2, 2)]),
    ]


def limit_case(rng):
    """n = 262145, the largest n of every program, with queries across the whole array."""
    values = [random_value(rng) for _ in range(LIMIT_N)]
    queries = [(1, 1, LIMIT_N), (3, 1, LIMIT_N), (1, 1, LIMIT_N), (2, 100000, LIMIT_N, TOP), (3, 1, 131073),
               (1, 131072, 131074), (1, LIMIT_N, LIMIT_N), (3, 2, LIMIT_N - 1), (1, 1, LIMIT_N)]
    return Case("n = 262145", *example(values, queries))


def bad_input_cases(program):
    """Input outside the limits: status 1, one line on stderr, the answers before it kept."""
    head = "3 4\n7 8 1\n1 1 3\n"  # a valid start: the first query writes 16
    cases = [
        Case("n = 0", "0 0\n", "", 1, "n = 0 must be at least 1"),
        Case("negative n", "-5 1\n", "", 1, "n = -5 must be at least 1"),
        Case("negative q", "3 -1\n7 8 1\n", "", 1, "q = -1 must be at least 0"),
        Case("empty input", "", "", 1, "n: input ends early"),
        Case("n beyond 32 bits", "4294967296 1\n", "", 1,
             "n: the number is outside the range of a 32-bit signed integer"),
        Case("too few elements", "3 0\n7 8\n", "", 1, "element 3: input ends early"),
        Case("element 2^30 - 1", f"3 0\n7 {2 ** 30 - 1} 1\n", "", 1, "element 2: 1073741823 is outside 0..1073741822"),
        Case("negative element", "3 0\n7 8 -1\n", "", 1, "element 3: -1 is outside 0..1073741822"),
        Case("element is not a number", "3 0\n7 8 1x\n", "", 1,
             "element 3: the token is not a 32-bit signed integer"),
        Case("l = 0", head + "3 0 2\n", "16\n", 1, "query 2: l = 0 is outside 1..3"),
        Case("r = n + 1", head + "1 1 4\n", "16\n", 1, "query 2: r = 4 is outside 1..3"),
        Case("negative l", head + "2 -1 2 5\n", "16\n", 1, "query 2: l = -1 is outside 1..3"),
        Case("l > r", head + "1 3 2\n", "16\n", 1, "query 2: l = 3 is greater than r = 2"),
        Case("assigned 2^30 - 1", head + f"2 1 2 {2 ** 30 - 1}\n", "16\n", 1,
             "query 2: x = 1073741823 is outside 0..1073741822"),
        Case("assigned -1", head + "2 1 2 -1\n", "16\n", 1, "query 2: x = -1 is outside 0..1073741822"),
        Case("queries end early", head + "3 1 3\n", "16\n", 1, "query 3: type: input ends early"),
        Case("query ends after l", head + "1 1", "16\n", 1, "query 2: r: input ends early"),
        Case("assign ends before x", head + "2 1 3", "16\n", 1, "query 2: x: input ends early"),
        Case("type is not a number", head + "one 1 3\n", "16\n", 1,
             "query 2: type: the token is not a 32-bit signed integer"),
        Case("bound beyond 32 bits", head + "1 1 3000000000\n", "16\n", 1,
             "query 2: r: the number is outside the range of a 32-bit signed integer"),
    ]
    if program in MAX_N:
        limit = MAX_N[program]
        cases.append(Case(f"n = {limit + 1}", f"{limit + 1} 0\n", "", 1,
                          f"n = {limit + 1} is above {limit}, the most this program holds"))
    return cases


def other_type_cases(program):
    """Queries of a type other than 1, 2, 3: no effect in some programs, a popcount query in the
    others. Either way three integers are read, and the sums around them show the effect."""
    values = [7, 8, 1, 255]
    if program in IGNORES_OTHER_TYPES:
        # No effect, whatever the bounds: they are not checked either.
        queries = [(0, 1, 4), (4, -7, 99), (-1, 3, 2), (2147483647, 0, 0), (1, 1, 4)]
        return [Case("other types do nothing", instance(values, queries), answers(values, queries, True))]
    queries = [(0, 1, 2), (1, 1, 4), (4, 4, 4), (1, 1, 4), (-1, 1, 4), (1, 1, 4)]
    stepped = [(3,) + query[1:] if query[0] != 1 else query for query in queries]
    bad = instance(values, [(1, 1, 4), (5, 0, 2)])
    return [Case("other types are popcount queries", instance(values, queries), answers(values, stepped)),
            Case("other types have their bounds checked", bad, "271\n", 1, "query 2: l = 0 is outside 1..4")]
