"""forkchain-minqueue: one- and two-step figures, ties, zero-length segments, bad input, and random
instances checked against the model (every fork chain enumerated)."""

import sys

from chain_text import instance_text
from harness import Case, Checker, scale_from_env, seed_from_env
import farthest_first_model as model

PROGRAMS = ["forkchain-minqueue"]


ONE_STEP = [(0, 0), (10, 0), (5, 2), (5, -2)]
TWO_STEPS = ONE_STEP + [(20, 0), (15, 2), (15, -2)]
FAN_POINTS = [(0, 0), (0, 10), (1, 20), (-1, 18), (3, 17), (-2, 8), (2, 8)]
FAN = [(1, 2), (1, 6), (1, 7), (2, 3), (2, 4), (2, 5)]
UP = [(0, 0), (2, 10), (-1, 5), (3, 4)]
LEFT = [(0, 0), (-10, 0), (-5, -2), (-5, 2)]
SHIFTED = [(0, 0), (10, 0), (5, 2), (5, -2), (20, 2), (15, 3), (15, 0)]
SHIFTED_SEGMENTS = [(1, 2), (1, 3), (1, 4), (2, 5), (2, 6), (2, 7)]

# Two chains of equal cost from v = 2: v->6 turns clockwise, v->5 counter-clockwise, both 109 long.
TIED_CONTINUATIONS = [(0, 0), (10, 0), (8, 1), (8, -1), (20, 3), (20, -3), (15, 0), (15, 4), (15, -4)]
# Four first steps of total 100 around s (right, up, left, down) with their sides 8 away.
COMPASS = [(0, 0), (0, -10), (1, -8), (-1, -8), (-10, 0), (-8, -1), (-8, 1), (0, 10), (-1, 8), (1, 8),
           (10, 0), (8, 1), (8, -1)]


# s -> 2 -> 3 along (10, 0) then (10, 3), each with its sides; third_step adds 3 -> 8 with the sides 9, 10.
BENT = [(0, 0), (10, 0), (20, 3), (8, 1), (8, -1), (15, 3), (15, -1)]
BENT_SEGMENTS = [(1, 2), (1, 4), (1, 5), (2, 3), (2, 6), (2, 7)]


def third_step(step, ccw, cw):
    moved = [(20 + x, 3 + y) for x, y in (step, ccw, cw)]
    return instance_text(BENT + moved, BENT_SEGMENTS + [(3, 8), (3, 9), (3, 10)])


def star(*groups):
    return [(1, v) for group in groups for v in group]


GOLDEN = [
    Case("one step", instance_text(ONE_STEP, [(1, 2), (1, 3), (1, 4)]), "1 100\n3 2 4\n"),
    Case("one step, segments named from the far end", instance_text(ONE_STEP, [(2, 1), (3, 1), (4, 1)]),
         "1 100\n3 2 4\n"),
    Case("two steps straight on", instance_text(TWO_STEPS, [(1, 2), (1, 3), (1, 4), (2, 5), (2, 6), (2, 7)]),
         "2 200\n3 2 4\n6 5 7\n"),
    Case("fan of two steps", instance_text(FAN_POINTS, FAN), "2 201\n6 2 7\n4 3 5\n"),
    Case("a self-loop at v interrupts its sweep", instance_text(FAN_POINTS, FAN + [(2, 2)]), "1 100\n6 2 7\n"),
    Case("a self-loop at the last vertex changes nothing", instance_text(FAN_POINTS, FAN + [(3, 3)]),
         "2 201\n6 2 7\n4 3 5\n"),
    Case("step up with its sides", instance_text(UP, [(1, 2), (1, 3), (1, 4)]), "1 104\n3 2 4\n"),
    Case("a self-loop at s stops the ccw look-ahead", instance_text(UP, [(1, 2), (1, 3), (1, 4), (1, 1)]), "0 0\n"),
    Case("step left", instance_text(LEFT, [(1, 2), (1, 3), (1, 4)]), "1 100\n3 2 4\n"),
    Case("a self-loop at s before the left half-plane", instance_text(LEFT, [(1, 2), (1, 3), (1, 4), (1, 1)]),
         "1 100\n3 2 4\n"),
    Case("shifted second step", instance_text(SHIFTED, SHIFTED_SEGMENTS), "2 204\n3 2 4\n6 5 7\n"),
    Case("shifted second step, self-loop first in out[2]", instance_text(SHIFTED, SHIFTED_SEGMENTS + [(2, 2)]),
         "2 204\n3 2 4\n6 5 7\n"),
    Case("m = 0", "3 0 2\n0 0\n1 1\n2 2\n", "0 0\n"),
    Case("no fork at s", instance_text(ONE_STEP, [(1, 2), (1, 3)]), "0 0\n"),
    Case("the shorter of two ccw candidates",
         instance_text([(0, 0), (10, 0), (3, 1), (2, 1), (3, -1)], [(1, 2), (1, 3), (1, 4), (1, 5)]), "1 100\n4 2 5\n"),
    Case("equally long ccw candidates: the smaller vertex",
         instance_text([(0, 0), (10, 0), (7, 4), (8, 1), (8, -1)], [(1, 2), (1, 4), (1, 3), (1, 5)]), "1 100\n3 2 5\n"),
    Case("a side one longer than the step",
         instance_text([(0, 0), (5, 0), (4, 3), (5, -1)], [(1, 2), (1, 3), (1, 4)]), "0 0\n"),
    Case("sides exactly as long, inside 45 degrees",
         instance_text([(0, 0), (5, 0), (4, 3), (4, -3)], [(1, 2), (1, 3), (1, 4)]), "1 25\n3 2 4\n"),
    Case("a side exactly 45 degrees off",
         instance_text([(0, 0), (10, 0), (5, 5), (5, -4)], [(1, 2), (1, 3), (1, 4)]), "0 0\n"),
    Case("collinear candidates are no sides",
         instance_text([(0, 0), (10, 0), (5, 0), (-5, 0), (5, -4)], [(1, 2), (1, 3), (1, 4), (1, 5)]), "0 0\n"),
    Case("equal continuations: the earlier in out[v]",
         instance_text(TIED_CONTINUATIONS, [(1, 2), (1, 3), (1, 4), (2, 5), (2, 6), (2, 7), (2, 8), (2, 9)]),
         "2 209\n3 2 4\n7 6 9\n"),
    Case("equal root steps: the first counter-clockwise from straight down",
         instance_text(COMPASS, star(range(2, 14))), "1 100\n12 11 13\n"),
    Case("equal root steps, down and left: left, down comes last",
         instance_text(COMPASS, star(range(2, 8))), "1 100\n6 5 7\n"),
    Case("a step straight down, its ccw side across the jump of alpha",
         instance_text(COMPASS[:4], star(range(2, 5))), "1 100\n3 2 4\n"),
    Case("the first step, its cw side at the end of out[s]",
         instance_text([(0, 0), (2, -10), (3, -8), (-1, -9)], star(range(2, 5))), "1 104\n3 2 4\n"),
    # The third step turns from the second and leaves the ray s -> 3 at different angles.
    Case("a turn of exactly -45 degrees is not taken", third_step((13, -7), (5, -1), (3, -4)), "2 209\n4 2 5\n6 3 7\n"),
    Case("a turn just inside -45 degrees", third_step((13, -6), (5, -1), (3, -4)), "3 414\n4 2 5\n6 3 7\n9 8 10\n"),
    Case("exactly 45 degrees off the ray from s: no state", third_step((17, 23), (2, 5), (5, 4)),
         "2 209\n4 2 5\n6 3 7\n"),
    Case("just inside 45 degrees off the ray", third_step((17, 22), (2, 5), (5, 4)), "3 982\n4 2 5\n6 3 7\n9 8 10\n"),
    Case("a repeated segment repeats nothing",
         instance_text(TWO_STEPS, [(1, 2), (1, 3), (1, 3), (1, 4), (2, 1), (2, 5), (2, 6), (2, 7), (2, 6)]),
         "2 200\n3 2 4\n6 5 7\n"),
    Case("a vertex at the point of s",
         instance_text(ONE_STEP + [(0, 0)], [(1, 2), (1, 3), (1, 4), (5, 2), (5, 3), (5, 4)]), "1 100\n3 2 4\n"),
    Case("start vertex not first",
         instance_text([(5, 2), (10, 0), (0, 0), (5, -2)], [(3, 2), (3, 1), (3, 4)], s=3), "1 100\n1 2 4\n"),
]


def main():
    checker = Checker()
    checker.golden(PROGRAMS, GOLDEN + model.model_cases() + model.bad_input_cases(PROGRAMS[0]))
    scale = scale_from_env()
    model.check_against_model(checker, PROGRAMS, int(2000 * scale), seed_from_env(1))
    # With zero-length segments the sweep can stop early: the answer stays a valid fork chain.
    model.check_against_model(checker, PROGRAMS, int(300 * scale), seed_from_env(2), zero_length=True,
                              sides_rule="any", optimal=False, name="zero-length")
    return checker.finish()


if __name__ == "__main__":
    sys.exit(main())
