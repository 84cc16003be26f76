"""forkchain-pairwise against an oracle of its own rules, exact on small integer coordinates:
forward steps both ways when the segment's ends lie strictly within 45 degrees of each other as
seen from s, sides the last qualifying forward entry in list order, continuations strictly within
45 degrees at the step's start, first of equal totals. Where the steps form a cycle, its vertices
and those behind it are never visited and a step into them ends the chain."""

import sys
from functools import lru_cache

from harness import Checker, scale_from_env, seed_from_env
from chain_text import answer_text, parse_instance
from step_graph_model import cross, dot, len2, mixed_instance, sub, within_45, zero

PROGRAMS = ["forkchain-pairwise"]


def pairwise_answer(data):
    inst = parse_instance(data)
    n, s, P = inst.n, inst.s, inst.points
    adj = [[] for _ in range(n)]
    for a, b in inst.segments:
        if a == s or b == s:
            adj[s].append(b if a == s else a)
        else:
            ra, rb = sub(P[a], P[s]), sub(P[b], P[s])
            if zero(ra) or zero(rb) or within_45(ra, rb):
                adj[a].append(b)
                adj[b].append(a)
    good = [[] for _ in range(n)]
    for v in range(n):
        for w in adj[v]:
            d = sub(P[w], P[v])
            ccw = cw = None
            for x in adj[v]:
                u = sub(P[x], P[v])
                if len2(u) > len2(d) or zero(u) or zero(d):
                    continue
                if 0 < cross(d, u) < dot(d, u):
                    ccw = x
                if cross(d, u) < 0 and -cross(d, u) < dot(d, u):
                    cw = x
            if ccw is not None and cw is not None:
                good[v].append((w, ccw, cw))
    # The vertices that no cycle of steps reaches: repeatedly take those without a pending in-edge.
    indeg = [0] * n
    for v in range(n):
        for w, _, _ in good[v]:
            indeg[w] += 1
    ordered, stack = set(), [v for v in range(n) if indeg[v] == 0]
    while stack:
        v = stack.pop()
        ordered.add(v)
        for w, _, _ in good[v]:
            indeg[w] -= 1
            if indeg[w] == 0:
                stack.append(w)

    @lru_cache(maxsize=None)
    def chain(v, t):
        """(total, steps) of the best chain that starts with good[v][t]."""
        w, ccw, cw = good[v][t]
        here = len2(sub(P[w], P[v]))
        best, rest = here, []
        if w in ordered:
            for t2, (x, _, _) in enumerate(good[w]):
                u = sub(P[x], P[v])
                if zero(u) or within_45(sub(P[w], P[v]), u):
                    total, steps = chain(w, t2)
                    if here + total > best:
                        best, rest = here + total, steps
        return best, [(ccw, w, cw)] + rest

    if not good[s]:
        return answer_text(0, [])
    total, steps = max((chain(s, t) for t in range(len(good[s]))), key=lambda c: c[0])
    return answer_text(total, steps)


def main():
    checker = Checker()
    checker.oracle(PROGRAMS, mixed_instance, pairwise_answer, count=int(2000 * scale_from_env()),
                   seed=seed_from_env(13))
    return checker.finish()


if __name__ == "__main__":
    sys.exit(main())
