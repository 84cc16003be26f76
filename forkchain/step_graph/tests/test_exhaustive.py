"""forkchain-exhaustive against a small depth-first search of its rules with exact integer tests
(n <= 9): every vertex used once, sides strictly shorter than the step and strictly between 0 and
45 degrees from it on opposite sides, radial angle at the start vertex and turn at most 45 degrees
exclusive, zero vectors passing every angle test, first of equal totals in search order."""

import sys

from harness import Checker, scale_from_env, seed_from_env
from chain_text import answer_text, parse_instance
from step_graph_model import chain_instance, cross, dot, len2, random_instance, sub, zero

PROGRAMS = ["forkchain-exhaustive"]


def exhaustive_answer(data):
    inst = parse_instance(data)
    n, v, P = inst.n, inst.s, inst.points
    joined = {(a, b) for a, b in inst.segments} | {(b, a) for a, b in inst.segments}

    def wide(p, q):  # at least 45 degrees apart; an undefined angle is not
        return not zero(p) and not zero(q) and dot(p, q) <= abs(cross(p, q))

    def same_direction(p, q):
        return not zero(p) and not zero(q) and cross(p, q) == 0 and dot(p, q) > 0

    def sign(x):
        return (x > 0) - (x < 0)

    used = [False] * n
    used[v] = True
    path, left, right = [v], [], []
    best = [0, [v], [], []]

    def search(total, cur, prev):
        if total > best[0]:
            best[:] = [total, path[:], left[:], right[:]]
        near = [x for x in range(n) if not used[x] and (cur, x) in joined]
        for i in near:
            if wide(sub(P[i], P[v]), sub(P[cur], P[v])):
                continue
            step = sub(P[i], P[cur])
            for j in near:
                uj = sub(P[j], P[cur])
                if j == i or wide(step, uj) or same_direction(step, uj):
                    continue
                for k in near:
                    uk = sub(P[k], P[cur])
                    if k in (i, j) or wide(step, uk) or same_direction(step, uk):
                        continue
                    if sign(cross(step, uj)) == sign(cross(step, uk)):
                        continue
                    if not (len2(uj) < len2(step) and len2(uk) < len2(step)):
                        continue
                    if prev is not None and wide(sub(P[prev], P[cur]), sub(P[cur], P[i])):
                        continue
                    ccw, cw = (j, k) if cross(step, uj) > 0 else (k, j)
                    right.append(ccw)
                    left.append(cw)
                    used[i] = used[j] = used[k] = True
                    path.append(i)
                    search(total + len2(step), i, cur)
                    path.pop(), left.pop(), right.pop()
                    used[i] = used[j] = used[k] = False

    search(0, v, None)
    total, chain, cws, ccws = best
    return answer_text(total, [(ccws[k], chain[k + 1], cws[k]) for k in range(len(cws))])


def small_instance(rng):
    return chain_instance(rng, steps=2, extra=2) if rng.random() < 0.6 else random_instance(rng, max_n=9)


def main():
    checker = Checker()
    checker.oracle(PROGRAMS, small_instance, exhaustive_answer, count=int(2000 * scale_from_env()),
                   seed=seed_from_env(19))
    return checker.finish()


if __name__ == "__main__":
    sys.exit(main())
