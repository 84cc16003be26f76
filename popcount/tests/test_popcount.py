"""Range popcount programs: golden cases, bad input, other query types, an oracle (a plain list,
each query applied directly) on seeded random instances, and agreement of all programs on larger
ones."""

import random
import sys

from harness import Checker, scale_from_env, seed_from_env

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


def main():
    seed = seed_from_env(2101)
    scale = scale_from_env()
    checker = Checker()
    for program in PROGRAMS:
        checker.golden([program], model.bad_input_cases(program) + model.other_type_cases(program))
    checker.golden(PROGRAMS, model.golden_cases() + [model.limit_case(random.Random(seed))])
    checker.oracle(PROGRAMS, model.random_instance, model.expect, count=int(250 * scale), seed=seed)

    def larger(rng):
        return model.large_instance(rng, rng.randint(1000, 5000), 4000)

    checker.agreement(PROGRAMS, larger, count=int(12 * scale), seed=seed + 1)
    return checker.finish()


if __name__ == "__main__":
    sys.exit(main())
