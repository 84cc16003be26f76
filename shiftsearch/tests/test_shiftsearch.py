"""shiftsearch: golden cases of the problem and of each program, bad input, an oracle from the
definition on seeded pairs where matches are common, and the agreements between programs.

A program is tested through its entry in PROGRAMS: its answer rule for a pair within the limits,
the bytes it writes after the last answer, the largest n it is run on, its own outputs for the
problem's golden cases where its rule differs, and its own extra cases."""

import sys
from dataclasses import dataclass, field
from typing import Callable, Dict, List, Optional

from harness import Case, Checker, run, scale_from_env, seed_from_env
from shift_model import (ALPHABET, PROBLEM_CASES, instance, least_rotation, lines, random_instance,
                         random_pair, read_instance, whole_word_rotation)


@dataclass
class Program:
    name: str
    rule: Callable[[str, str], int] = least_rotation   # the answer to a pair of n-symbol strings
    tail: str = ""                                     # written after the last answer line
    max_n: Optional[int] = None                        # the largest n of its generated inputs
    overrides: Dict[str, str] = field(default_factory=dict)  # SHARED_CASES name -> its output
    cases: List[Case] = field(default_factory=list)   # its own cases, output without the tail


def counts_cases(integer: str = "a 32-bit unsigned integer"):
    """Bad counts and input that ends early: every program stops with one line. `integer` is how
    the program's reader names the type of n and q."""
    unsigned = [
        Case("q = -4294967295 is not 1", "2 -4294967295\n$# U#\n", "", 1, f"q: the token is not {integer}"),
        Case("q = -1 is not 4294967295", "2 -1\n$# U#\n", "", 1, f"q: the token is not {integer}"),
        Case("n = -1 is not 4294967295", "-1 0\n", "", 1, f"n: the token is not {integer}"),
    ] if "unsigned" in integer else []
    return unsigned + [
        Case("a lone sign as the last token", "2 +", "", 1, f"q: the token is not {integer}"),
        Case("empty input", "", "", 1, "n: input ends early"),
        Case("n is not a number", "x 1\n", "", 1, f"n: the token is not {integer}"),
        Case("q is missing", "2\n", "", 1, "q: input ends early"),
        Case("q beyond 32 bits", "2 4294967296\n", "", 1, f"q: the number is outside the range of {integer}"),
        Case("q with trailing bytes", "2 3x\n", "", 1, f"q: the token is not {integer}"),
        Case("second string missing", "2 2\n$# U#\n0#\n", "5\n", 1, "pair 2: s2: input ends early"),
        Case("fewer pairs than q", "2 3\n$# U#\n$$ $$\n", "5\n0\n", 1, "pair 3: s1: input ends early"),
    ]


# The linear matchers take the lengths from the tokens.
LINEAR_CASES = counts_cases() + [
    Case("n is not used", "5 1\nU $\n", "1\n"),
    Case("n = 0 is not used either", "0 2\nU $\n$# U#\n", "1\n5\n"),
    Case("each pair its own length", "7 3\nU $\n$# U#\nzzz zzz\n", "1\n5\n0\n"),
    Case("bytes outside the alphabet count modulo 64", b"1 3\n/ A\n\x80 R\n~ z\n", "0\n0\n-1\n"),
]

# The trials read each string up to the length of n symbols.
TRIAL_CASES = counts_cases() + [
    Case("n = 0 answers -1 for any tokens", "0 2\nU $\nabc d\n", "-1\n-1\n"),
    Case("second string too short", "2 2\n$# U#\n$# U\n", "5\n", 1, "pair 2: s2 has length 1, not n = 2"),
    Case("first string too long", "1 1\nUU $\n", "", 1, "pair 1: s1 has length 2, not n = 1"),
    Case("both too long", "1 1\nUU $$\n", "", 1, "pair 1: s1 has length 2, not n = 1"),
]

# Past the alphabet the word programs also carry the value's high bits into the word.
OUTSIDE_ALPHABET = b"1 2\n/ A\n\x80 R\n"

# The problem's cases, and two across word boundaries, with the answers of the definition.
SHARED_CASES = PROBLEM_CASES + [
    Case("n = 11: a symbol straddles the word boundary", "11 1\n##########z z##########\n", "60\n"),
    Case("n = 32: three full words", "32 1\n" + "#" * 31 + "z z" + "#" * 31 + "\n", "186\n"),
]

# The straddling 'z' of n = 11 leaves four surplus ones in the last word of s1.
WORDROT_OVERRIDES = {
    "n = 1, (U, $): one bit across the end": "-1\n",
    "n = 2, (0#, #0): a whole symbol": "-1\n",
    "n = 11: a symbol straddles the word boundary": "-1\n",
}
WORDROT_CASES = TRIAL_CASES + [
    Case("high bits of a byte outside the alphabet take part", OUTSIDE_ALPHABET, "0\n-1\n"),
]

# shiftsearch-groups reads exactly n bytes of each token, and its rotation comes back to its start
# only for symbols of the alphabet.
GROUPS_CASES = counts_cases("a 32-bit signed integer") + [
    Case("n = 0 answers 0 for any tokens", "0 2\nU $\nabc d\n", "0\n0\n"),
    Case("q < 0 writes nothing", "2 -1\n$# U#\n", ""),
    Case("longer tokens are answered on their first n symbols", "2 3\n$#zz $#\nU#$ $#U\n$#%~ $#\n",
         "0\n7\n0\n"),
    Case("n = 11: carries from group 1 into 0 and from 0 into 1 at once", "11 1\nU#########U #########$$\n",
         "1\n"),
    Case("no match after the whole period", "11 1\n$########## $$#########\n", "-1\n"),
    Case("first string too short", "3 2\n$$$ $$$\n$$ $$$\n", "0\n", 1, "pair 2: s1 has 2 bytes, fewer than n = 3"),
    Case("second string too short", "3 1\n$$$ $$\n", "", 1, "pair 1: s2 has 2 bytes, fewer than n = 3"),
    Case("byte outside the alphabet, negative code", "2 1\n$% $$\n", "", 1,
         "pair 1: s1: byte 2 is 0x25, outside the alphabet"),
    Case("byte outside the alphabet, high byte", b"2 2\n$$ $$\n$$ $\xff\n", "0\n", 1,
         "pair 2: s2: byte 2 is 0xff, outside the alphabet"),
    Case("byte outside the alphabet with a symbol's code", "1 1\n[ U\n", "", 1,
         "pair 1: s1: byte 1 is 0x5b, outside the alphabet"),
    Case("negative n with no groups answers 0 for any tokens", "-18 2\nU $\nabc d\n", "0\n0\n"),
    Case("negative n with a negative group count", "-19 1\nU $\n", "", 1,
         "n = -19 gives a negative group count (n + 9) / 10 = -1"),
    Case("n whose group count overflows", "2147483639 0\n", "", 1,
         "n = 2147483639 is too large: the group count (n + 9) / 10 overflows"),
]

# shiftsearch-shuffle reads every pair before it writes anything, so a stop writes no answers.
SHUFFLE_CASES = [Case(c.name, c.input, "", c.status, c.message) if c.status else c for c in counts_cases()] + [
    Case("repeated pair copies its first answer", "1 3\nU $\nU $\n$ U\n", "1\n1\n5\n"),
    Case("repeats of found, unfound and same-first pairs", "2 7\n$# U#\n0# #0\n$# U#\n#$ $$\n$# $#\n#$ $$\n0# #0\n",
         "5\n6\n5\n-1\n0\n-1\n6\n"),
    Case("another length or bytes outside the alphabet answer -1", "1 4\nUU $\nU $$\n% %\n[ U\n",
         "-1\n-1\n-1\n-1\n"),
    Case("n = 0 answers -1", "0 2\nU $\nab ab\n", "-1\n-1\n"),
    Case("q = 0 writes only the empty line", "2 0\n", ""),
    Case("64^6 strings do not fit", "6 1\n###### ######\n", "", 1,
         "n = 6: three lists of 64^6 strings do not fit in this machine's memory"),
    Case("the largest n", "4294967295 0\n", "", 1,
         "n = 4294967295: three lists of 64^4294967295 strings do not fit in this machine's memory"),
]

# One entry per program. A program with another rule, tail or bound says so in its entry, e.g.
# Program("shiftsearch-shuffle", tail="\n", max_n=2, cases=...): its cases are then filtered by
# max_n and every expected output gets the tail.
PROGRAMS = [
    Program("shiftsearch-zarray", cases=LINEAR_CASES),
    Program("shiftsearch-prefixfn", cases=LINEAR_CASES),
    Program("shiftsearch-bitwise", cases=TRIAL_CASES + [Case("outside the alphabet", OUTSIDE_ALPHABET, "0\n0\n")]),
    Program("shiftsearch-words", cases=TRIAL_CASES + [Case("outside the alphabet", OUTSIDE_ALPHABET, "0\n0\n")]),
    Program("shiftsearch-wordrot", rule=whole_word_rotation, overrides=WORDROT_OVERRIDES, cases=WORDROT_CASES),
    Program("shiftsearch-wordrot-nosync", rule=whole_word_rotation, overrides=WORDROT_OVERRIDES,
            cases=WORDROT_CASES),
    Program("shiftsearch-groups", cases=GROUPS_CASES),
    Program("shiftsearch-shuffle", tail="\n", max_n=2, cases=SHUFFLE_CASES),
]


def with_tail(program: Program, case: Case) -> Case:
    """A program that stops writes no tail."""
    tail = program.tail.encode() if case.status == 0 else b""
    return Case(case.name, case.input, (case.output.encode() if isinstance(case.output, str) else case.output)
                + tail, case.status, case.message)


def fits(program: Program, data) -> bool:
    return program.max_n is None or read_instance(data)[0] <= program.max_n


def golden(checker: Checker) -> None:
    for program in PROGRAMS:
        cases = [Case(c.name, c.input, program.overrides.get(c.name, c.output)) for c in SHARED_CASES]
        cases = [with_tail(program, c) for c in cases + program.cases if c.status != 0 or fits(program, c.input)]
        checker.golden([program.name], cases)


def oracle(checker: Checker, count: int, seed: int) -> None:
    """Every program against its rule, computed by direct rotation, on the same seeded inputs."""
    everything_n1 = [(a, b) for a in ALPHABET for b in ALPHABET]
    for program in PROGRAMS:
        def expect(data, program=program):
            return lines(program.rule(s1, s2) for s1, s2 in read_instance(data)[1]) + program.tail
        ns = [n for n in (1, 2, 3, 10, 11, 21, 22, 31, 32, 33, 43, 64)
              if program.max_n is None or n <= program.max_n]
        checker.golden([program.name], [Case("all pairs of n = 1", instance(1, everything_n1),
                                             expect(instance(1, everything_n1)))])
        checker.oracle([program.name], lambda rng: instance(*random_instance(rng, ns)), expect,
                       count=count, seed=seed)


def agreement(checker: Checker, group: List[Program], ns, count: int, seed: int, name: str) -> None:
    """The programs of `group` write the same answers as its first on longer inputs than the
    oracle's, each followed by its own tail."""
    import random
    rng = random.Random(seed)
    inputs = []
    for _ in range(count):
        n = rng.choice(ns)
        inputs.append(instance(n, [random_pair(rng, n) for _ in range(rng.randint(1, 8))]))
    first = group[0]
    references = [checker.pool.submit(run, first.name, data) for data in inputs]
    cases = []
    for i, (data, job) in enumerate(zip(inputs, references)):
        reference = job.result()
        answers = reference.stdout[:len(reference.stdout) - len(first.tail)]
        if reference.status != 0 or not reference.stdout.endswith(first.tail.encode()):
            checker.fail(f"{first.name}: {name} #{i}", f"status {reference.status}")
            continue
        cases.append(Case(f"{name} seed {seed} #{i}, same as {first.name}", data, answers))
    for program in group[1:]:
        checker.golden([program.name], [with_tail(program, c) for c in cases if fits(program, c.input)])


def different_lengths(checker: Checker) -> None:
    """The linear matchers' answer for tokens of different lengths is not fixed; they must still
    answer each pair with one line and status 0, reading nothing out of bounds."""
    pairs = [("U", "$$"), ("$$", "U"), ("#", "zzzzzzzz"), ("0#0#0#0#", "0#"), ("zzzz", "zz")]
    for name in ("shiftsearch-zarray", "shiftsearch-prefixfn"):
        got = run(name, instance(1, pairs))
        checker.check(got.status == 0 and got.stdout.count(b"\n") == len(pairs) and not got.stderr,
                      f"{name}: tokens of different lengths", f"status {got.status}, {got.stdout!r}")


def main():
    checker = Checker()
    scale = scale_from_env()
    seed = seed_from_env(29)
    golden(checker)
    oracle(checker, count=int(150 * scale), seed=seed)
    plain = [p for p in PROGRAMS if p.rule is least_rotation]
    agreement(checker, plain, [50, 63, 64, 65, 100, 127, 200], int(60 * scale), seed + 1, "longer strings")
    whole = [p for p in PROGRAMS if p.rule is whole_word_rotation]
    agreement(checker, plain + whole, [32, 64, 96, 128], int(40 * scale), seed + 2, "n a multiple of 32")
    agreement(checker, whole, [5, 11, 33, 50, 70], int(40 * scale), seed + 3, "wordrot pair")
    agreement(checker, plain, [1, 2], int(40 * scale), seed + 4, "n <= 2")
    different_lengths(checker)
    return checker.finish()


if __name__ == "__main__":
    sys.exit(main())
