"""forkchain: the farthest-first programs on random graphs (n = 2*10^5, m = 4*10^5, and doubled,
coordinates up to 10^9), a star of 4*10^5 segments around s (4000 for the quadratic side-scan
programs), and a long fan whose best chain has 20000 steps. The step-graph programs' cases come
from forkchain_step_graph."""

import os
import sys

from bench import Case

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "forkchain"))
from chain_text import instance_text
import forkchain_step_graph

E9 = 10 ** 9


def random_graph(n, m):
    def generate(rng):
        points = [(rng.randint(-E9, E9), rng.randint(-E9, E9)) for _ in range(n)]
        segments = [(rng.randint(1, n), rng.randint(1, n)) for _ in range(m)]
        return instance_text(points, segments, rng.randint(1, n))
    return generate


def star(m):
    """Vertex 1 at the origin joined to m others around it: one sweep of out-degree m at the root."""
    def generate(rng):
        points = [(0, 0)] + [(rng.randint(-E9, E9), rng.randint(-E9, E9)) for _ in range(m)]
        return instance_text(points, [(1, v) for v in range(2, m + 2)])
    return generate


def fan(steps, spokes):
    """A chain along the x axis from s at the origin: every chain vertex has two sides 18 degrees off
    the axis and `spokes` more out-edges fanned out within 60 degrees of it, all shorter than the step."""
    def generate(rng):
        step = 40000
        points, segments = [(0, 0)], []
        for k in range(1, steps + 1):
            points.append((k * step, rng.randint(-50, 50)))
            here = len(points)
            segments.append((here - 1 if k > 1 else 1, here))
        for k in range(1, steps):
            v = k + 1
            x, y = points[v - 1]
            for i in range(2 + spokes):
                dx = rng.randint(step // 4, step - step // 8)
                dy = (dx // 3 if i == 0 else -dx // 3) if i < 2 else rng.randint(-dx * 3 // 2, dx * 3 // 2)
                points.append((x + dx, y + dy))
                segments.append((v, len(points)))
        for dy in (3000, -3000):  # the sides of the first step
            points.append((step // 2, dy))
            segments.append((1, len(points)))
        rng.shuffle(segments)
        return instance_text(points, segments)
    return generate


INPUTS = [
    ("random n=2e5 m=4e5", random_graph(2 * 10 ** 5, 4 * 10 ** 5)),
    ("random n=4e5 m=8e5", random_graph(4 * 10 ** 5, 8 * 10 ** 5)),
    ("star m=4e5", star(4 * 10 ** 5)),
    ("fan 20000 steps", fan(20000, 8)),
]


# The other farthest-first programs, with their stream set-up. The side-scan and full-scan programs
# are quadratic in the out-degree by design: they get a star of a few thousand segments (with the
# reference beside them for the ratio) in place of the large star.
VARIANTS = [("forkchain-setwindow", "fast"), ("forkchain-float-turn", "plain"), ("forkchain-rangemin", "plain")]
SCANS = [("forkchain-sidescan", "plain"), ("forkchain-sidescan-nosync", "fast"), ("forkchain-fullscan", "plain"),
         ("forkchain-fullscan-nosync", "fast")]
SMALL_STAR = ("star m=4000", star(4000))


def cases():
    reference = [Case("forkchain-minqueue", name, generate, "plain") for name, generate in INPUTS + [SMALL_STAR]]
    variants = [Case(program, name, generate, streams, reference="forkchain-minqueue") for program, streams in VARIANTS for name, generate in INPUTS]
    scans = [Case(program, name, generate, streams, reference="forkchain-minqueue") for program, streams in SCANS
             for name, generate in INPUTS + [SMALL_STAR] if not name.startswith("star m=4e5")]
    return reference + variants + scans + forkchain_step_graph.cases()
