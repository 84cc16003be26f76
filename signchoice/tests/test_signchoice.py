"""signchoice: golden cases, bad input, and an oracle that tries all 2^n sign choices."""

import itertools
import sys

from harness import Case, Checker, scale_from_env, seed_from_env

PROGRAMS = ["signchoice"]
MOD = 998244353


def count_sign_choices(values):
    """Counts the sign vectors that make the array non-decreasing (2^c mod MOD never wraps here)."""
    count = 0
    for signs in itertools.product((1, -1), repeat=len(values)):
        signed = [s * abs(v) for s, v in zip(signs, values)]
        if all(x <= y for x, y in zip(signed, signed[1:])):
            count += 1
    return count % MOD


def instance(values):
    return f"{len(values)}\n{' '.join(map(str, values))}\n"


GOLDEN = [
    Case("n = 1, non-zero", "1\n-7\n", "2"),
    Case("n = 1, zero", "1 0", "2"),
    Case("pivot in the middle", instance([3, -1, 2]), "2"),
    Case("equal least values", instance([1, 1]), "3"),
    Case("pivot is the first of two", instance([2, -2, 3]), "3"),
    Case("zeros", instance([0, 0, 5]), "4"),
    Case("negative then zeros", instance([-3, 0, 0, 5]), "4"),
    Case("decrease at the end", instance([1, 2, 1]), "0"),
    Case("decrease after a peak", instance([1, 5, 1]), "0"),
    Case("zeros split by a larger value", instance([0, -3, 0, 5]), "0"),
    Case("thirty zeros wrap the modulus", instance([0] * 30), "75497471"),
    Case("twenty-nine zeros", instance([0] * 29), str(2 ** 29)),
    Case("extreme values", instance([2147483647, -2147483647]), "3"),
    Case("extreme values, other order", instance([-2147483647, 2147483647]), "3"),
    Case("thousands of zeros", instance([0] * 5000), str(pow(2, 5000, MOD))),
]

BAD = [
    Case("n = 0", "0\n", "", 1, "n = 0 must be at least 1"),
    Case("negative n", "-3 1 2 3", "", 1, "n = -3 must be at least 1"),
    Case("empty input", "", "", 1, "n: input ends early"),
    Case("n is not a number", "x 1", "", 1, "n: the token is not a 32-bit signed integer"),
    Case("too few elements", "3\n1 2\n", "", 1, "element 3: input ends early"),
    # Run without a memory limit: the array of 2 * 10^9 elements (7629 MiB) must not be touched
    # beyond the elements read. The bound leaves room for the shadow that AddressSanitizer writes
    # over its allocation (an eighth of it, 954 MiB); the release build takes a few MiB.
    Case("huge n, short input", "2000000000\n" + "-7 " * 100000, "", 1, "element 100001: input ends early",
         peak_mb=1536),
    Case("element -2^31", "2\n5 -2147483648\n", "", 1, "element 2: -2147483648 has no 32-bit absolute value"),
    Case("element beyond 32 bits", "2\n5 2147483648\n", "", 1,
         "element 2: the number is outside the range of a 32-bit signed integer"),
    Case("element with trailing bytes", "2\n5 7z\n", "", 1, "element 2: the token is not a 32-bit signed integer"),
]


def random_values(rng):
    n = rng.randint(1, 12)
    spread = rng.choice([1, 2, 3, 10, 2147483647])
    return [rng.randint(-spread, spread) for _ in range(n)]


def main():
    checker = Checker()
    checker.golden(PROGRAMS, GOLDEN + BAD)
    # Small spreads make equal absolute values and zeros common, so every branch is reached.
    checker.oracle(PROGRAMS, lambda rng: instance(random_values(rng)),
                   lambda data: str(count_sign_choices(list(map(int, data.split()[1:])))),
                   count=int(300 * scale_from_env()), seed=seed_from_env(11))
    return checker.finish()


if __name__ == "__main__":
    sys.exit(main())
