"""The cyclic shift problem from its definition, for the test drivers: symbol values, bit strings,
the least left rotation by direct rotation, the whole-word rule of the wordrot programs, instance
text, a seeded generator of pairs where matches are common, and the problem's golden cases."""

import random
from typing import List, Tuple

from harness import Case

ALPHABET = "#$0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
VALUE = {symbol: value for value, symbol in enumerate(ALPHABET)}

Pairs = List[Tuple[str, str]]


def bits(s: str) -> str:
    """The bit string of a string of the alphabet: six bits per symbol, most significant first."""
    return "".join(format(VALUE[c], "06b") for c in s)


def symbols(b: str) -> str:
    """The string whose bit string is b (len(b) a multiple of 6)."""
    return "".join(ALPHABET[int(b[i:i + 6], 2)] for i in range(0, len(b), 6))


def rotate(b: str, k: int) -> str:
    return b[k:] + b[:k]


def least_rotation(s1: str, s2: str) -> int:
    """The answer for a pair of strings of one length: the least k with 0 <= k < 6n whose left
    rotation of s1's bit string is s2's, or -1."""
    b1, b2 = bits(s1), bits(s2)
    for k in range(len(b1)):
        if rotate(b1, k) == b2:
            return k
    return -1


def whole_words(s: str) -> str:
    """The wordrot programs' stored form, as a string of 64 bits per word: all words but the last
    full; the last holds its real bits right-aligned, and when a symbol straddles into it and it
    is not full, that symbol's high bits (those in the word before) directly above, as many as
    fit; zeros above those."""
    b = bits(s)
    count = max(1, -(-len(b) // 64))
    start = 64 * (count - 1)
    real = b[start:]
    surplus = b[start - start % 6:start]
    surplus = surplus[len(surplus) - min(len(surplus), 64 - len(real)):]
    return b[:start] + (surplus + real).rjust(64, "0")


def whole_word_rotation(s1: str, s2: str) -> int:
    """The wordrot programs' answer: the least k < 6n for which the whole-word string of s1,
    rotated left by k, is that of s2, or -1."""
    w1, w2 = whole_words(s1), whole_words(s2)
    for k in range(6 * len(s1)):
        if rotate(w1, k) == w2:
            return k
    return -1


def instance(n: int, pairs: Pairs) -> str:
    return f"{n} {len(pairs)}\n" + "".join(f"{s1} {s2}\n" for s1, s2 in pairs)


def read_instance(data) -> Tuple[int, Pairs]:
    tokens = (data.decode() if isinstance(data, bytes) else data).split()
    n, q = int(tokens[0]), int(tokens[1])
    strings = tokens[2:2 + 2 * q]
    return n, list(zip(strings[0::2], strings[1::2]))


def lines(answers) -> str:
    return "".join(f"{a}\n" for a in answers)


# n around the 64-bit word boundaries (10 symbols = 60 bits, 11 = 66, 32 = 192 = three words)
# and the ten-symbol groups (10, 11), and some others.
BOUNDARY_N = [1, 2, 3, 10, 11, 21, 22, 31, 32, 33, 43, 64]


def random_string(rng: random.Random, n: int) -> str:
    """Random symbols of all kinds, a small sub-alphabet, or bits with a short period."""
    kind = rng.randrange(3)
    if kind == 0:
        return "".join(rng.choice(ALPHABET) for _ in range(n))
    if kind == 1:
        few = rng.sample(ALPHABET, rng.randint(1, 3))
        return "".join(rng.choice(few) for _ in range(n))
    period = rng.choice([p for p in range(1, 3 * n + 1) if (6 * n) % p == 0])
    unit = "".join(rng.choice("01") for _ in range(period))
    return symbols(unit * (6 * n // period))


def random_pair(rng: random.Random, n: int) -> Tuple[str, str]:
    """A pair of n-symbol strings: mostly a rotated copy (a match), sometimes with one bit
    flipped (a near miss), sometimes two unrelated strings."""
    s1 = random_string(rng, n)
    kind = rng.randrange(4)
    if kind == 3:
        return s1, random_string(rng, n)
    b = rotate(bits(s1), rng.randrange(6 * n))
    if kind == 2:
        flip = rng.randrange(6 * n)
        b = b[:flip] + "10"[int(b[flip])] + b[flip + 1:]
    return s1, symbols(b)


def random_instance(rng: random.Random, ns=BOUNDARY_N, max_pairs: int = 6) -> Tuple[int, Pairs]:
    n = rng.choice(ns)
    return n, [random_pair(rng, n) for _ in range(rng.randint(1, max_pairs))]


# Three pairs and edge cases, with the answers of the definition.
THREE_PAIRS = Case("three pairs", "2 3\n$# U#\n$$ $$\n#$ $$\n", "5\n0\n-1\n")

PROBLEM_CASES = [
    THREE_PAIRS,
    Case("n = 1, (U, $): one bit across the end", "1 1\nU $\n", "1\n"),
    Case("n = 2, ($#, U#): a rotation inside a symbol", "2 1\n$# U#\n", "5\n"),
    Case("n = 2, (0#, #0): a whole symbol", "2 1\n0# #0\n", "6\n"),
    Case("n = 2, (#$, $$): different bit counts", "2 1\n#$ $$\n", "-1\n"),
    Case("periodic equal pair answers 0", "2 1\n$$ $$\n", "0\n"),
    Case("all ones and all zeros", "3 2\nzzz zzz\n### ###\n", "0\n0\n"),
    Case("q = 0 writes nothing", "3 0\n", ""),
]
