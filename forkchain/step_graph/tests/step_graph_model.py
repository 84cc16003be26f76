"""Shared pieces of the step-graph programs' tests: random small instances and exact integer
predicates. With small integer coordinates no angle lies within 1e-8 of 45 degrees unless it is
exactly 45, and distinct directions differ by far more than 1e-9, so the programs' floating
thresholds reduce to these exact tests there."""

from chain_text import instance_text


def sub(p, q):
    return (p[0] - q[0], p[1] - q[1])


def cross(a, b):
    return a[0] * b[1] - a[1] * b[0]


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1]


def len2(a):
    return dot(a, a)


def zero(a):
    return a == (0, 0)


def within_45(a, b):
    """The angle between non-zero a and b is strictly below 45 degrees."""
    return dot(a, b) > abs(cross(a, b))


def random_instance(rng, max_n=8, max_m=16):
    """Small coordinates, so that forks, coincident points and exact 45-degree angles are common;
    sometimes zero-length and repeated segments. Half of the instances are dense fans to the right
    of a start at the origin, where chains of several steps are common."""
    n = rng.randint(1, max_n)
    r = rng.choice([2, 3, 4, 6, 10])
    if rng.random() < 0.5:
        points = [(0, 0)] + [(x, rng.randint(-x, x)) for x in (rng.randint(0, 2 * r) for _ in range(n - 1))]
        pairs = [(a, b) for a in range(1, n + 1) for b in range(a, n + 1)]
        rng.shuffle(pairs)
        segments = [p if rng.random() < 0.5 else p[::-1] for p in pairs[:rng.randint(0, max_m)]
                    if p[0] != p[1] or rng.random() < 0.2]
        return instance_text(points, segments, 1)
    points = [(rng.randint(-r, r), rng.randint(-r, r)) for _ in range(n)]
    if rng.random() < 0.5:
        points[0] = (0, 0)
    m = rng.randint(0, max_m)
    segments = []
    for _ in range(m):
        kind = rng.random()
        if kind < 0.4:
            a, b = 1, rng.randint(1, n)
        elif kind < 0.45 and segments:
            a, b = rng.choice(segments)
        else:
            a, b = rng.randint(1, n), rng.randint(1, n)
        segments.append((a, b) if rng.random() < 0.5 else (b, a))
    s = 1 if rng.random() < 0.8 else rng.randint(1, n)
    return instance_text(points, segments, s)


def chain_instance(rng, steps=4, extra=3, cycle=False):
    """A planted chain: steps roughly along the positive x axis, each with two side segments at its
    start that may or may not qualify, then a few more points and segments; vertex numbers and the
    order of the segments are shuffled. With cycle, the chain ends at a segment that has a fork at
    each end (two points beside its middle, joined to both ends)."""
    points, segments = [(0, 0)], []
    cur = 0
    for _ in range(rng.randint(1, steps)):
        cx, cy = points[cur]
        dx, dy = rng.randint(3, 8), rng.randint(-2, 2)
        points.append((cx + dx, cy + dy))
        nxt = len(points) - 1
        segments.append((cur, nxt))
        for sign in (1, -1):
            if rng.random() < 0.9:
                # d turned by about 10 to 45 degrees and shortened by up to a half.
                t = rng.uniform(0.1, 1.05)
                f = rng.uniform(0.5, 1.02) / (1 + t * t) ** 0.5
                points.append((cx + round(f * (dx - sign * dy * t)), cy + round(f * (dy + sign * dx * t))))
                segments.append((cur, len(points) - 1))
        cur = nxt if rng.random() < 0.85 else rng.randrange(len(points))
    if cycle:
        cx, cy = points[cur]
        k = len(points)
        points += [(cx + 10, cy), (cx + 5, cy + 3), (cx + 5, cy - 3)]
        segments += [(cur, k), (cur, k + 1), (cur, k + 2), (k, k + 1), (k, k + 2)]
    for _ in range(rng.randint(0, extra)):
        points.append((rng.randint(-2, 20), rng.randint(-8, 8)))
    for _ in range(rng.randint(0, extra)):
        segments.append((rng.randrange(len(points)), rng.randrange(len(points))))
    order = list(range(len(points)))
    rng.shuffle(order)
    placed = [None] * len(points)
    for old, new in enumerate(order):
        placed[new] = points[old]
    segments = [(order[a] + 1, order[b] + 1) if rng.random() < 0.5 else (order[b] + 1, order[a] + 1)
                for a, b in segments]
    rng.shuffle(segments)
    return instance_text(placed, segments, order[0] + 1)


def mixed_instance(rng):
    return chain_instance(rng, cycle=rng.random() < 0.15) if rng.random() < 0.6 else random_instance(rng)
