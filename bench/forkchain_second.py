"""The step-graph fork chain family: forkchain-toposort and its long double twin on n = 2*10^5,
m = 4*10^5 (a jittered grid with short segments, and uniform points with random segments),
forkchain-pairwise on hubs of out-degree a few thousand, forkchain-exhaustive on n = 12 to 16."""

from bench import Case

LIMIT = 10 ** 9


def instance(points, segments, s=1):
    lines = [f"{len(points)} {len(segments)} {s}"]
    lines += [f"{x} {y}" for x, y in points]
    lines += [f"{a} {b}" for a, b in segments]
    return "\n".join(lines) + "\n"


def grid(n, m):
    """A jittered grid with segments to nearby vertices, s in the middle: long chains of forks."""
    def generate(rng):
        side = int(n ** 0.5)
        step = 2 * LIMIT // side
        points = [(-LIMIT + step * (k % side) + rng.randrange(step // 2),
                   -LIMIT + step * (k // side) + rng.randrange(step // 2)) for k in range(side * side)]
        points += [(rng.randint(-LIMIT, LIMIT), rng.randint(-LIMIT, LIMIT)) for _ in range(n - side * side)]
        segments = []
        while len(segments) < m:
            a = rng.randrange(side * side)
            dx, dy = rng.randint(-2, 2), rng.randint(-2, 2)
            bx, by = a % side + dx, a // side + dy
            if 0 <= bx < side and 0 <= by < side:
                segments.append((a + 1, by * side + bx + 1))
        return instance(points, segments, side * (side // 2) + side // 2 + 1)
    return generate


def uniform(n, m):
    def generate(rng):
        points = [(rng.randint(-LIMIT, LIMIT), rng.randint(-LIMIT, LIMIT)) for _ in range(n)]
        segments = [(rng.randint(1, n), rng.randint(1, n)) for _ in range(m)]
        return instance(points, segments)
    return generate


def hubs(count, degree):
    """s and `count` hubs on a ray from s, each joined to `degree` points in a narrow cone around
    the ray beyond it: every hub has thousands of forward entries and of `good` edges."""
    def generate(rng):
        points = [(0, 0)]
        segments = []
        hub_ids = []
        for h in range(count):
            points.append((10 ** 8 * (h + 1), 0))
            hub_ids.append(len(points))
        for h, hub in enumerate(hub_ids):
            segments.append((1, hub))
            for _ in range(degree):
                x = 10 ** 8 * (h + 1) + rng.randint(1, 10 ** 8)
                points.append((x, rng.randint(-x // 4, x // 4)))
                segments.append((hub, len(points)))
            for later in hub_ids[h + 1:]:
                segments.append((hub, later))
        for _ in range(4):
            points.append((rng.randint(10 ** 7, 10 ** 8), rng.randint(-10 ** 7, 10 ** 7)))
            segments.append((1, len(points)))
        return instance(points, segments)
    return generate


def dense_small(n):
    """Points around s, every vertex joined to most others: many chains to try."""
    def generate(rng):
        points = [(0, 0)] + [(rng.randint(1, 60), rng.randint(-30, 30)) for _ in range(n - 1)]
        segments = [(a, b) for a in range(1, n + 1) for b in range(a + 1, n + 1) if rng.random() < 0.7]
        return instance(points, segments)
    return generate


def cases():
    out = []
    for program in ("forkchain-toposort", "forkchain-toposort-longdouble"):
        out.append(Case(program, "grid n=2e5 m=4e5", grid(200000, 400000), "fast"))
        out.append(Case(program, "uniform n=2e5 m=4e5", uniform(200000, 400000), "fast"))
    out.append(Case("forkchain-pairwise", "grid n=2e5 m=4e5", grid(200000, 400000), "fast"))
    out.append(Case("forkchain-pairwise", "hubs 8 x degree 3000", hubs(8, 3000), "fast"))
    out.append(Case("forkchain-pairwise", "hubs 2 x degree 6000", hubs(2, 6000), "fast"))
    for n in (12, 14, 16):
        out.append(Case("forkchain-exhaustive", f"dense n={n}", dense_small(n), "fast"))
    return out
