"""The step-graph fork chain programs (forkchain-toposort, -toposort-longdouble, -pairwise,
-exhaustive): small figures and edge cases as golden tables, per program where the rules differ,
and bad input."""

import sys

from harness import Case, Checker
from chain_text import instance_text

TOPOSORT = ["forkchain-toposort", "forkchain-toposort-longdouble"]
PAIRWISE = ["forkchain-pairwise"]
EXHAUSTIVE = ["forkchain-exhaustive"]
ALL = TOPOSORT + PAIRWISE + EXHAUSTIVE

FAN = [(0, 0), (10, 0), (5, 2), (5, -2)]
FAN_SEGMENTS = [(1, 2), (1, 3), (1, 4)]
STRAIGHT = FAN + [(20, 0), (15, 2), (15, -2)]
STRAIGHT_SEGMENTS = FAN_SEGMENTS + [(2, 5), (2, 6), (2, 7)]
SHORT_FAN = [(0, 0), (10, 0), (3, 2), (3, -2)]
WIDE = [(-1000000000, 0), (1000000000, 0)]
# s -> 2 with sides 3 and 4, then two continuations of equal total from 2, to 5 and to 6.
TIE = SHORT_FAN + [(18, -1), (17, -4), (15, 3), (12, -5)]
# Two points of a segment away from s, each with a fork towards the other: a cycle of steps.
CYCLE = [(0, 0), (10, 0), (20, 0), (15, 3), (15, -3)]
CYCLE_SEGMENTS = [(2, 3), (2, 4), (2, 5), (3, 4), (3, 5)]
ZIGZAG = """13 12 1 -1000000000 0 999000000 -200000 -499000000 200000 998000000 -400000
-498000000 400000 -44633949 295424624 -44693082 -295615787 899000002 -181646 900998651 19693102
-399000006 166609 -401001313 -19706213 898000011 -353222 900003980 19519340
1 2 2 3 3 4 4 5 1 6 1 7 2 8 2 9 3 10 3 11 4 12 4 13
"""

EMPTY = "0 0\n"


NEAR_TWO_PI = instance_text([(0, 0), (903413245, -899891441), (1747497, -894787988), (531239246, -278899379)],
                            [(1, 2), (1, 3), (1, 4)])


def laps(steps):
    """A chain that circles s: s on a circle of radius 10^9 about the origin, steps along a regular
    9-gon (turns of 40 degrees, 20 degrees at s), lap after lap through vertices at s's point,
    where the radial angle is undefined and passes. Each step has sides at half its length, 20 or
    10 degrees off. Vertex 1 + k is the end of step k; its sides are 2k + steps and 2k + steps + 1.
    Returns the instance and its answer."""
    ring = [(0, -1000000000), (642787610, -766044443), (984807753, -173648178), (866025404, 500000000),
            (342020143, 939692621), (-342020143, 939692621), (-866025404, 500000000),
            (-984807753, -173648178), (-642787610, -766044443)]
    sides = [(262002630, -780153689), (342020143, -1000000000), (702178785, -429220354),
             (904790240, -546198133), (813797681, 122549955), (984807753, 168371965), (544631599, 616977778),
             (695015332, 796198133), (20626338, 822714843), (5196054, 999083796), (-513030215, 643494488),
             (-663413948, 822714843), (-806634229, 163175911), (-983003182, 178606195),
             (-722805123, -393494488), (-925416578, -510472267), (-300767467, -766044443),
             (-380784980, -985890754)]
    points = [ring[k % 9] for k in range(steps + 1)]
    segments = []
    for k in range(1, steps + 1):
        points += sides[2 * ((k - 1) % 9):2 * ((k - 1) % 9) + 2]
        segments += [(k, k + 1), (k, 2 * k + steps), (k, 2 * k + steps + 1)]
    total = sum((points[k][0] - points[k - 1][0]) ** 2 + (points[k][1] - points[k - 1][1]) ** 2
                for k in range(1, steps + 1))
    answer = f"{steps} {total}\n" + "".join(f"{2 * k + steps} {k + 1} {2 * k + steps + 1}\n" for k in range(1, steps + 1))
    return instance_text(points, segments), answer

GOLDEN = {
    tuple(ALL): [
        Case("fan: one step with both sides", instance_text(FAN, FAN_SEGMENTS), "1 100\n3 2 4\n"),
        Case("straight on along the ray", instance_text(STRAIGHT, STRAIGHT_SEGMENTS), "2 200\n3 2 4\n6 5 7\n"),
        Case("shorter fan", instance_text(SHORT_FAN, FAN_SEGMENTS), "1 100\n3 2 4\n"),
        Case("nothing after the last segment is read", instance_text(FAN, FAN_SEGMENTS) + "junk -", "1 100\n3 2 4\n"),
        Case("m = 0", "1 0 1\n5 5\n", EMPTY),
        Case("n = 1 with a loop", "1 1 1\n0 0\n1 1\n", EMPTY),
        Case("start with one segment", instance_text([(0, 0), (5, 0)], [(1, 2)]), EMPTY),
        Case("start with two segments", instance_text(SHORT_FAN, [(1, 2), (1, 3)]), EMPTY),
        Case("sides exactly 45 degrees off", instance_text([(0, 0), (10, 0), (5, 5), (5, -5)], FAN_SEGMENTS), EMPTY),
        Case("sides collinear with the step", instance_text([(0, 0), (10, 0), (5, 0), (-5, 0)], FAN_SEGMENTS), EMPTY),
        Case("start not the first vertex",
             instance_text([(10, 0), (0, 0), (3, 2), (3, -2)], [(2, 1), (3, 2), (2, 4)], 2),
             "1 100\n3 1 4\n"),
    ],
    tuple(TOPOSORT + PAIRWISE): [
        Case("sides as long as the step", instance_text([(0, 0), (10, 0), (8, 6), (8, -6)], FAN_SEGMENTS),
             "1 100\n3 2 4\n"),
    ],
    tuple(TOPOSORT): [
        Case("the shorter of two ccw sides",
             instance_text(SHORT_FAN + [(2, 1)], [(1, 2), (1, 5), (1, 3), (1, 4)]), "1 100\n5 2 4\n"),
        Case("equal lengths: the side farthest from the step",
             instance_text([(0, 0), (10, 0), (8, 1), (7, 4), (8, -1), (7, -4)],
                           [(1, 2), (1, 4), (1, 3), (1, 6), (1, 5)]),
             "1 100\n4 2 6\n"),
        Case("a zero-length segment is a cw side in the x direction",
             instance_text([(0, 0), (10, 5), (5, 5)], [(1, 2), (1, 3), (1, 1)]), "1 125\n3 2 1\n"),
        Case("equal continuations: the greater index",
             instance_text(TIE, FAN_SEGMENTS + [(2, 5), (2, 6), (2, 7), (2, 8)]), "2 165\n3 2 4\n5 6 8\n"),
        Case("equal continuations: the greater index, other order",
             instance_text(TIE, FAN_SEGMENTS + [(2, 6), (2, 5), (2, 7), (2, 8)]), "2 165\n3 2 4\n7 5 6\n"),
        Case("a turn of 63 degrees leaves the radial cone",
             instance_text(SHORT_FAN + [(15, 10), (15, 5), (10, 5)], FAN_SEGMENTS + [(2, 5), (2, 6), (2, 7)]),
             "1 100\n3 2 4\n"),
        Case("a step into a fork cycle of the pairwise rules",
             instance_text(CYCLE + [(6, 2), (6, -2)], CYCLE_SEGMENTS + [(1, 2), (1, 6), (1, 7)]),
             "2 200\n6 2 7\n4 3 5\n"),
    ],
    ("forkchain-toposort",): [
        Case("a side whose angle rounds apart under the two readings of 2 pi", NEAR_TWO_PI,
             "1 1625960096826486506\n4 2 3\n"),
        Case("sides between the two thresholds", instance_text(WIDE + [(0, 999999999), (0, -999999999)], FAN_SEGMENTS),
             "1 4000000000000000000\n3 2 4\n"),
        Case("sides 5e-10 off the step", instance_text(WIDE + [(999999999, 1), (999999999, -1)], FAN_SEGMENTS),
             "1 4000000000000000000\n3 2 4\n"),
    ],
    ("forkchain-toposort-longdouble",): [
        # dirAngle adds the extended 2 pi to the extended atan2 in one rounding; the double 2 pi
        # would give the side at 4 another angle and a chain of one step.
        Case("a side whose angle rounds apart under the two readings of 2 pi", NEAR_TWO_PI, EMPTY),
        Case("sides between the two thresholds", instance_text(WIDE + [(0, 999999999), (0, -999999999)], FAN_SEGMENTS),
             EMPTY),
        Case("sides 5e-10 off the step", instance_text(WIDE + [(999999999, 1), (999999999, -1)], FAN_SEGMENTS), EMPTY),
    ],
    tuple(PAIRWISE): [
        Case("the last of two ccw sides in list order",
             instance_text(SHORT_FAN + [(2, 1)], [(1, 2), (1, 5), (1, 3), (1, 4)]), "1 100\n3 2 4\n"),
        Case("the last of two ccw sides in list order, other order",
             instance_text(SHORT_FAN + [(2, 1)], [(1, 2), (1, 3), (1, 5), (1, 4)]), "1 100\n5 2 4\n"),
        Case("equal lengths: the last in list order",
             instance_text([(0, 0), (10, 0), (8, 1), (7, 4), (8, -1), (7, -4)],
                           [(1, 2), (1, 4), (1, 3), (1, 6), (1, 5)]),
             "1 100\n3 2 5\n"),
        Case("a zero-length segment is no side", instance_text([(0, 0), (10, 5), (5, 5)], [(1, 2), (1, 3), (1, 1)]),
             EMPTY),
        Case("a segment subtending 33.7 degrees at s continues",
             instance_text(SHORT_FAN + [(15, 10), (15, 5), (10, 5)], FAN_SEGMENTS + [(2, 5), (2, 6), (2, 7)]),
             "2 225\n3 2 4\n7 5 6\n"),
        Case("a cycle of steps away from s", instance_text(CYCLE, CYCLE_SEGMENTS), EMPTY),
        Case("a step into a cycle of steps ends there",
             instance_text(CYCLE + [(6, 2), (6, -2)], CYCLE_SEGMENTS + [(1, 2), (1, 6), (1, 7)]), "1 100\n6 2 7\n"),
        Case("a zig-zag total above 2^63 - 1", ZIGZAG,
             "4 10719031200000000000\n6 2 7\n8 3 9\n10 4 11\n12 5 13\n"),
    ],
    tuple(EXHAUSTIVE): [
        Case("sides as long as the step", instance_text([(0, 0), (10, 0), (8, 6), (8, -6)], FAN_SEGMENTS), EMPTY),
        Case("a collinear side candidate", instance_text([(0, 0), (2, 2), (1, 1), (2, 1)], FAN_SEGMENTS), EMPTY),
        Case("a zero-length segment is no side", instance_text([(0, 0), (10, 5), (5, 5)], [(1, 2), (1, 3), (1, 1)]),
             EMPTY),
        Case("a step into a fork cycle of the pairwise rules",
             instance_text(CYCLE + [(6, 2), (6, -2)], CYCLE_SEGMENTS + [(1, 2), (1, 6), (1, 7)]),
             "2 200\n6 2 7\n4 3 5\n"),
        Case("laps around s", *laps(9)),
        Case("laps around s past 2^63 - 1", *laps(20)),
    ],
}

LIMITS = "-1000000000..1000000000"
BAD = {
    tuple(ALL): [
        Case("empty input", "", "", 1, "n: input ends early"),
        Case("n is not a number", "x", "", 1, "n: the token is not a 32-bit signed integer"),
        Case("n = 0", "0 0 1\n", "", 1, "n = 0 must be at least 1"),
        Case("negative m", "2 -1 1\n", "", 1, "m = -1 must be at least 0"),
        Case("s above n", "2 0 3\n", "", 1, "s = 3 is outside 1..2"),
        Case("s = 0", "2 0 0\n", "", 1, "s = 0 is outside 1..2"),
        Case("points end early", "2 1 1\n0 0\n5\n", "", 1, "point 2: y: input ends early"),
        Case("segments end early", "2 1 1\n0 0\n5 5\n1\n", "", 1, "segment 1: b: input ends early"),
        Case("segment end above n", "2 2 1\n0 0\n5 5\n1 2\n1 3\n", "", 1, "segment 2: b = 3 is outside 1..2"),
        Case("segment end 0", "2 1 1\n0 0\n5 5\n0 2\n", "", 1, "segment 1: a = 0 is outside 1..2"),
        Case("x beyond 10^9", "2 0 1\n1000000001 0\n0 0\n", "", 1, f"point 1: x = 1000000001 is outside {LIMITS}"),
        Case("y below -10^9", "2 0 1\n0 0\n0 -1000000001\n", "", 1, f"point 2: y = -1000000001 is outside {LIMITS}"),
        Case("bad segment token", "2 1 1\n0 0\n5 5\n1 b\n", "", 1, "segment 1: b: the token is not a 32-bit signed integer"),
    ],
    tuple(TOPOSORT + PAIRWISE): [
        Case("bad coordinate token", "1 0 1\n5x 0\n", "", 1, "point 1: x: the token is not a 64-bit signed integer"),
        Case("coordinate beyond 32 bits", "1 0 1\n3000000000 0\n", "", 1, f"point 1: x = 3000000000 is outside {LIMITS}"),
    ],
    tuple(EXHAUSTIVE): [
        Case("bad coordinate token", "1 0 1\n5x 0\n", "", 1, "point 1: x: the token is not a 32-bit signed integer"),
        Case("coordinate beyond 32 bits", "1 0 1\n3000000000 0\n", "", 1,
             "point 1: x: the number is outside the range of a 32-bit signed integer"),
    ],
}


def main():
    checker = Checker()
    for table in (GOLDEN, BAD):
        for programs, cases in table.items():
            checker.golden(programs, cases)
    return checker.finish()


if __name__ == "__main__":
    sys.exit(main())
