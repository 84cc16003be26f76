"""The farthest-first variants of forkchain-minqueue: golden cases for the figures where their rules
differ (zero-length edges, last candidates, equal costs, collinear and equally long sides, the root
look-ahead), bad input, and on seeded random instances the agreements between the programs and the
model checks of each program's own rule."""

import math
import random
import sys

from chain_text import instance_text, parse_answer, parse_instance
from farthest_first_model import (bad_input_cases, check_answer, cross, dot, forward_edges, model_cases, random_input,
                                  sq, sub, turn_ok)
from harness import Case, Checker, run, scale_from_env, seed_from_env

REFERENCE = "forkchain-minqueue"
GROUPS = {
    "minqueue": [REFERENCE],
    "setwindow": ["forkchain-setwindow"],
    "float": ["forkchain-float-turn"],
    "sidescan": ["forkchain-sidescan", "forkchain-sidescan-nosync"],
    "fullscan": ["forkchain-fullscan", "forkchain-fullscan-nosync"],
    "rangemin": ["forkchain-rangemin"],
}
VARIANTS = [p for group, programs in GROUPS.items() if group != "minqueue" for p in programs]
C = 0.7853981633974483  # the double nearest pi/4, below it


def answer(total, *steps):
    return f"{len(steps)} {total}\n" + "".join(f"{step}\n" for step in steps) if steps else "0 0\n"


def golden(name, text, default, **outputs):
    """(group, case) for every group: the output `default` unless the group is named with its own."""
    return [(group, Case(name, text, outputs.get(group, default))) for group in GROUPS]


# s at the origin with the sides (5, 3) and (5, -3) of the first step to v = (10, 0): vertices 1..4.
FAN = [(0, 0), (10, 0), (5, 3), (5, -3)]
FAN_SEGMENTS = [(1, 2), (1, 3), (1, 4)]

EX1 = instance_text([(0, 0), (10, 0), (5, 2), (5, -2)], [(1, 2), (1, 3), (1, 4)])
EX2 = instance_text([(0, 0), (10, 0), (5, 2), (5, -2), (20, 0), (15, 2), (15, -2)],
                    [(1, 2), (1, 3), (1, 4), (2, 5), (2, 6), (2, 7)])
# A zero-length out-edge of s between the step 1->2 and its only ccw candidate 3.
ZERO_BETWEEN = [(0, 0), (2, 10), (-1, 5), (3, 4)], [(1, 2), (1, 3), (1, 4)]
# A self-loop at 2 standing first in out[2].
LOOP_FIRST = ([(0, 0), (10, 0), (5, 2), (5, -2), (20, 2), (15, 3), (15, 0)],
              [(1, 2), (1, 3), (1, 4), (2, 5), (2, 6), (2, 7)])
# A self-loop at s standing first in out[s], before three edges into the left half-plane.
LOOP_LEFT = [(0, 0), (-10, 0), (-5, -2), (-5, 2)], [(1, 2), (1, 3), (1, 4)]
# The zero-length figure of the reference: a self-loop at 2 between the step 2->3 and its ccw side 4.
ZERO_FAN = ([(0, 0), (0, 10), (1, 20), (-1, 18), (3, 17), (-2, 8), (2, 8)],
            [(1, 2), (1, 6), (1, 7), (2, 3), (2, 4), (2, 5)])
# At v = 2: the step to 5 = (30, 0) with ccw candidates at 11 and 31 degrees (8 shorter, 9 later) and
# cw candidates at -31 and -11 degrees (6 shorter, 7 later).
LAST_CANDIDATE = instance_text(FAN + [(30, 0), (20, -6), (25, -3), (20, 2), (20, 6)],
                               FAN_SEGMENTS + [(2, 5), (2, 6), (2, 7), (2, 8), (2, 9)])
# At s: the step 2 at alpha 169.7 degrees with ccw candidates 3 (alpha 174.8, after it in out[s])
# and 4 (alpha -168.7, first in out[s], shorter), and the cw candidate 5.
ROOT_JUMP = instance_text([(0, 0), (-2, -11), (-1, -11), (2, -10), (-4, -10)], [(1, 2), (1, 3), (1, 4), (1, 5)])
# The step v->w exactly 45 degrees off the ray s->v (w = (20, 10)), or 42 degrees (w = (20, 9)).
def radial(w):
    return instance_text(FAN + [w, (14, 9), (19, 4)], FAN_SEGMENTS + [(2, 5), (2, 6), (2, 7)])
# s->2->5 then 5->8 turning exactly -45 degrees from 2->5 (34.5 degrees off the ray s->5).
TURN45 = ([(0, 0), (10, 0), (5, 3), (5, -3), (20, 4), (16, 6), (18, -2), (34, -2), (35, 4), (30, -6)],
          [(1, 2), (1, 3), (1, 4), (2, 5), (2, 6), (2, 7), (5, 8), (5, 9), (5, 10)])
# At v: the steps to 5 = (20, 1) and 6 = (20, -1) of equal cost, both with the sides 7 and 8.
EQUAL_COST = instance_text(FAN + [(20, 1), (20, -1), (17, 4), (17, -4)],
                           FAN_SEGMENTS + [(2, 5), (2, 6), (2, 7), (2, 8)])
# s, v = (0, 10); out[v]: x = (0, 15) straight ahead and shorter, w = (0, 20), y = (-3, 16).
COLLINEAR = [(0, 0), (0, 10), (-3, 5), (3, 5), (0, 20), (0, 15), (-3, 16)], [(1, 2), (1, 3), (1, 4), (2, 5), (2, 6), (2, 7)]
# At v: the step to 5 = (20, 0) with cw candidates 6 (-7 degrees) and 7 (-30 degrees) and ccw
# candidates 8 (30 degrees) and 9 (7 degrees), all of squared length 65.
EQUAL_SIDES = instance_text(FAN + [(20, 0), (18, -1), (17, -4), (17, 4), (18, 1)],
                            FAN_SEGMENTS + [(2, 5), (2, 6), (2, 7), (2, 8), (2, 9)])
# At v: the step to 5 = (40, 24), 38.7 degrees off the ray; 6 points back from v (theta 152.6 from
# the step) and 7 lies 60.5 degrees clockwise of it, 8 22.3 degrees counter-clockwise.
FAR_BEHIND = instance_text(FAN + [(40, 24), (-10, -4), (30, -8), (15, 9)],
                           FAN_SEGMENTS + [(2, 5), (2, 6), (2, 7), (2, 8)])
# s->2->5, then 5->8 turning 31 degrees from 2->5 but 48 degrees off the ray s->5.
RADIAL_NOT_TURN = instance_text([(0, 0), (10, 0), (5, 3), (5, -3), (20, 8), (14, 8), (19, 2), (24, 19), (20, 18),
                                 (27, 16)],
                                [(1, 2), (1, 3), (1, 4), (2, 5), (2, 6), (2, 7), (5, 8), (5, 9), (5, 10)])
# Coordinates near 10^9: the last step turns (below: points off the ray) a hair under 45 degrees,
# dot = cross + 1 ~ 2.4e16 (1.3e16), so the exact tests pass it while both products round to one
# double and the floating angle is exactly 0.7853981633974483, outside the window.
HAIR_TURN = instance_text([(0, 0), (100000000, 173205081), (287938524, 241609110), (359052511, 394113548),
                           (27783708, 157569241), (122567111, 102846018), (222567111, 276051099),
                           (260000000, 173205081), (299671083, 375712879), (383126427, 336797013)],
                          [(1, 2), (2, 3), (3, 4), (1, 5), (1, 6), (2, 7), (2, 8), (3, 9), (3, 10)])
HAIR_RADIAL = instance_text([(0, 0), (259807621, 150000000), (275294602, 207798200), (154269026, 183850666),
                             (236353861, 41675563), (255635503, 197687521), (287264541, 189212546)],
                            [(1, 2), (2, 3), (1, 4), (1, 5), (2, 6), (2, 7)])
# Sides exactly as long as the step (or one unit shorter), at s and at v.
def equal_length_at_s(y):
    return instance_text([(0, 0), (10, 0), (8, y), (8, -y)], [(1, 2), (1, 3), (1, 4)])
def equal_length_at_v(y):
    return instance_text(FAN + [(20, 0), (18, y), (18, -y)], FAN_SEGMENTS + [(2, 5), (2, 6), (2, 7)])
# At s: A = 2 (alpha -170.5), B = 3 (same direction, longer), C = 4 (21.5 degrees ccw of A), G = 5
# (20.8 degrees cw of A); A continues to 6 with the sides 7 and 8.
LOOK_AHEAD = instance_text([(0, 0), (1, -6), (2, -12), (3, -5), (-1, -5), (3, -18), (5, -17), (1, -18)],
                           [(1, 2), (1, 3), (1, 4), (1, 5), (2, 6), (2, 7), (2, 8)])


def with_segments(figure, *extra):
    points, segments = figure
    return instance_text(points, segments + list(extra))


def mirrored(text):
    """The figure reflected in the x axis: ccw and cw sides trade places."""
    tokens = text.split()
    n = int(tokens[0])
    for i in range(n):
        tokens[4 + 2 * i] = str(-int(tokens[4 + 2 * i]))
    return " ".join(tokens) + "\n"


GOLDEN = (
    golden("one step", EX1, answer(100, "3 2 4"))
    + golden("two steps straight on", EX2, answer(200, "3 2 4", "6 5 7"))
    + golden("repeated segments", with_segments(([(0, 0), (10, 0), (5, 2), (5, -2), (20, 0), (15, 2), (15, -2)],
                                                 [(1, 2), (1, 3), (1, 4), (2, 5), (2, 6), (2, 7)]), (2, 6), (1, 3), (2, 5)),
             answer(200, "3 2 4", "6 5 7"))
    + golden("zero-length edge at s between the step and its ccw side", with_segments(ZERO_BETWEEN, (1, 1)),
             answer(104, "3 2 4"), minqueue=answer(0), setwindow=answer(0), rangemin=answer(0))
    + golden("the same without the zero-length edge", with_segments(ZERO_BETWEEN), answer(104, "3 2 4"))
    + golden("self-loop first in out[v]", with_segments(LOOP_FIRST, (2, 2)), answer(204, "3 2 4", "6 5 7"),
             float=answer(100, "3 2 4"), rangemin=answer(204, "3 2 4", "6 5 2"))
    + golden("the same without the self-loop", with_segments(LOOP_FIRST), answer(204, "3 2 4", "6 5 7"))
    + golden("self-loop first in out[s]", with_segments(LOOP_LEFT, (1, 1)), answer(100, "3 2 4"),
             float=answer(0), rangemin=answer(100, "3 2 1"))
    + golden("the same without the self-loop at s", with_segments(LOOP_LEFT), answer(100, "3 2 4"))
    + golden("zero-length fan", with_segments(ZERO_FAN), answer(201, "6 2 7", "4 3 5"))
    + golden("zero-length fan with the segment 2 2", with_segments(ZERO_FAN, (2, 2)), answer(201, "6 2 7", "4 3 5"),
             minqueue=answer(100, "6 2 7"), setwindow=answer(100, "6 2 7"), rangemin=answer(201, "6 2 7", "2 3 5"))
    + golden("zero-length fan with the segment 3 3", with_segments(ZERO_FAN, (3, 3)), answer(201, "6 2 7", "4 3 5"))
    + golden("last candidates at v", LAST_CANDIDATE, answer(500, "3 2 4", "8 5 6"),
             sidescan=answer(500, "3 2 4", "9 5 7"), fullscan=answer(500, "3 2 4", "9 5 7"))
    + golden("last candidate at s across the jump of alpha", ROOT_JUMP, answer(125, "4 2 5"),
             sidescan=answer(125, "3 2 5"), fullscan=answer(125, "3 2 5"))
    + golden("step exactly 45 degrees off the ray", radial((20, 10)), answer(100, "3 2 4"))
    + golden("step 42 degrees off the ray", radial((20, 9)), answer(281, "3 2 4", "6 5 7"))
    + golden("continuation turning exactly -45 degrees", with_segments(TURN45), answer(216, "3 2 4", "6 5 7"))
    + golden("continuation turning exactly +45 degrees", mirrored(with_segments(TURN45)), answer(216, "4 2 3", "7 5 6"))
    + golden("continuation passing the turn test but not the radial test", RADIAL_NOT_TURN, answer(264, "3 2 4", "6 5 7"))
    + golden("turn a hair under 45 degrees", HAIR_TURN, answer(108314802827679991, "5 2 6", "7 3 8", "9 4 10"),
             float=answer(80000000070947978, "5 2 6", "7 3 8"), rangemin=answer(80000000070947978, "5 2 6", "7 3 8"))
    + golden("step a hair under 45 degrees off the ray", HAIR_RADIAL, answer(89999999929679641, "4 2 5"),
             sidescan=answer(93580478433414002, "4 2 5", "6 3 7"), fullscan=answer(93580478433414002, "4 2 5", "6 3 7"))
    + golden("candidate exactly 45 degrees from the step", instance_text([(0, 0), (10, 0), (5, 5), (5, -2)],
                                                                          [(1, 2), (1, 3), (1, 4)]), answer(0))
    + golden("two continuations of equal cost", EQUAL_COST, answer(201, "3 2 4", "7 6 8"))
    + golden("side straight ahead of the step", with_segments(COLLINEAR), answer(100, "3 2 4"),
             rangemin=answer(200, "3 2 4", "7 5 6"))
    + golden("zero-length side", with_segments((COLLINEAR[0] + [(0, 10)], COLLINEAR[1]), (2, 8)), answer(100, "3 2 4"),
             rangemin=answer(200, "3 2 4", "7 5 8"))
    + golden("equally long sides", EQUAL_SIDES, answer(200, "3 2 4", "8 5 6"), rangemin=answer(200, "3 2 4", "9 5 7"))
    + golden("sides as long as the step at s", equal_length_at_s(6), answer(100, "3 2 4"), rangemin=answer(0))
    + golden("sides shorter than the step at s", equal_length_at_s(5), answer(100, "3 2 4"))
    + golden("sides as long as the step at v", equal_length_at_v(6), answer(200, "3 2 4", "6 5 7"),
             rangemin=answer(100, "3 2 4"))
    + golden("sides shorter than the step at v", equal_length_at_v(5), answer(200, "3 2 4", "6 5 7"))
    + golden("two first steps of equal total", instance_text([(0, 0), (10, 1), (10, -1), (7, 4), (7, -4)],
                                                            [(1, 2), (1, 3), (1, 4), (1, 5)]), answer(101, "4 3 5"))
    + golden("cw range from an edge far behind the step", FAR_BEHIND, answer(100, "3 2 4"),
             rangemin=answer(1576, "3 2 4", "8 5 6"))
    + golden("root look-ahead figure alone", instance_text([(0, 0), (1, -6), (2, -12), (3, -5), (-1, -5)],
                                                          [(1, 2), (1, 3), (1, 4), (1, 5)]), answer(148, "4 3 5"))
    + golden("root look-ahead at an edge in the step's direction", LOOK_AHEAD, answer(185, "4 2 5", "7 6 8"),
             rangemin=answer(148, "4 3 5"))
)


def sorted_out(inst, out, v):
    """out[v] in the programs' order: ascending (alpha, squared length, target), alpha in doubles."""
    P, S = inst.points, inst.points[inst.s]
    def alpha(w):
        if v == inst.s:
            return math.atan2(float(S[0] - P[w][0]), float(P[w][1] - S[1]))
        ray, step = sub(P[v], S), sub(P[w], P[v])
        return math.atan2(float(cross(ray, step)), float(dot(ray, step)))
    return sorted(out[v], key=lambda w: (alpha(w), sq(P[w], P[v]), w)), alpha


def last_sides(inst, out, v, w):
    """The side scan's rule: the last candidate on each side in sorted out[v] order."""
    P = inst.points
    step = sub(P[w], P[v])
    ccw = cw = None
    for c in sorted_out(inst, out, v)[0]:
        e = sub(P[c], P[v])
        if dot(e, e) > dot(step, step):
            continue
        x, d = cross(step, e), dot(step, e)
        if 0 < x < d:
            ccw = c
        if x < 0 and -x < d:
            cw = c
    return ccw, cw


def check_scan(inst, output):
    """A side-scan program: the model's best fork chain, with the last candidates as sides."""
    problems = check_answer(inst, output, sides_rule="any")
    answer_, _ = parse_answer(output)
    if problems or not answer_[0]:
        return problems
    out = forward_edges(inst)
    chain = [inst.s] + [end for _, end, _ in answer_[2]]
    for i, (ccw, end, cw) in enumerate(answer_[2]):
        want = last_sides(inst, out, chain[i], end)
        if (ccw, cw) != want:
            problems.append(f"step {i + 1}: sides {ccw + 1}, {cw + 1}, the last candidates are "
                            f"{want[0] + 1}, {want[1] + 1}")
    return problems


def check_rangemin(inst, output):
    """forkchain-rangemin's structure: forward steps passing the radial and turn tests, sides strictly
    shorter than their step, at s within 45 degrees on their side (or a zero-length cw side), at
    v != s out-edges standing before (cw) and after (ccw) a copy of the step in sorted out[v], and
    the total their sum."""
    answer_, error = parse_answer(output)
    if error:
        return [error]
    count, total, steps = answer_
    if count == 0:
        return [] if total == 0 else [f"empty answer with total {total}"]
    P, out, problems = inst.points, forward_edges(inst), []
    chain = [inst.s] + [end for _, end, _ in steps]
    if any(not 0 <= x < inst.n for step in steps for x in step):
        return [f"vertex outside 1..{inst.n}"]
    for i, (ccw, end, cw) in enumerate(steps):
        v, w, where = chain[i], chain[i + 1], f"step {i + 1}"
        if w not in out[v]:
            problems.append(f"{where}: {v + 1}->{w + 1} is no forward edge")
            continue
        order, alpha = sorted_out(inst, out, v)
        length = sq(P[w], P[v])
        if not (sq(P[ccw], P[v]) < length and sq(P[cw], P[v]) < length):
            problems.append(f"{where}: a side is not strictly shorter than the step")
        if ccw not in out[v] or cw not in out[v]:
            problems.append(f"{where}: a side is no out-edge of {v + 1}")
        elif i == 0:
            # The root's cw window is trimmed at its front only, so a zero-length out-edge of s that
            # joined it through the direction group behind a valid front stays there as a side.
            step = sub(P[w], P[v])
            theta = [math.atan2(float(cross(step, e)), float(dot(step, e))) for e in (sub(P[ccw], P[v]), sub(P[cw], P[v]))]
            if not (0 < theta[0] < C and (-C < theta[1] < 0 or P[cw] == P[v])):
                problems.append(f"{where}: sides {ccw + 1}, {cw + 1} are not within 45 degrees on their sides")
        else:
            if not abs(alpha(w)) < C:
                problems.append(f"{where}: fails the radial test")
            if not turn_ok(inst, chain[i - 1], v, w):
                problems.append(f"{where}: fails the turn test")
            at = [k for k, x in enumerate(order) if x == w]
            if not any(cw in order[:k] and ccw in order[k + 1:] for k in at):
                problems.append(f"{where}: sides {ccw + 1}, {cw + 1} are not before and after the step in out[{v + 1}]")
    steps_total = sum(sq(P[a], P[b]) for a, b in zip(chain, chain[1:]))
    if total != steps_total:
        problems.append(f"total {total}, but the steps sum to {steps_total}")
    return problems


def model_checks(checker, programs, check, count, seed, name, **options):
    """Runs programs on generated inputs and reports what check(inst, output) finds."""
    rng = random.Random(seed)
    inputs = [random_input(rng, **options) for _ in range(count)]
    jobs = [(p, i, data, checker.pool.submit(run, p, data)) for i, data in enumerate(inputs) for p in programs]
    for program, i, data, job in jobs:
        got = job.result()
        problems = [f"status {got.status}: {got.stderr!r}"] if got.status else check(parse_instance(data), got.stdout)
        checker.check(not problems, f"{program}: {name} seed {seed} #{i}", f"input {data!r}\n" + "\n".join(problems))


def same_totals(checker, programs, generate, count, seed):
    """The side-scan programs reach forkchain-minqueue's total wherever no segment has length zero.
    Every program must end with status 0 and a well-formed answer, so that failing runs never agree."""
    rng = random.Random(seed)
    inputs = [generate(rng) for _ in range(count)]
    everyone = [REFERENCE] + programs
    jobs = [(i, data, [checker.pool.submit(run, p, data) for p in everyone]) for i, data in enumerate(inputs)]
    for i, data, runs in jobs:
        totals, problems = [], []
        for program, job in zip(everyone, runs):
            got = job.result()
            answer_, error = parse_answer(got.stdout)
            if got.status or error:
                problems.append(f"{program}: status {got.status}, {error or 'well-formed'}, stderr {got.stderr!r}")
            totals.append(answer_[1] if answer_ else None)
        checker.check(not problems and len(set(totals)) == 1, f"totals seed {seed} #{i}",
                      f"input {data!r}\n" + "\n".join(problems + [", ".join(f"{p} {t}" for p, t in zip(everyone, totals))]))


def main():
    checker = Checker()
    for group, programs in GROUPS.items():
        checker.golden(programs, [case for g, case in GOLDEN if g == group])
    checker.golden(VARIANTS, model_cases())
    for program in VARIANTS:
        checker.golden([program], bad_input_cases(program))

    count, seed = int(250 * scale_from_env()), seed_from_env(3)
    zero = lambda rng: random_input(rng, zero_length=True)
    plain = lambda rng: random_input(rng)
    checker.agreement([REFERENCE, "forkchain-setwindow"], zero, count, seed, "setwindow as minqueue")
    checker.agreement([REFERENCE, "forkchain-float-turn"], plain, count, seed + 1, "float-turn as minqueue")
    for twins in (GROUPS["sidescan"], GROUPS["fullscan"]):
        checker.agreement(twins, zero, count, seed + 2, "twins")
    # Larger graphs, beyond what the enumerating model can check, for the byte agreements.
    large = lambda rng: random_input(rng, max_n=40, max_m=160, zero_length=rng.random() < 0.5)
    large_plain = lambda rng: random_input(rng, max_n=40, max_m=160)
    checker.agreement([REFERENCE, "forkchain-setwindow"], large, count // 2, seed + 6, "setwindow as minqueue, large")
    checker.agreement([REFERENCE, "forkchain-float-turn"], large_plain, count // 2, seed + 7, "float-turn as minqueue, large")
    for twins in (GROUPS["sidescan"], GROUPS["fullscan"]):
        checker.agreement(twins, large, count // 2, seed + 8, "twins, large")
    scans = GROUPS["sidescan"][:1] + GROUPS["fullscan"][:1]
    same_totals(checker, scans, plain, count, seed + 3)
    same_totals(checker, scans, large_plain, count // 2, seed + 9)
    model_checks(checker, scans, check_scan, count, seed + 4, "side scan model", zero_length=True)
    # With zero-length edges float-turn still writes a fork chain with the shortest sides (a zero-length
    # edge is in neither window), though not always the best one.
    model_checks(checker, ["forkchain-float-turn"], lambda inst, out: check_answer(inst, out, optimal=False),
                 count, seed + 10, "float-turn chain", zero_length=True)
    model_checks(checker, ["forkchain-rangemin"], check_rangemin, 2 * count, seed + 5, "rangemin structure",
                 zero_length=True)
    return checker.finish()


if __name__ == "__main__":
    sys.exit(main())
