"""shiftsearch: the linear matchers on few long pairs (n = 10^5 and 10^6 symbols: time per bit and
growth with n) and on many short pairs; the rotation trials on n = 2000 with pairs that have no
match, random (each check fails early) and sparse (each check runs far); the shuffle simulation
on n = 2 and 3. Every input name of the linear matchers gives its bits of input, 6 times the
symbols of all strings."""

from bench import Case

ALPHABET = "#$0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
LINEAR = [("shiftsearch-zarray", "plain"), ("shiftsearch-prefixfn", "plain")]
TRIALS = [("shiftsearch-bitwise", "fast"), ("shiftsearch-words", "fast"),
          ("shiftsearch-wordrot", "plain"), ("shiftsearch-wordrot-nosync", "fast"), ("shiftsearch-groups", "fast")]


def to_symbols(bits):
    return "".join(ALPHABET[int(bits[i:i + 6], 2)] for i in range(0, len(bits), 6))


def rotated_pairs(n, q, matching):
    """q pairs of a random string and a rotated copy (at a random k); in all but the first
    `matching` pairs one bit of the copy is flipped, so nothing matches (the bit counts differ)
    and the linear matchers scan the whole search text."""
    def generate(rng):
        lines = [f"{n} {q}\n"]
        for i in range(q):
            s1 = "".join(rng.choice(ALPHABET) for _ in range(n))
            bits = "".join(format(ALPHABET.index(c), "06b") for c in s1)
            k = rng.randrange(6 * n)
            rotated = bits[k:] + bits[:k]
            if i >= matching:
                flip = rng.randrange(6 * n)
                rotated = rotated[:flip] + "10"[int(rotated[flip])] + rotated[flip + 1:]
            lines.append(f"{s1} {to_symbols(rotated)}\n")
        return "".join(lines)
    return generate


def short_pairs(n, q):
    def generate(rng):
        pairs = []
        for _ in range(q):
            s1 = "".join(rng.choice(ALPHABET) for _ in range(n))
            k = rng.randrange(n)
            pairs.append(f"{s1} {s1[k:] + s1[:k] if rng.random() < 0.5 else s1[::-1]}\n")
        return f"{n} {q}\n" + "".join(pairs)
    return generate


def sparse_no_match(n, q):
    """One 1 bit against two: every rotation compares up to the first 1 bit of either string."""
    return lambda rng: f"{n} {q}\n" + f"{'#' * (n - 1)}$ {'#' * (n - 2)}$$\n" * q


def cases():
    bits = lambda n, q: f"{6 * n * 2 * q:.2g} bits".replace("e+0", "e")
    result = []
    for program, streams in LINEAR:
        for n, q in ((10 ** 5, 3), (10 ** 6, 3)):
            result.append(Case(program, f"n=10^{len(str(n)) - 1} q={q} ({bits(n, q)})", rotated_pairs(n, q, 1),
                               streams, "ii", "s"))
        result.append(Case(program, f"n=20 q=10^5 ({bits(20, 10 ** 5)})", short_pairs(20, 10 ** 5), streams, "ii", "s"))
    for program, streams in TRIALS:
        result.append(Case(program, "n=2000 q=100 random no match", rotated_pairs(2000, 100, 0), streams, "ii", "s"))
        result.append(Case(program, "n=2000 q=3 sparse no match", sparse_no_match(2000, 3), streams, "ii", "s"))
    # The shuffle simulation costs 6n passes over all 64^n strings whatever the pairs.
    for n in (2, 3):
        result.append(Case("shiftsearch-shuffle", f"n={n} q=10^4 half matching", rotated_pairs(n, 10 ** 4, 5000),
                           "plain", "ii", "s"))
    return result
