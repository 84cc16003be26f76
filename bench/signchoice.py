"""signchoice on 10^6 and 10^7 elements: a non-decreasing candidate (the whole count path runs)
and a random array (the test fails early, so the time is the reading); and a candidate of 2^25 + 1
elements, whose peak memory is the 128 MiB array of its elements and little more."""

from bench import Case


def sorted_candidate(n):
    def generate(rng):
        # Negative before the pivot, absolute values after: the candidate passes and all passes run.
        half = n // 2
        left = sorted((-rng.randint(2, 10 ** 9) for _ in range(half)))
        right = sorted(rng.randint(1, 10 ** 9) for _ in range(n - half))
        return f"{n}\n" + " ".join(map(str, left + right)) + "\n"
    return generate


def random_array(n):
    return lambda rng: f"{n}\n" + " ".join(str(rng.randint(-10 ** 9, 10 ** 9)) for _ in range(n)) + "\n"


def cases():
    return [Case("signchoice", f"n={n} {kind}", make(n), "fast")
            for n in (10 ** 6, 10 ** 7)
            for kind, make in (("passing", sorted_candidate), ("random", random_array))] + \
        [Case("signchoice", "n=2^25+1 passing", sorted_candidate(2 ** 25 + 1), "fast")]
