"""forkchain-toposort and forkchain-toposort-longdouble against an oracle written from the rules of
their chains: every chain is enumerated by depth-first search, and each program's answer must be a
valid chain under those rules, with the shortest, farthest sides, and have the greatest total. On
the same small instances the two programs also write the same bytes."""

import sys
from functools import lru_cache

from harness import Checker, run, scale_from_env, seed_from_env
from chain_text import parse_answer, parse_instance
from step_graph_model import cross, dot, len2, mixed_instance, sub, within_45, zero

PROGRAMS = ["forkchain-toposort", "forkchain-toposort-longdouble"]


class Rules:
    """The chains of one instance: forward steps by the radial test (every segment at s leaves s),
    sides among every segment end at the step's start, turns strictly below 45 degrees."""

    def __init__(self, data):
        inst = parse_instance(data)
        self.P, self.s = inst.points, inst.s
        n, P, s = inst.n, inst.points, inst.s
        self.forward = [set() for _ in range(n)]
        self.ends = [[] for _ in range(n)]
        for a, b in inst.segments:
            self.ends[a].append(b)
            self.ends[b].append(a)
            if a == s:
                self.forward[s].add(b)
            elif b == s:
                self.forward[s].add(a)
            else:
                for u, w in ((a, b), (b, a)):
                    ray, d = sub(P[u], P[s]), sub(P[w], P[u])
                    if (cross(ray, d) == 0 and dot(ray, d) == 0) or within_45(ray, d):
                        self.forward[u].add(w)

    def candidates(self, v, w):
        """(ccw, cw) lists of (squared length, direction, vertex) of the possible sides of v -> w.
        A zero-length side has the direction of the positive x axis."""
        d = sub(self.P[w], self.P[v])
        ccw, cw = [], []
        for c in self.ends[v]:
            u = sub(self.P[c], self.P[v])
            if len2(u) > len2(d):
                continue
            direction = (1, 0) if zero(u) else u
            x, y = cross(d, direction), dot(d, direction)
            if 0 < x < y:
                ccw.append((len2(u), direction, c))
            if x < 0 and -x < y:
                cw.append((len2(u), direction, c))
        return ccw, cw

    def is_step(self, v, w):
        if w not in self.forward[v] or self.P[v] == self.P[w]:
            return False
        ccw, cw = self.candidates(v, w)
        return bool(ccw) and bool(cw)

    def best(self):
        @lru_cache(maxsize=None)
        def from_step(v, w):
            d = sub(self.P[w], self.P[v])
            rest = [from_step(w, x) for x in self.forward[w]
                    if self.is_step(w, x) and within_45(d, sub(self.P[x], self.P[w]))]
            return len2(d) + max(rest, default=0)
        return max((from_step(self.s, w) for w in self.forward[self.s] if self.is_step(self.s, w)), default=0)


def side_is_chosen(options, c, farther):
    """c is among the shortest options, and no shortest option lies farther from the step."""
    shortest = min(option[0] for option in options)
    mine = [o for o in options if o[2] == c and o[0] == shortest]
    return bool(mine) and not any(o[0] == shortest and farther * cross(mine[0][1], o[1]) > 0 for o in options)


def verdict(data, out):
    """None when out is a best chain under the rules, else what is wrong."""
    rules = Rules(data)
    best = rules.best()
    answer, error = parse_answer(out)
    if error:
        return f"malformed answer {out!r}: {error}"
    _, total, steps = answer
    if best == 0:
        return None if out == "0 0\n" else f"want 0 0, got {out!r}"
    if total != best:
        return f"total {total}, want {best}"
    cur, before, summed = rules.s, None, 0
    for k, (ccw, to, cw) in enumerate(steps):
        if not (0 <= to < len(rules.P)) or not rules.is_step(cur, to):
            return f"step {k + 1} to {to + 1} is no step with a fork"
        d = sub(rules.P[to], rules.P[cur])
        if before is not None and not within_45(before, d):
            return f"step {k + 1} turns 45 degrees or more"
        ccw_options, cw_options = rules.candidates(cur, to)
        if not side_is_chosen(ccw_options, ccw, 1) or not side_is_chosen(cw_options, cw, -1):
            return f"step {k + 1}: sides {ccw + 1}, {cw + 1} are not the shortest, farthest ones"
        summed += len2(d)
        cur, before = to, d
    return None if summed == total else f"printed total {total}, steps sum to {summed}"


def main():
    checker = Checker()
    seed = seed_from_env(7)
    count = int(1500 * scale_from_env())
    import random
    rng = random.Random(seed)
    inputs = [mixed_instance(rng) for _ in range(count)]
    jobs = [(p, data, checker.pool.submit(run, p, data)) for data in inputs for p in PROGRAMS]
    for i, (program, data, job) in enumerate(jobs):
        got = job.result()
        problem = f"status {got.status}, stderr {got.stderr!r}" if got.status or got.stderr else \
            verdict(data, got.stdout.decode())
        checker.check(problem is None, f"{program}: rules oracle seed {seed} #{i // len(PROGRAMS)}",
                      f"input {data!r}\noutput {got.stdout.decode()!r}\n{problem}")
    checker.agreement(PROGRAMS, mixed_instance, count=count, seed=seed + 1)
    return checker.finish()


if __name__ == "__main__":
    sys.exit(main())
