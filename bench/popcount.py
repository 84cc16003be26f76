"""popcount: every program on random instances (n = 200000 and 262145, q = 200000 and 10^6, a
third of the queries of each type), plus the inputs that a program group adds for its own weak
spots. Add a group with one `group(...)` line in `cases()`."""

from bench import Case

MAX_VALUE = 2 ** 30 - 2


def instance_text(values, queries):
    return f"{len(values)} {len(queries)}\n" + " ".join(map(str, values)) + "\n" + \
        "".join(" ".join(map(str, query)) + "\n" for query in queries)


def random_bounds(rng, n):
    l, r = rng.randint(1, n), rng.randint(1, n)
    return (l, r) if l <= r else (r, l)


def random_instance(n, q):
    def generate(rng):
        values = [rng.randint(0, MAX_VALUE) for _ in range(n)]
        queries = []
        for _ in range(q):
            t = rng.randint(1, 3)
            l, r = random_bounds(rng, n)
            queries.append((t, l, r, rng.randint(0, MAX_VALUE)) if t == 2 else (t, l, r))
        return instance_text(values, queries)
    return generate


# (input name, generator): the inputs every program runs on.
RANDOM = [(f"n={n} q={q} random", random_instance(n, q))
          for n in (200000, 262145) for q in (200000, 10 ** 6)]


def whole_steps_then_short_sums(n, q, steps):
    """Against square-root blocks: `steps` popcount queries over the whole array leave that many
    pending steps on every block, then short sum queries push the blocks one by one, each push
    replaying all of them."""
    def generate(rng):
        values = [rng.randint(0, MAX_VALUE) for _ in range(n)]
        queries = [(3, 1, n)] * steps
        for _ in range(q - steps):
            l = rng.randint(1, n)
            queries.append((1, l, min(n, l + rng.randint(0, 20))))
        return instance_text(values, queries)
    return generate


def constant_steps_then_point_sums(n, q, steps, value):
    """Against square-root blocks, in a pair: `steps` popcount queries over an array of one value,
    then one-element sums at random positions that push every block. A block of zeros has nothing
    to replay, a block of ones all its pending steps; the pair's times compare the two."""
    def generate(rng):
        queries = [(3, 1, n)] * steps
        for _ in range(q - steps):
            l = rng.randint(1, n)
            queries.append((1, l, l))
        return instance_text([value] * n, queries)
    return generate


BLOCKS_ADVERSARIAL = [("n=200000 q=200000 5000 whole steps, short sums",
                       whole_steps_then_short_sums(200000, 200000, 5000))]

# Zeros against ones, side by side: the zeros' time should be a fraction of the ones'.
BLOCKS_ZEROS_VS_ONES = [(f"n=q=200000 all {value}, 1e5 steps, sums",
                         constant_steps_then_point_sums(200000, 200000, 10 ** 5, value)) for value in (0, 1)]


def group(programs, streams, inputs):
    return [Case(program, name, generate, streams) for program in programs for name, generate in inputs]


def cases():
    return (group(["popcount-histogram-tree", "popcount-histogram-merge", "popcount-level-tree"], "fast", RANDOM)
            + group(["popcount-minmax-a", "popcount-minmax-b", "popcount-minmax-c", "popcount-minmax-d"], "fast",
                    RANDOM + BLOCKS_ADVERSARIAL)
            + group(["popcount-blocks-wide"], "fast", RANDOM + BLOCKS_ADVERSARIAL + BLOCKS_ZEROS_VS_ONES)
            + group(["popcount-blocks-tabled", "popcount-blocks-narrow"], "plain",
                    RANDOM + BLOCKS_ADVERSARIAL + BLOCKS_ZEROS_VS_ONES))
