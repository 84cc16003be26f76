"""The step-graph fork chain programs: forkchain-toposort and its long double twin on n = 2*10^5,
m = 4*10^5 (a tree of forked steps, and uniform points with random segments),
forkchain-pairwise on hubs of out-degree a few thousand, forkchain-exhaustive on complete graphs of n = 12 to 16.
Imported by forkchain.py, which puts the problem's folder on the module path for chain_text."""

import math

from bench import Case
from chain_text import instance_text

LIMIT = 10 ** 9


def fork_tree(n, m):
    """A tree of forked steps growing outwards from s at the origin: every step has two shorter
    sides within 45 degrees, children turn by up to 20 degrees; the remaining segments join
    vertices made close together in time. Long chains and many `good` edges at every vertex."""
    def generate(rng):
        points, segments = [(0, 0)], []
        queue, head = [(0, rng.uniform(0, 2 * math.pi), 5 * 10 ** 7)], 0
        while len(points) + 3 <= n and head < len(queue):
            v, heading, length = queue[head]
            head += 1
            x, y = points[v]
            for _ in range(2):
                turn = heading + rng.uniform(-0.35, 0.35)
                cx, cy = x + length * math.cos(turn), y + length * math.sin(turn)
                if max(abs(cx), abs(cy)) > LIMIT or len(points) + 3 > n:
                    continue
                points.append((round(cx), round(cy)))
                child = len(points) - 1
                segments.append((v, child))
                for side in (1, -1):
                    a, f = turn + side * rng.uniform(0.2, 0.7), rng.uniform(0.4, 0.95)
                    points.append((round(x + f * length * math.cos(a)), round(y + f * length * math.sin(a))))
                    segments.append((v, len(points) - 1))
                queue.append((child, turn, length * rng.uniform(0.85, 1.0)))
        while len(points) < n:
            points.append((rng.randint(-LIMIT, LIMIT), rng.randint(-LIMIT, LIMIT)))
        while len(segments) < m:
            a = rng.randrange(n)
            segments.append((a, min(n - 1, max(0, a + rng.randint(-30, 30)))))
        rng.shuffle(segments)
        return instance_text(points, [(a + 1, b + 1) for a, b in segments])
    return generate


def uniform(n, m):
    def generate(rng):
        points = [(rng.randint(-LIMIT, LIMIT), rng.randint(-LIMIT, LIMIT)) for _ in range(n)]
        segments = [(rng.randint(1, n), rng.randint(1, n)) for _ in range(m)]
        return instance_text(points, segments)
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
        return instance_text(points, segments)
    return generate


def layers(n):
    """Layers of three points along the x axis (one on the axis, two beside it and nearer to s),
    every pair of vertices joined: every vertex has forks towards most later ones."""
    def generate(rng):
        points, k = [(0, 0)], 1
        while len(points) < n:
            points += [(10 * k + rng.randint(-1, 1), rng.randint(-1, 1)),
                       (10 * k - 4 + rng.randint(-1, 1), 3 + rng.randint(0, 2)),
                       (10 * k - 4 + rng.randint(-1, 1), -3 - rng.randint(0, 2))]
            k += 1
        points = points[:n]
        return instance_text(points, [(a, b) for a in range(1, n + 1) for b in range(a + 1, n + 1)])
    return generate


def cases():
    out = []
    for program in ("forkchain-toposort", "forkchain-toposort-longdouble"):
        out.append(Case(program, "fork tree n=2e5 m=4e5", fork_tree(200000, 400000), "fast"))
        out.append(Case(program, "uniform n=2e5 m=4e5", uniform(200000, 400000), "fast"))
    out.append(Case("forkchain-pairwise", "fork tree n=2e5 m=4e5", fork_tree(200000, 400000), "fast"))
    out.append(Case("forkchain-pairwise", "hubs 8 x degree 3000", hubs(8, 3000), "fast"))
    out.append(Case("forkchain-pairwise", "hubs 2 x degree 6000", hubs(2, 6000), "fast"))
    for n in (12, 14, 16):
        out.append(Case("forkchain-exhaustive", f"complete layers n={n}", layers(n), "fast"))
    return out
