"""divisorshift: golden cases, bad input, and an oracle that searches k directly with gcd."""

import math
import sys

from harness import Case, Checker, scale_from_env, seed_from_env

PROGRAMS = ["divisorshift"]


def least_shift(a, b):
    k = 0
    while b + k < 2 or math.gcd(a, b + k) == 1:
        k += 1
    return k


def instance(pairs):
    return f"{len(pairs)}\n" + "".join(f"{a} {b}\n" for a, b in pairs)


def answers(pairs):
    return "".join(f"{least_shift(a, b)}\n" for a, b in pairs)


EXAMPLES = [(7, 7), (2, 3), (4, 1), (6, 0), (6, -5), (5, 3), (9, 10)]

GOLDEN = [
    Case("seven pairs, in order", instance(EXAMPLES), "0\n1\n1\n2\n7\n2\n2\n"),
    Case("t = 0 writes nothing", "0\n", ""),
    Case("t = 0 ignores what follows", "0 junk", ""),
    Case("prime a needs b + k = a", "1\n101 1\n", "100\n"),
    Case("far below zero, a = 2", "1\n2 -1000000000\n", "1000000002\n"),
    Case("near the 64-bit top", "1\n2 9223372036854775806\n", "0\n"),
    Case("b at the 64-bit top, common factor", "1\n7 9223372036854775807\n", "0\n"),
]

BAD = [
    Case("negative t", "-1\n", "", 1, "t = -1 must be at least 0"),
    Case("a = 1 never ends", "2\n4 1\n1 5\n", "1\n", 1, "test 2: a = 1 must be at least 2"),
    Case("negative a", "1\n-6 4\n", "", 1, "test 1: a = -6 must be at least 2"),
    Case("input ends early", "3\n7 7\n2\n", "0\n", 1, "test 2: b: input ends early"),
    Case("bad token", "1\n7 seven\n", "", 1, "test 1: b: the token is not a 64-bit signed integer"),
    Case("a beyond 64 bits", "1\n9223372036854775808 3\n", "", 1,
         "test 1: a: the number is outside the range of a 64-bit signed integer"),
    Case("shift past 2^31 - 1", "2\n6 5\n2 -3000000000\n", "1\n", 1, "test 2: the shift would pass 2147483647"),
    Case("b + k past the 64-bit range", "1\n2 9223372036854775807\n", "", 1,
         "test 1: b + k would pass 9223372036854775807"),
]


def random_pairs(rng):
    pairs = []
    for _ in range(rng.randint(1, 8)):
        a = rng.choice([rng.randint(2, 12), rng.randint(2, 400)])
        b = rng.choice([rng.randint(-15, 15), rng.randint(1, 600)])
        pairs.append((a, b))
    return pairs


def main():
    checker = Checker()
    checker.golden(PROGRAMS, GOLDEN + BAD)
    # All small pairs (a, b): the oracle's answers over a whole grid.
    grid = [(a, b) for a in range(2, 40) for b in range(-6, 40)]
    checker.golden(PROGRAMS, [Case("all a in 2..39, b in -6..39", instance(grid), answers(grid))])

    def expect(data):
        numbers = list(map(int, data.split()))[1:]
        return answers(list(zip(numbers[0::2], numbers[1::2])))

    checker.oracle(PROGRAMS, lambda rng: instance(random_pairs(rng)), expect,
                   count=int(300 * scale_from_env()), seed=seed_from_env(17))
    return checker.finish()


if __name__ == "__main__":
    sys.exit(main())
