"""Range popcount programs: golden cases, bad input, other query types, an oracle (a plain list,
each query applied directly) on seeded random instances, and agreement of all programs on larger
ones."""

import random
import sys

from harness import Case, Checker, scale_from_env, seed_from_env

import popcount_model as model

PROGRAMS = [
    "popcount-histogram-tree",
    "popcount-histogram-merge",
    "popcount-level-tree",
    "popcount-minmax-a",
    "popcount-minmax-b",
    "popcount-minmax-c",
    "popcount-minmax-d",
    "popcount-blocks-tabled",
    "popcount-blocks-wide",
    "popcount-blocks-narrow",
]


def whole_block_cases():
    """Block programs hold popcount steps over whole blocks as a count and stop redoing the
    histogram after 8 of them: sums after many steps, and partial queries that replay them."""
    values = [model.MAX_VALUE - 37 * i for i in range(100)]  # n = 100: blocks of 10, 10 and 60
    many_steps = [(3, 1, 100)] * 12 + [(1, 1, 100), (1, 3, 7), (1, 55, 65), (3, 2, 99), (1, 1, 100)]
    assigned = [(2, 11, 90, 2 ** 29 - 1)] + [(3, 1, 100)] * 10 + [(1, 1, 100), (1, 4, 6), (1, 94, 100),
                                                                  (2, 15, 16, 1000), (1, 11, 20)]
    return [Case(name, *model.example(values, queries)) for name, queries in
            [("many steps over whole blocks", many_steps), ("many steps over assigned blocks", assigned),
             ("steps between partial queries", [(3, 1, 100), (1, 5, 96)] * 10 + [(3, 2, 99)] * 9 + [(1, 1, 100)])]]


# The histogram programs ignore other types without looking at their bounds, so a bound of
# -2147483648 must not be shifted to a 0-based one.
IGNORED_EXTREME_BOUNDS = [
    Case("other types with bounds of -2147483648",
         "2 3\n5 6\n4 -2147483648 -2147483648\n0 -2147483648 7\n1 1 2\n", "11\n"),
    Case("another type with r = -2147483648", "2 2\n5 6\n7 3 -2147483648\n1 1 2\n", "11\n"),
]

# A huge n with a short input stops at the missing element in little memory, with no memory limit:
# the elements are held as they are read, not n of them at once (7629 MiB).
HUGE_N_SHORT_INPUT = Case("n = 2000000000, 100000 elements", "2000000000 0\n" + "7 " * 100000, "", 1,
                          "element 100001: input ends early", peak_mb=64)


def main():
    seed = seed_from_env(23)
    scale = scale_from_env()
    checker = Checker()
    for program in PROGRAMS:
        checker.golden([program], model.bad_input_cases(program) + model.other_type_cases(program))
    checker.golden(sorted(model.IGNORES_OTHER_TYPES), IGNORED_EXTREME_BOUNDS)
    checker.golden([p for p in PROGRAMS if p not in model.MAX_N], [HUGE_N_SHORT_INPUT])
    checker.golden(PROGRAMS, model.golden_cases() + whole_block_cases() + [model.limit_case(random.Random(seed))])
    checker.oracle(PROGRAMS, model.random_instance, model.expect, count=int(250 * scale), seed=seed)

    def larger(rng):
        return model.large_instance(rng, rng.randint(1000, 5000), 4000)

    checker.agreement(PROGRAMS, larger, count=int(12 * scale), seed=seed + 1)
    return checker.finish()


if __name__ == "__main__":
    sys.exit(main())
